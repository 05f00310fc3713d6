#pragma once
// Drawing the match: each frame is rebuilt from the stored pitch picture, the players
// and ball in depth order, the pointer and the kick-length marker on top. The score
// line, the clock and the team sheet are printed where every frame shows them.
// How a frame is composed and shown is the display's (display/match_frame.h).

#include "game/game.h"

namespace match {

// Entry: drawing goes to the first frame's picture; text goes where every frame shows it.
void start_drawing(game::Game& g);
void frame_start(game::Game& g);
void draw_object(game::Game& g, int n);
void draw_objects(game::Game& g);
// After the pointer: the marker for the managed side's kick length, raised from 0 to 2
// and held at the display's longest.
void draw_kick_marker(game::Game& g);
// Every kick-off puts the kick-length marker up afresh.
void reset_kick_marker(game::Game& g);
// Set-up blanks the clock that the last game left behind, where it stays.
void blank_clock(game::Game& g);
void draw_score_line(game::Game& g);
void draw_clock(game::Game& g);
void draw_team_sheet(game::Game& g);
// Back to the menus: the screen they are shown on asked for, then (once it is up) the
// background picture and header strip 1.
void end_drawing(game::Game& g);
void restore_menu_display(game::Game& g);

// The text positions, in layout half-columns and pixel rows.
inline constexpr int kScoreRow = 107;
inline constexpr int kClockColumn = 38;  // pixel column 152
// x of the marker for kick length v.
inline constexpr int marker_x(int v) { return 163 + v + v / 2; }

}  // namespace match
