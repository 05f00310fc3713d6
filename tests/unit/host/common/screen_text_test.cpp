// Reading text off a picture in either font form, also where the pointer is drawn over
// it, and the headless runner reading it off a CGA machine.

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "host/common/screen_text.h"
#include "pc/machine.h"
#include "support/script_machine.h"

namespace {

// Two glyphs: 'I' a full-height bar in columns 3-4, 'L' a bar in column 0 and a foot.
constexpr std::array<uint8_t, 24> kGlyphs = {
    0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18, 0x18,  // I
    0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0x80, 0xFF,  // L
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // space
};
const host::TextFont kFont{kGlyphs, "IL "};

// The same shapes with 2 bits a pixel in colour 3, and a glyph of three colours: 'T'
// a top row of colour 1 over a stem of colour 2 with a colour 3 foot.
constexpr std::array<uint8_t, 64> kCgaGlyphs = {
    0x03, 0xC0, 0x03, 0xC0, 0x03, 0xC0, 0x03, 0xC0, 0x03, 0xC0, 0x03, 0xC0, 0x03, 0xC0, 0x03, 0xC0,  // I
    0xC0, 0x00, 0xC0, 0x00, 0xC0, 0x00, 0xC0, 0x00, 0xC0, 0x00, 0xC0, 0x00, 0xC0, 0x00, 0xFF, 0xFF,  // L
    0x55, 0x55, 0x02, 0x80, 0x02, 0x80, 0x02, 0x80, 0x02, 0x80, 0x02, 0x80, 0x02, 0x80, 0x0F, 0xF0,  // T
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00,  // space
};
constexpr std::string_view kCgaCharacters = "ILT ";
const host::TextFont kCgaFont = host::TextFont::cga(kCgaGlyphs, kCgaCharacters);

std::size_t at(int x, int y) { return static_cast<std::size_t>(y * 320 + x); }

void draw(host::Picture& p, std::size_t glyph, int x, int y) {
  for (int r = 0; r < 8; ++r)
    for (int c = 0; c < 8; ++c)
      p[at(x + c, y + r)] = (kGlyphs[glyph * 8 + static_cast<std::size_t>(r)] >> (7 - c)) & 1 ? 15 : 0;
}

// The colour of pixel (c, r) of a CGA glyph.
uint8_t cga_pixel(std::size_t glyph, int c, int r) {
  const uint8_t byte = kCgaGlyphs[glyph * 16 + static_cast<std::size_t>(r * 2 + c / 4)];
  return static_cast<uint8_t>((byte >> (6 - 2 * (c % 4))) & 3);
}

// Draws `text` in the CGA glyphs, each colour mapped through `recolour`.
void draw_cga(host::Picture& p, std::string_view text, int x, int y, std::array<uint8_t, 4> recolour = {0, 1, 2, 3}) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t glyph = kCgaCharacters.find(text[i]);
    for (int r = 0; r < 8; ++r)
      for (int c = 0; c < 8; ++c) p[at(x + static_cast<int>(i) * 8 + c, y + r)] = recolour[cga_pixel(glyph, c, r)];
  }
}

// "IL" at (40, 50) with a pointer-sized square of colour 4 drawn over it at (x, y).
std::unique_ptr<host::Picture> covered_text(int x, int y) {
  auto p = std::make_unique<host::Picture>();
  draw(*p, 0, 40, 50);
  draw(*p, 1, 48, 50);
  for (int r = y; r < y + 16; ++r)
    for (int c = x; c < x + 16; ++c) (*p)[at(c, r)] = 4;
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

TEST(ScreenText, EgaTextStandsInEightPixelColumns) {
  // The same picture moved right by 4 pixels is no longer text of the EGA font.
  for (const int x : {0, 4, 44, 48, 304, 308}) {
    SCOPED_TRACE(x);
    auto p = std::make_unique<host::Picture>();
    draw(*p, 0, x, 20);
    const auto place = host::find_text(*p, kFont, "I");
    EXPECT_EQ(place.has_value(), x % 8 == 0);
    if (place) {
      EXPECT_EQ(place->x, x);
    }
  }
}

TEST(ScreenText, CgaTextIsFoundAtEveryFourPixelsInTheGlyphsOwnColours) {
  struct Case {
    int x;
    bool found;
  } cases[] = {{0, true}, {4, true}, {68, true}, {44, true}, {296, true}, {42, false}, {70, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.x);
    auto p = std::make_unique<host::Picture>();
    draw_cga(*p, "TIL", c.x, 120);
    const auto place = host::find_text(*p, kCgaFont, "TIL");
    ASSERT_EQ(place.has_value(), c.found);
    if (place) {
      EXPECT_EQ(place->x, c.x);
      EXPECT_EQ(place->y, 120);
    }
    // A text is found from its first character on, and a text not drawn is not.
    EXPECT_EQ(host::find_text(*p, kCgaFont, "IL").has_value(), c.found);
    EXPECT_FALSE(host::find_text(*p, kCgaFont, "LI"));
  }
}

TEST(ScreenText, TextAtAPlaceIsThereAndNowhereElse) {
  auto p = std::make_unique<host::Picture>();
  draw_cga(*p, "TIL", 68, 120);
  EXPECT_TRUE(host::text_at(*p, kCgaFont, "TIL", {68, 120}));
  EXPECT_TRUE(host::text_at(*p, kCgaFont, "IL", {76, 120}));
  for (const host::TextPlace off : {host::TextPlace{64, 120}, {72, 120}, {68, 119}, {68, 121}, {316, 120}, {-4, 120}}) {
    EXPECT_FALSE(host::text_at(*p, kCgaFont, "TIL", off)) << off.x << " " << off.y;
  }
}

TEST(ScreenText, TextIsReadCellByCellInEitherFont) {
  auto p = std::make_unique<host::Picture>();
  draw(*p, 0, 40, 50);
  draw(*p, 1, 56, 50);  // "I L" with the space between
  (*p)[at(66, 52)] = 15;  // a cell no glyph is
  EXPECT_EQ(host::read_text(*p, kFont, {40, 50}, 4), "I L?");
  EXPECT_EQ(host::read_text(*p, kFont, {41, 50}, 1), "?");  // off the cells
  EXPECT_EQ(host::read_text(*p, kFont, {304, 50}, 5), "  ");  // stops at the edge
  EXPECT_EQ(host::read_text(*p, kFont, {0, 195}, 2), "");
  EXPECT_EQ(host::read_text(*p, kFont, {-8, 50}, 2), "");

  auto q = std::make_unique<host::Picture>();
  draw_cga(*q, "TIL T", 68, 120);
  EXPECT_EQ(host::read_text(*q, kCgaFont, {68, 120}, 5), "TIL T");
  draw_cga(*q, "T", 300, 120, {0, 3, 3, 3});  // the font's shape in other colours
  EXPECT_EQ(host::read_text(*q, kCgaFont, {300, 120}, 1), "?");
}

TEST(ScreenText, CgaTextInOtherColoursIsNotTheFonts) {
  struct Case {
    const char* what;
    std::array<uint8_t, 4> recolour;
  } cases[] = {
      {"ink of colour 2 instead of 3", {0, 1, 2, 2}},
      {"ink of colour 1 instead of 3", {0, 1, 2, 1}},
      {"the top row's colour 1 as 3", {0, 3, 2, 3}},
      {"paper of colour 1", {1, 1, 2, 3}},
      {"drawn as one bit a pixel in colour 3", {0, 3, 3, 3}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto p = std::make_unique<host::Picture>();
    draw_cga(*p, "TIL", 68, 30, c.recolour);
    EXPECT_FALSE(host::find_text(*p, kCgaFont, "TIL"));
  }
  // The EGA reading of the same glyph bytes finds nothing on a CGA picture either.
  auto p = std::make_unique<host::Picture>();
  draw_cga(*p, "I", 64, 30);
  EXPECT_TRUE(host::find_text(*p, kCgaFont, "I"));
  EXPECT_FALSE(host::find_text(*p, host::TextFont::ega(kCgaGlyphs, kCgaCharacters), "I"));
}

TEST(ScreenText, CgaTextUnderThePointerNeedsAPixelNotOfColourZeroInView) {
  auto p = std::make_unique<host::Picture>();
  draw_cga(*p, "IL", 68, 50);
  for (int r = 40; r < 56; ++r)
    for (int c = 68; c < 84; ++c) (*p)[at(c, r)] = 1;
  // The pointer covers the I's bar down to row 55; rows 56 and 57 of it show.
  EXPECT_FALSE(host::find_text(*p, kCgaFont, "IL"));
  EXPECT_TRUE(host::find_text(*p, kCgaFont, "IL", host::Covered{68, 40, 16}));
  // Lower down it covers all of the I's colour 3 and leaves only colour 0 in view.
  for (int r = 50; r < 58; ++r)
    for (int c = 68; c < 76; ++c) (*p)[at(c, r)] = 1;
  EXPECT_FALSE(host::find_text(*p, kCgaFont, "I", host::Covered{64, 50, 16}));
  EXPECT_FALSE(host::find_text(*p, kCgaFont, "IL", host::Covered{64, 50, 16}));
}

// The headless runner reads the font the game published in the form of the machine's
// adapter: CGA text is found 4 pixels off an 8-pixel column, and clickon goes to its middle.
TEST(ScreenText, TheHeadlessRunnerReadsTextOffACgaScreen) {
  struct Case {
    const char* script;
    int status;
    const char* message;
  } cases[] = {
      {"expect TIL\nabsent LI\nclickon IL\n", 0, ""},
      {"expect LI\n", 1, "s:1: expected \"LI\""},
      {"until TIL 3\nabsent TIL\n", 1, "s:2: did not expect \"TIL\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    test::ScriptMachine m(c.script, pc::Adapter::Cga);
    pc::Machine& machine = m.machine();
    machine.set_video_mode(pc::Cga::kGraphicsMode);
    m.session().publish_font(kCgaGlyphs, kCgaCharacters);
    // "TIL" at x = 68 (byte 17 of each row), y = 100, straight into display memory.
    for (int r = 0; r < 8; ++r) {
      for (std::size_t i = 0; i < 3; ++i) {
        const std::size_t g = kCgaCharacters.find("TIL"[i]);
        for (std::size_t b = 0; b < 2; ++b) {
          const auto offset = static_cast<uint16_t>(pc::Cga::row_offset(100 + r) + 17 + 2 * i + b);
          machine.cga().write(offset, kCgaGlyphs[g * 16 + static_cast<std::size_t>(r) * 2 + b]);
        }
      }
    }
    EXPECT_EQ(m.run(), c.status) << m.messages();
    EXPECT_NE(m.messages().find(c.message), std::string::npos) << m.messages();
    if (c.status == 0) {
      // The middle of "IL" shown at (76, 100).
      EXPECT_EQ(machine.mouse().read().x, 76 + 8);
      EXPECT_EQ(machine.mouse().read().y, 104);
    }
  }
}

}  // namespace
