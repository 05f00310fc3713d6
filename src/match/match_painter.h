#pragma once
// What each display back-end does to draw a match, behind match_draw.h.

#include "game/game.h"

namespace match {

struct MatchPainter {
  void (*start)(game::Game&);
  // Runs `print` with text going where every frame shows it.
  void (*print_on_background)(game::Game&, void (*print)(game::Game&));
  void (*blank_clock)(game::Game&);
  void (*frame_start)(game::Game&);
  // Frame f of the sprite file for an object at (x, y).
  void (*sprite)(game::Game&, int frame, uint16_t x, int y);
  void (*finish_frame)(game::Game&);
  void (*reset_kick_marker)(game::Game&);
  void (*restore_menus)(game::Game&);
};

extern const MatchPainter kEgaPainter;
extern const MatchPainter kCgaPainter;

}  // namespace match
