// Drawing primitives and the file loader.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <fstream>
#include <vector>

#include "display/ega/ega_draw.h"
#include "display/files.h"
#include "support/test_rig.h"
#include "display/ega/ega_pages.h"

namespace {

constexpr uint16_t kPage = display::ega::kCompositionPage;

// A frame whose mask is 0 everywhere (fully drawn) in colour 12 (planes 2 and 3).
void make_solid_frame(game::Game& g, int frame) {
  uint8_t* f = &g.display.sprites[static_cast<std::size_t>(frame) * display::ega::kSpriteFrameSize];
  std::fill(f, f + 32, 0x00);
  std::fill(f + 32, f + 96, 0x00);
  std::fill(f + 96, f + 160, 0xFF);
}

TEST(Sprite, RowsAboveTheScreenAreClipped) {
  test::TestRig rig;
  game::Game& g = rig.game();
  make_solid_frame(g, 3);
  display::ega::draw_sprite(g, 3, 40, -15, kPage);
  auto page = rig.page(kPage);
  EXPECT_EQ(page[40], 12);       // row 0 holds the frame's last row
  EXPECT_EQ(page[320 + 40], 0);  // nothing below it
  display::ega::draw_sprite(g, 3, 80, -16, kPage);
  page = rig.page(kPage);
  EXPECT_EQ(page[80], 0);
}

TEST(Sprite, ShiftingCoversAThirdByteAndTheMaskKeepsTheBackground) {
  test::TestRig rig;
  game::Game& g = rig.game();
  make_solid_frame(g, 3);
  // A background of colour 1 to see through.
  g.pc.ega().set_map_mask(0x01);
  for (int i = 0; i < 8000; ++i) g.pc.ega().write(static_cast<uint16_t>(kPage + i), 0xFF);
  g.pc.ega().set_map_mask(0x0F);
  display::ega::draw_sprite(g, 3, 7, 50, kPage);
  auto page = rig.page(kPage);
  const auto at = [&](int x, int y) { return page[static_cast<std::size_t>(y * 320 + x)]; };
  EXPECT_EQ(at(6, 50), 1);
  EXPECT_EQ(at(7, 50), 12);
  EXPECT_EQ(at(22, 65), 12);
  EXPECT_EQ(at(23, 65), 1);  // pixel 16 of the shifted row: background again
  EXPECT_EQ(at(7, 66), 1);

  // At x = 8 the third byte column is mask FFh, colour 00h: it changes nothing.
  display::ega::draw_sprite(g, 3, 8, 100, kPage);
  page = rig.page(kPage);
  EXPECT_EQ(at(24, 100), 1);
  EXPECT_EQ(at(23, 100), 12);

  // A transparent frame (mask all ones, no colour) leaves everything as it was.
  uint8_t* f = &g.display.sprites[4 * display::ega::kSpriteFrameSize];
  std::fill(f, f + 32, 0xFF);
  std::fill(f + 32, f + 160, 0x00);
  display::ega::draw_sprite(g, 4, 100, 150, kPage);
  page = rig.page(kPage);
  EXPECT_EQ(at(100, 150), 1);
}

TEST(Sprite, AtThePagesRightEdgeAndLastRowItIsCutOffNotCarriedOntoTheNextRowOrPage) {
  struct Case {
    uint16_t x;
    int top;
    uint16_t page;
  };
  // x = 300 just fits its three bytes; from 305 the third byte, from 312 the second, is past the edge.
  for (const Case& c : {Case{300, 50, kPage}, Case{305, 50, kPage}, Case{312, 51, kPage}, Case{319, 52, kPage},
                        Case{100, 195, display::ega::kDisplayPage0}, Case{312, 190, display::ega::kDisplayPage0}}) {
    test::TestRig rig;
    game::Game& g = rig.game();
    make_solid_frame(g, 3);
    std::array<std::vector<uint8_t>, 4> before;
    for (int plane = 0; plane < 4; ++plane) before[static_cast<std::size_t>(plane)].assign(g.pc.ega().plane(plane), g.pc.ega().plane(plane) + pc::Ega::kPlaneSize);
    display::ega::draw_sprite(g, 3, c.x, c.top, c.page);
    // The visible part in colour 12, nothing else on the page.
    host::Picture expected{};
    for (int y = c.top; y < std::min(c.top + 16, 200); ++y) {
      for (int x = c.x; x < std::min(c.x + 16, 320); ++x) expected[static_cast<std::size_t>(320 * y + x)] = 12;
    }
    EXPECT_EQ(rig.page(c.page), expected) << c.x << "," << c.top;
    // Nor anywhere else in display memory: below the page's 8000 bytes lie the next page's.
    for (int plane = 0; plane < 4; ++plane) {
      const uint8_t* now = g.pc.ega().plane(plane);
      for (std::size_t at = 0; at < pc::Ega::kPlaneSize; ++at) {
        if (at >= c.page && at < c.page + 8000u) continue;
        ASSERT_EQ(now[at], before[static_cast<std::size_t>(plane)][at]) << c.x << "," << c.top << " plane " << plane << " offset " << at;
      }
    }
  }
}

TEST(Pages, CopyPageShowPictureAndBlocksKeepToTheirPlaces) {
  test::TestRig rig("wait 10\n");
  game::Game& g = rig.game();
  std::vector<uint8_t> picture(32000, 0);
  std::fill(picture.begin() + 24000, picture.end(), 0xFF);  // plane 3 set: colour 8
  display::ega::show_picture(g, picture, display::ega::kPitchPage);
  EXPECT_EQ(rig.page(display::ega::kPitchPage)[12345], 8);
  EXPECT_EQ(rig.page(display::ega::kCompositionPage)[12345], 0);
  g.display.draw_page = display::ega::kDisplayPage1;
  display::ega::copy_page(g, display::ega::kPitchPage);
  EXPECT_EQ(rig.page(display::ega::kDisplayPage1)[63999], 8);
  EXPECT_EQ(rig.page(display::ega::kDisplayPage0)[0], 0);
  EXPECT_EQ(g.pc.ega().write_mode(), 0);

  const uint8_t block[2 * 2 * 4] = {0xFF, 0xFF, 0xFF, 0xFF,  // plane 0
                                    0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF};
  display::ega::draw_block(g, 10, 3, 2, 2, block, display::ega::PlaneMode::PlaneByPlane);
  EXPECT_EQ(rig.page(display::ega::kDisplayPage1)[10 * 320 + 24], 9);
  EXPECT_EQ(rig.page(display::ega::kDisplayPage1)[11 * 320 + 39], 9);
  EXPECT_EQ(rig.page(display::ega::kDisplayPage1)[11 * 320 + 40], 8);

  // The page asked for goes up only once the coming frame has passed.
  display::ega::show_after_frame(g, display::ega::kDisplayPage1);
  EXPECT_NE(g.pc.ega().start_address(), display::ega::kDisplayPage1);
  display::next_frame(g);
  EXPECT_EQ(g.pc.ega().start_address(), display::ega::kDisplayPage1);
}

// Gives each test a new rig and a way to put a file of one repeated byte in its drive A; the file
// must be there before load_file is called.
class Files : public ::testing::Test {
 protected:
  void put(const std::string& name, std::size_t size, uint8_t fill) {
    std::filesystem::create_directories(rig_.drives() / "A");
    std::ofstream(rig_.drives() / "A" / name, std::ios::binary) << std::string(size, static_cast<char>(fill));
  }
  test::TestRig rig_;
};

TEST_F(Files, AShortPlayerFileFillsOnlyTheRecordsItHolds) {
  // Records are 42 bytes and loading starts at record 1, so these 94 bytes fill records 1 and 2
  // and the first 10 bytes of record 3. Record 4 keeps its starting values.
  put("SOCCER.DAT", 42 * 2 + 10, 'Q');
  game::Game& g = rig_.game();
  EXPECT_TRUE(display::load_file(g, display::kEgaFiles[display::kPlayerDataFile]));
  EXPECT_EQ(g.world.record(data::RecordNumber(0)).name_text(), std::string(12, ' '));  // record 0 is never loaded
  EXPECT_EQ(g.world.record(data::RecordNumber(2)).name_text(), std::string(12, 'Q'));
  EXPECT_EQ(g.world.record(data::RecordNumber(3)).bytes()[9], 'Q');
  EXPECT_EQ(g.world.record(data::RecordNumber(3)).bytes()[10], ' ');
  EXPECT_EQ(g.world.record(data::RecordNumber(4)).morale(), 75);
}

TEST_F(Files, ALongFileFillsItsPlaceOnlyAndAMissingOneLeavesItAsItWas) {
  put("FONT.EGA", 5000, 0xAA);
  game::Game& g = rig_.game();
  const uint8_t after_font = g.display.sprites[0];
  EXPECT_TRUE(display::load_file(g, display::kEgaFiles[display::kFontFile]));
  EXPECT_EQ(g.display.font[423], 0xAA);
  EXPECT_EQ(g.display.sprites[0], after_font);

  std::fill(g.display.graphics.begin(), g.display.graphics.end(), 0x5C);
  // Borrows a real destination under a name that is not on the drive, so a failed load that still
  // wrote there would disturb the 5Ch fill.
  const display::FileLoadEntry missing{display::kEgaFiles[display::kGraphicsFile].destination, "NOSUCH.EGA"};
  EXPECT_FALSE(display::load_file(g, missing));
  EXPECT_EQ(g.display.graphics[100], 0x5C);

  // An empty file still counts as loaded, unlike a missing one, though both leave the destination
  // alone.
  put("TITLE.EGA", 0, 0);
  std::fill(g.display.picture.begin(), g.display.picture.end(), 7);
  EXPECT_TRUE(display::load_file(g, display::kEgaFiles[display::kTitleFile]));  // empty: loads nothing
  EXPECT_EQ(g.display.picture[0], 7);
}

}  // namespace
