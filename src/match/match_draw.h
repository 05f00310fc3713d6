#pragma once
// Drawing the match on the EGA: each frame is rebuilt from the pitch page on the
// hidden display page and shown at the vertical retrace.

#include "game/game.h"

namespace match {

// Drawing goes to the first frame's picture; text goes where every frame copies it from.
void start_drawing(game::Game& g);
void frame_start(game::Game& g);
void draw_object(game::Game& g, int n);
void draw_objects(game::Game& g);
void draw_kick_marker(game::Game& g);
void show_frame(game::Game& g);
// Printed into the pitch page, so every frame shows them.
void blank_clock(game::Game& g);
void draw_score_line(game::Game& g);
void draw_clock(game::Game& g);
void draw_team_sheet(game::Game& g);
// Back to the menus: page 0 shown, the background on it, header strip 1.
void restore_menu_display(game::Game& g);

// The text positions, in layout half-columns and pixel rows.
inline constexpr int kScoreRow = 107;
inline constexpr int kClockColumn = 38;  // pixel column 152
inline constexpr int kMarkerY = 195;

}  // namespace match
