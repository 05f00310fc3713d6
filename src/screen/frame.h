#pragma once
// The frame every screen of the game shares, in screen pixels: the top bar, the five
// buttons of the header strip under it and the eighteen text lines of the text area.
// The shell's click zones and the script runner's `topbar`, `button N` and `line N`
// are both made from it.

#include <array>
#include <cstdint>

namespace screen {

struct Box {
  uint16_t x1, y1, x2, y2;  // all four bounds inclusive
  constexpr bool contains(int x, int y) const { return x1 <= x && x <= x2 && y1 <= y && y <= y2; }
};

struct Point {
  int x, y;
};

// Where a script clicks a box: the middle, the x of an even width taken to the right.
constexpr Point middle(const Box& b) { return {(b.x1 + b.x2 + 1) / 2, (b.y1 + b.y2) / 2}; }

inline constexpr Box kTopBar{0, 0, 319, 10};
inline constexpr std::array<Box, 5> kHeaderButtons{{
    {2, 13, 61, 22}, {64, 13, 123, 22}, {126, 13, 185, 22}, {188, 13, 247, 22}, {250, 13, 309, 22},
}};

inline constexpr int kTextLines = 18;
inline constexpr int kFirstTextRow = 24;
inline constexpr int kTextLineHeight = 9;
// Text line n (1-18), the width of the screen: a click anywhere on it is on that line.
constexpr Box text_line(int n) {
  const int top = kFirstTextRow + kTextLineHeight * (n - 1);
  return {0, static_cast<uint16_t>(top), 319, static_cast<uint16_t>(top + kTextLineHeight - 1)};
}

}  // namespace screen
