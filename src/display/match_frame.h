#pragma once
// The match view's picture as the display makes it. Every frame is built afresh on
// the pitch, the sprites drawn into it in the order the match gives, then shown. The
// text beside the pitch goes onto the background the frames are built on, so it is
// printed only when it changes. Which sprite goes where, the marker's length and
// place, and the text are the match's.

#include <cstdint>

#include "game/game.h"

namespace display {

// Entry: drawing goes to the first frame. The EGA keeps its background (the pitch page)
// from game to game; the CGA puts the whole pitch on the screen, over the last game's text.
void begin_match(game::Game& g);
// Whether the background still holds what the last game printed on it.
bool match_background_kept(const game::Game& g);
// Runs `print` with text going onto the background.
void print_on_match_background(game::Game& g, void (*print)(game::Game&));

// A new frame: the pitch under it.
void begin_match_frame(game::Game& g);
// Frame `frame` of the sprite file for an object at (x, y), where its feet are.
void draw_match_sprite(game::Game& g, int frame, uint16_t x, int y);

// The kick-length marker under the pitch. On the EGA it is a sprite of the frame, which
// the match draws like its players; the CGA's sprite file has none, so it draws a marker
// of its own straight onto the screen below the frame's rows, only when it moved.
bool kick_marker_is_sprite(const game::Game& g);
// The longest kick the marker shows; longer ones are held at it.
uint8_t longest_kick_marker(const game::Game& g);
// The display's own marker at pixel x.
void draw_own_kick_marker(game::Game& g, int x);
// A kick-off puts the own marker up afresh, even where it stands already.
void redraw_own_kick_marker(game::Game& g);

// The finished frame to the screen: the CGA copies it up at once, to be seen as the
// coming frame passes; the EGA shows its page once that frame has passed.
void show_match_frame(game::Game& g);

// Back to the menus, in two steps: end_match asks for the screen the menus are shown on;
// once it is up (after the coming frame, where shown_after_frame says so), the menus'
// background picture goes on it and drawing goes to the menus' picture again (the
// caller adds the header strip).
void end_match(game::Game& g);
void show_menu_background(game::Game& g);

}  // namespace display
