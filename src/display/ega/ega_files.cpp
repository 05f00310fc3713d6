// The EGA back-end's seven files.

#include "display/files.h"

namespace display {

// Pairs each EGA file name with the routine that finds its destination, in FileEntry order; three
// pictures share one buffer.
const FileLoadEntry kFileLoadTable[kFileCount] = {
    {picture_buffer, "TITLE.EGA"},   {picture_buffer, "SOCCER.EGA"}, {graphics_area, "GRAPHICS.EGA"},
    {font_area, "FONT.EGA"},         {player_database, "\\SOCCER.DAT"}, {picture_buffer, "PITCH.EGA"},
    {sprite_buffer, "PLAYER.EGA"},
};

}  // namespace display
