// One builder per data file or picture; main.cpp writes what they return.
#pragma once

#include <filesystem>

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

// GRAPHICS.EGA: the eight header strips, the blank band and the formation diagram.
Image draw_header_strip(const Sources& sources, int strip);
Image draw_formation_diagram(const Sources& sources);
Bytes build_graphics(const Sources& sources);

Bytes build_sprites(const Sources& sources);  // PLAYER.EGA
Bytes build_players(const Sources& sources);  // SOCCER.DAT

}  // namespace assets
