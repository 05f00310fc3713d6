// The match on the CGA: the pitch waits in main memory; each frame copies its rows
// 0-105 into a buffer, draws the sprites there from the pre-shifted sets and copies
// the buffer to the screen. Text and the kick-length marker go straight onto the screen.

#include <algorithm>
#include <array>

#include "display/back_end.h"
#include "display/cga/cga_draw.h"
#include "display/cga/cga_layout.h"

namespace display {

namespace cga {

namespace {

constexpr uint8_t kLongestKickMarker = 98;

// The marker's rows and its byte pairs by x mod 4: colour 2 at x to x + 2 on the
// outer rows and at x + 1 on the inner ones, colour 3 around it.
constexpr int kOuterRows[] = {184, 191};
constexpr int kInnerRows[] = {185, 190};
struct BytePair {
  uint8_t left, right;
};
constexpr std::array<BytePair, 4> kOuterBytes = {{{0xAB, 0xFF}, {0xEA, 0xFF}, {0xFA, 0xBF}, {0xFE, 0xAF}}};
constexpr std::array<BytePair, 4> kInnerBytes = {{{0xEF, 0xFF}, {0xFB, 0xFF}, {0xFE, 0xFF}, {0xFF, 0xBF}}};
constexpr BytePair kGround = {0xFF, 0xFF};

uint8_t* frame_row(game::Game& g, int buffer_row) {
  return &g.display.cga.match_frame[static_cast<std::size_t>(buffer_row * kBytesPerRow)];
}

// Entry: the whole pitch on the screen; it clears the text the last game left.
void begin(game::Game& g) { copy_rows(g, g.display.cga.pitch.data(), 0, kScreenRows); }

void print_on_background(game::Game& g, void (*print)(game::Game&)) { print(g); }

void begin_frame(game::Game& g) {
  std::copy_n(g.display.cga.pitch.begin(), kMatchRows * kBytesPerRow, frame_row(g, kSpareRowsAbove));
}

// The sprite covers the rows y - 17 to y - 2 (one higher than on the EGA), from byte
// column x / 4, cut off at the buffer's right edge and at its last spare row below.
void sprite(game::Game& g, int frame, uint16_t x, int y) {
  const uint8_t* source = sprite_frame(g, frame, x);
  const int column = x / 4;
  if (column >= kBytesPerRow) return;
  for (int r = 0; r < kSpriteRows; ++r) {
    const int buffer_row = y - 17 + kSpareRowsAbove + r;
    if (buffer_row < 0) continue;
    if (buffer_row >= kMatchFrameRows) break;
    combine_row(frame_row(g, buffer_row) + column, source, r, kBytesPerRow - column);
  }
}

void put_pair(game::Game& g, int row, int x, BytePair pair) {
  const auto at = static_cast<uint16_t>(row_address(row) + x / 4);
  g.pc.cga().write(at, pair.left);
  g.pc.cga().write(static_cast<uint16_t>(at + 1), pair.right);
}

void draw_marker_at(game::Game& g, int x, const std::array<BytePair, 4>& outer, const std::array<BytePair, 4>& inner) {
  const auto shape = static_cast<std::size_t>(x % 4);
  for (const int row : kOuterRows) put_pair(g, row, x, outer[shape]);
  for (const int row : kInnerRows) put_pair(g, row, x, inner[shape]);
}

// Drawn straight onto the screen, and only when it moved: the old one wiped first.
void draw_own_kick_marker(game::Game& g, int x) {
  CgaDisplayState& cga = g.display.cga;
  if (x == cga.marker_x && !cga.marker_stale) return;
  const std::array<BytePair, 4> ground = {kGround, kGround, kGround, kGround};
  draw_marker_at(g, cga.marker_x, ground, ground);
  draw_marker_at(g, x, kOuterBytes, kInnerBytes);
  cga.marker_x = x;
  cga.marker_stale = false;
}

// Departure: a kick-off draws the marker again but still wipes the one on the screen
// first; forgetting where it stood would leave it there beside the new one.
void redraw_own_kick_marker(game::Game& g) { g.display.cga.marker_stale = true; }

// On the screen now: the frame passes with it there.
void show_frame(game::Game& g) { copy_rows(g, frame_row(g, kSpareRowsAbove), 0, kMatchRows); }

// One screen: nothing to change before the menus' picture goes on it.
void end(game::Game&) {}

void show_menu_background(game::Game& g) { show_picture(g, g.display.picture); }

}  // namespace

}  // namespace cga

const MatchBackEnd kCgaMatch = {
    .begin = cga::begin,
    // The pitch put up at entry has wiped whatever the last game printed.
    .background_kept = false,
    .print_on_background = cga::print_on_background,
    .begin_frame = cga::begin_frame,
    .sprite = cga::sprite,
    .longest_kick_marker = cga::kLongestKickMarker,
    .draw_own_kick_marker = cga::draw_own_kick_marker,
    .redraw_own_kick_marker = cga::redraw_own_kick_marker,
    .show_frame = cga::show_frame,
    .end = cga::end,
    .show_menu_background = cga::show_menu_background,
};

}  // namespace display
