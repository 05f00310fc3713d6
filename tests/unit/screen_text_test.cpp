// Reading text off a picture, also where the pointer is drawn over it.

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "host/common/screen_text.h"

namespace {

// Two glyphs: 'I' a full-height bar in columns 3-4, 'L' a bar in column 0 and a foot.
constexpr std::array<uint8_t, 24> kGlyphs = {
    0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18,  // I
    0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0xFF,  // L
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // space
};
const host::TextFont kFont{kGlyphs, "IL "};

void draw(host::Picture& p, std::size_t glyph, int x, int y) {
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c)
      p[static_cast<std::size_t>((y + r) * 320 + x + c)] = (kGlyphs[glyph * 8 + static_cast<std::size_t>(r)] >> (7 - c)) & 1 ? 15 : 0;
}

// "IL" at (40, 50) with a pointer-sized square of colour 4 drawn over it at (x, y).
std::unique_ptr<host::Picture> covered_text(int x, int y) {
  auto p = std::make_unique<host::Picture>();
  draw(*p, 0, 40, 50);
  draw(*p, 1, 48, 50);
  for (int r = y; r < y + 16; ++r)
    for (int c = x; c < x + 16; ++c) (*p)[static_cast<std::size_t>(r * 320 + c)] = 4;
  return p;
}

TEST(ScreenText, TextUnderThePointerIsFoundWhileSomeOfEachCharacterShows) {
  // Over the top of the I: its bar still shows below the pointer.
  auto p = covered_text(30, 40);
  EXPECT_FALSE(host::find_text(*p, kFont, "IL"));
  const auto place = host::find_text(*p, kFont, "IL", host::Covered{30, 40, 16});
  ASSERT_TRUE(place);
  EXPECT_EQ(place->x, 40);
  EXPECT_EQ(place->y, 50);
  // Over all of the I and most of the L: the L's foot shows, the I does not, and a
  // character with nothing in plain view is not claimed.
  p = covered_text(36, 44);
  const host::Covered pointer{36, 44, 16};
  EXPECT_TRUE(host::find_text(*p, kFont, "L", pointer));
  EXPECT_FALSE(host::find_text(*p, kFont, "I", pointer));
  EXPECT_FALSE(host::find_text(*p, kFont, "IL", pointer));
  EXPECT_FALSE(host::find_text(*p, kFont, "LI", pointer));
}

}  // namespace
