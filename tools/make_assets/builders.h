// One builder per data file or picture; main.cpp writes what they return.
#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "art_file.h"
#include "fonts.h"
#include "image.h"
#include "planar.h"

namespace assets {

struct Sources {
  explicit Sources(const std::filesystem::path& folder) : dir(folder), font(folder), labels(folder) {}
  std::filesystem::path dir;
  GameFont font;
  LabelFont labels;
};

Image draw_title(const Sources& sources);       // TITLE.EGA
Image draw_background(const Sources& sources);  // SOCCER.EGA
Image draw_pitch(const Sources& sources);       // PITCH.EGA
// The pitch without the EGA's kick-length scale, which the CGA build draws its own way.
Image draw_pitch_field(const Sources& sources);

// GRAPHICS.EGA: the eight header strips, the blank band and the formation diagram.
Image draw_header_strip(const Sources& sources, int strip);
Image draw_formation_diagram(const Sources& sources);
Bytes build_graphics(const Sources& sources);

// The sprite frames, 16x16 each (kClear where the background shows), by frame
// number: 0 the ball, the players by kind and direction, 55 the pointer, 56 its
// holding image, 57 the kick-length marker.
inline constexpr int kSpriteFrames = 58;
// A kit: a colour for each named part of the poses in sprites.txt (shirt, skin...).
using Kit = std::map<std::string, std::uint8_t>;
struct SpriteColours {
  std::array<Kit, 3> kits;  // the manager's side, the opponent, the goalkeepers
  ArtFile::Numbers numbers;  // repaints the art's colour numbers; empty keeps them
};
std::vector<Image> draw_sprite_frames(const Sources& sources, const SpriteColours& colours);

Bytes build_sprites(const Sources& sources);  // PLAYER.EGA
Bytes build_players(const Sources& sources);  // SOCCER.DAT

// The CGA build's files, from the same pictures in four colours (cga_files.cpp).
Bytes build_title_cga(const Sources& sources);       // TITLE.CGA
Bytes build_background_cga(const Sources& sources);  // SOCCER.CGA
Bytes build_graphics_cga(const Sources& sources);    // GRAPHICS.CGA
Bytes build_font_cga(const Sources& sources);        // FONT.CGA
Bytes build_pitch_cga(const Sources& sources);       // PITCH.CGA
Bytes build_sprites_cga(const Sources& sources);     // PLAYER.CGA

}  // namespace assets
