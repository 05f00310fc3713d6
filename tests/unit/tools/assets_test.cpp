// The data files that tools/make_assets builds: their sizes and the places in
// them that the game's code relies on (black text cells, blank button places,
// the pitch lines where the match tests the ball, sprite frames where the match
// looks them up, squads that a new game can line up), for the EGA build's files
// and the CGA build's.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <fstream>
#include <iterator>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "support/planes.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes read_data(const std::string& name) {
  const std::filesystem::path path = std::filesystem::path(GAFFER_TEST_DATA_DIR) / name;
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << "cannot read " << path;
  return Bytes(std::istreambuf_iterator<char>(in), {});
}

int picture_pixel(const Bytes& picture, int x, int y) { return test::planar_colour(picture, 0, 40, 200, x, y); }

int strip_pixel(const Bytes& graphics, int strip, int x, int y) {
  return test::planar_colour(graphics, static_cast<std::size_t>(strip) * 1560, 39, 10, x, y);
}

// The CGA files: 2 bits a pixel, four pixels a byte, leftmost pixel in the top bits.
int cga_pixel(const Bytes& data, std::size_t row_at, int x) {
  return (data.at(row_at + static_cast<std::size_t>(x / 4)) >> (6 - 2 * (x % 4))) & 3;
}

// A picture held as CGA display memory: even rows from 0, odd rows from 2000h.
int cga_screen_pixel(const Bytes& screen, int x, int y) {
  return cga_pixel(screen, (y % 2 ? 0x2000u : 0u) + 80u * static_cast<std::size_t>(y / 2), x);
}

using PixelAt = std::function<int(int x, int y)>;

constexpr std::string_view kCharacterMap = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 !\"#'()*+,-./:;?=";

struct FileSize {
  const char* name;
  std::size_t size;
};

void PrintTo(const FileSize& file, std::ostream* out) { *out << file.name; }

class AssetsFileSize : public testing::TestWithParam<FileSize> {};

TEST_P(AssetsFileSize, IsExact) { EXPECT_EQ(read_data(GetParam().name).size(), GetParam().size); }

INSTANTIATE_TEST_SUITE_P(AllSeven, AssetsFileSize,
                         testing::Values(FileSize{"TITLE.EGA", 32000}, FileSize{"SOCCER.EGA", 32000},
                                         FileSize{"PITCH.EGA", 32000}, FileSize{"GRAPHICS.EGA", 25119},
                                         FileSize{"FONT.EGA", 424}, FileSize{"PLAYER.EGA", 9280},
                                         FileSize{"SOCCER.DAT", 26670}),
                         [](const testing::TestParamInfo<FileSize>& file) {
                           std::string name = file.param.name;
                           name[name.find('.')] = '_';
                           return name;
                         });

INSTANTIATE_TEST_SUITE_P(CgaSix, AssetsFileSize,
                         testing::Values(FileSize{"TITLE.CGA", 16384}, FileSize{"SOCCER.CGA", 16384},
                                         FileSize{"GRAPHICS.CGA", 13086}, FileSize{"FONT.CGA", 848},
                                         FileSize{"PITCH.CGA", 16000}, FileSize{"PLAYER.CGA", 7296}),
                         [](const testing::TestParamInfo<FileSize>& file) {
                           std::string name = file.param.name;
                           name[name.find('.')] = '_';
                           return name;
                         });

TEST(Assets, BackgroundTextAreaIsBlackAndTheTopBarIsNot) {
  const Bytes background = read_data("SOCCER.EGA");
  ASSERT_EQ(background.size(), 32000u);
  for (int y = 24; y <= 185; ++y)
    for (int x = 0; x <= 311; ++x) ASSERT_EQ(picture_pixel(background, x, y), 0) << "at " << x << "," << y;
  std::set<int> top_bar;
  for (int y = 0; y <= 10; ++y)
    for (int x = 0; x < 320; ++x) top_bar.insert(picture_pixel(background, x, y));
  EXPECT_GE(top_bar.size(), 3u) << "the top bar should carry the name and a hint";
}

// The CGA pictures are the EGA ones in four colours, so wherever two pixels of
// the EGA picture share a colour (and the parity of x + y, for a colour that
// becomes a checkerboard) the CGA pixels at their banked offsets share one too.
// A row put in the wrong bank or at the wrong offset breaks that at once.
struct CgaPicture {
  const char* cga;
  const char* ega;
};

void PrintTo(const CgaPicture& picture, std::ostream* out) { *out << picture.cga; }

class AssetsCgaPicture : public testing::TestWithParam<CgaPicture> {};

TEST_P(AssetsCgaPicture, IsTheEgaPictureInFourColoursInTheTwoBanks) {
  const Bytes cga = read_data(GetParam().cga), ega = read_data(GetParam().ega);
  ASSERT_EQ(cga.size(), 16384u);
  ASSERT_EQ(ega.size(), 32000u);
  std::map<std::pair<int, int>, int> stand_in;
  std::set<int> used;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 320; ++x) {
      const int colour = cga_screen_pixel(cga, x, y);
      const auto [known, fresh] = stand_in.try_emplace({picture_pixel(ega, x, y), (x + y) % 2}, colour);
      ASSERT_EQ(known->second, colour) << "EGA colour " << known->first.first << " at " << x << "," << y;
      used.insert(colour);
    }
  EXPECT_GE(used.size(), 3u) << "the picture should use at least three of the four colours";
  // Black stays black: the text areas and the pointer outline rely on it.
  EXPECT_EQ(stand_in.at({0, 0}), 0);
  EXPECT_EQ(stand_in.at({0, 1}), 0);
}

INSTANTIATE_TEST_SUITE_P(TitleAndBackground, AssetsCgaPicture,
                         testing::Values(CgaPicture{"TITLE.CGA", "TITLE.EGA"}, CgaPicture{"SOCCER.CGA", "SOCCER.EGA"}),
                         [](const testing::TestParamInfo<CgaPicture>& picture) {
                           return std::string(picture.param.cga).substr(0, std::string(picture.param.cga).find('.'));
                         });

TEST(Assets, CgaBackgroundTextAreaIsColourZero) {
  const Bytes background = read_data("SOCCER.CGA");
  ASSERT_EQ(background.size(), 16384u);
  for (int y = 24; y <= 185; ++y)
    for (int x = 0; x <= 311; ++x) ASSERT_EQ(cga_screen_pixel(background, x, y), 0) << "at " << x << "," << y;
}

// The eight strips of a graphics file: the gaps around the five button places
// show the bar, and only the places a screen uses carry a button.
void expect_button_places(const std::function<int(int strip, int x, int y)>& pixel) {
  constexpr std::array<int, 5> kButtonX = {2, 64, 126, 188, 250};
  constexpr std::array<int, 8> kButtonsUsed = {5, 5, 0, 3, 3, 5, 5, 5};
  for (int strip = 0; strip < 8; ++strip) {
    const int bar = pixel(strip, 0, 0);
    for (int x : {0, 1, 62, 63, 124, 125, 186, 187, 248, 249, 310, 311})
      for (int y = 0; y < 10; ++y) ASSERT_EQ(pixel(strip, x, y), bar) << "strip " << strip << " x " << x;
    for (int button = 0; button < 5; ++button) {
      std::set<int> colours;
      for (int y = 0; y < 10; ++y)
        for (int x = kButtonX[static_cast<std::size_t>(button)]; x < kButtonX[static_cast<std::size_t>(button)] + 60; ++x)
          colours.insert(pixel(strip, x, y));
      if (button < kButtonsUsed[static_cast<std::size_t>(strip)])
        EXPECT_GE(colours.size(), 3u) << "strip " << strip << " button " << button + 1 << " has no label";
      else
        EXPECT_EQ(colours, std::set<int>{bar}) << "strip " << strip << " place " << button + 1 << " should be blank";
    }
  }
}

TEST(Assets, HeaderStripsHaveButtonsOnlyWhereScreensUseThem) {
  const Bytes graphics = read_data("GRAPHICS.EGA");
  ASSERT_EQ(graphics.size(), 25119u);
  expect_button_places([&](int strip, int x, int y) { return strip_pixel(graphics, strip, x, y); });
}

TEST(Assets, CgaGraphicsHoldTheStripsTheBlankBandAndTheDiagram) {
  const Bytes graphics = read_data("GRAPHICS.CGA");
  ASSERT_EQ(graphics.size(), 13086u);
  // Strip n at 780 n, 78 bytes a row.
  expect_button_places([&](int strip, int x, int y) {
    return cga_pixel(graphics, static_cast<std::size_t>(780 * strip + 78 * y), x);
  });
  for (std::size_t i = 6240; i < 6240 + 702; ++i) ASSERT_EQ(graphics[i], 0) << "blank band byte " << i;
  // The diagram at 6942, 48 bytes a row: six different boxes, each with black
  // between it and the next.
  std::set<std::vector<int>> boxes;
  for (int box = 0; box < 6; ++box) {
    std::vector<int> pixels;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x)
        pixels.push_back(cga_pixel(graphics, 6942 + 48 * static_cast<std::size_t>((box / 3) * 64 + y), (box % 3) * 64 + x));
    EXPECT_EQ(pixels.front(), 0) << "box " << box << " has a rounded corner";
    EXPECT_GE(std::set<int>(pixels.begin(), pixels.end()).size(), 4u) << "box " << box;
    boxes.insert(pixels);
  }
  EXPECT_EQ(boxes.size(), 6u);
}

TEST(Assets, BlankBandClearsToColourZero) {
  const Bytes graphics = read_data("GRAPHICS.EGA");
  ASSERT_EQ(graphics.size(), 25119u);
  for (std::size_t i = 12480; i < 12480 + 351; ++i) ASSERT_EQ(graphics[i], 0) << "byte " << i;
}

TEST(Assets, FormationDiagramBoxesDifferAndEachHasItsPlayers) {
  const Bytes graphics = read_data("GRAPHICS.EGA");
  ASSERT_EQ(graphics.size(), 25119u);
  std::set<std::vector<int>> boxes;
  for (int box = 0; box < 6; ++box) {
    std::vector<int> pixels;
    int red = 0;
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) {
        const int colour = test::planar_colour(graphics, 12831, 24, 128, (box % 3) * 64 + x, (box / 3) * 64 + y);
        pixels.push_back(colour);
        red += colour == 12;
      }
    // Ten outfield counters of a few pixels each.
    EXPECT_GE(red, 10 * 4) << "box " << box;
    boxes.insert(pixels);
  }
  EXPECT_EQ(boxes.size(), 6u);
}

TEST(Assets, FontGlyphsAreDistinctAndOnlySpaceIsBlank) {
  const Bytes font = read_data("FONT.EGA");
  ASSERT_EQ(font.size(), 424u);
  std::set<Bytes> glyphs;
  for (std::size_t i = 0; i < kCharacterMap.size(); ++i) {
    const Bytes glyph(font.begin() + static_cast<std::ptrdiff_t>(8 * i), font.begin() + static_cast<std::ptrdiff_t>(8 * i + 8));
    const bool blank = glyph == Bytes(8, 0);
    EXPECT_EQ(blank, kCharacterMap[i] == ' ') << "glyph '" << kCharacterMap[i] << "'";
    glyphs.insert(glyph);
  }
  EXPECT_EQ(glyphs.size(), kCharacterMap.size());
}

TEST(Assets, CgaFontIsTheEgaFontInColourThreeOnZero) {
  const Bytes ega = read_data("FONT.EGA"), cga = read_data("FONT.CGA");
  ASSERT_EQ(ega.size(), 424u);
  ASSERT_EQ(cga.size(), 848u);
  for (std::size_t glyph = 0; glyph < kCharacterMap.size(); ++glyph)
    for (int row = 0; row < 8; ++row)
      for (int x = 0; x < 8; ++x) {
        const bool ink = (ega[8 * glyph + static_cast<std::size_t>(row)] >> (7 - x)) & 1;
        ASSERT_EQ(cga_pixel(cga, 16 * glyph + 2 * static_cast<std::size_t>(row), x), ink ? 3 : 0)
            << "glyph '" << kCharacterMap[glyph] << "' row " << row << " pixel " << x;
      }
}

// A sprite frame's mask bit and colour at (x, y): a 2 x 16 byte mask, then the four planes.
struct SpritePixel {
  bool see_through;
  int colour;
};

SpritePixel sprite_pixel(const Bytes& sprites, int frame, int x, int y) {
  const std::size_t frame_at = static_cast<std::size_t>(frame) * 160;
  const int mask = (sprites.at(frame_at + static_cast<std::size_t>(y * 2 + x / 8)) >> (7 - x % 8)) & 1;
  return {mask == 1, test::planar_colour(sprites, frame_at + 32, 2, 16, x, y)};
}

TEST(Assets, SpriteFramesKeepTheMaskConvention) {
  const Bytes sprites = read_data("PLAYER.EGA");
  ASSERT_EQ(sprites.size(), 9280u);
  for (int frame = 0; frame < 58; ++frame)
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        const SpritePixel pixel = sprite_pixel(sprites, frame, x, y);
        if (pixel.see_through) {
          ASSERT_EQ(pixel.colour, 0) << "frame " << frame << " at " << x << "," << y;
        }
      }
  EXPECT_FALSE(sprite_pixel(sprites, 55, 0, 0).see_through) << "the pointer's hot spot is its top-left pixel";
}

TEST(Assets, EveryFrameTheMatchUsesIsDrawnAndPlayersStandOnTheBottomRow) {
  const Bytes sprites = read_data("PLAYER.EGA");
  ASSERT_EQ(sprites.size(), 9280u);
  // Goalkeepers, the manager's side, the opponent: walking up, left, right, down, then still frames.
  const std::vector<std::vector<int>> players = {
      {0x2D, 0x2E, 0x1F, 0x28, 0x29, 0x2A, 0x1B, 0x1C, 0x1D, 0x1E, 0x2B, 0x2C, 0x18, 0x19, 0x0F, 0x0E},
      {0x21, 0x22, 0x13, 0x14, 0x15, 0x16, 0x07, 0x10, 0x11, 0x12, 0x17, 0x20, 0x04, 0x05, 0x03, 0x02},
      {0x0B, 0x0C, 0x08, 0x34, 0x35, 0x36, 0x30, 0x31, 0x32, 0x33, 0x09, 0x0A, 0x26, 0x27, 0x25, 0x24}};
  const auto solid = [&](int frame, int y) {
    int count = 0;
    for (int x = 0; x < 16; ++x) count += !sprite_pixel(sprites, frame, x, y).see_through;
    return count;
  };
  std::set<int> used;
  std::vector<std::set<int>> kit_colours;
  for (const auto& kind : players) {
    std::set<int> colours;
    for (int frame : kind) {
      used.insert(frame);
      EXPECT_GT(solid(frame, 15), 0) << "frame " << frame << " should stand on its bottom row";
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x)
          if (!sprite_pixel(sprites, frame, x, y).see_through) colours.insert(sprite_pixel(sprites, frame, x, y).colour);
    }
    kit_colours.push_back(colours);
  }
  EXPECT_NE(kit_colours[0], kit_colours[1]);
  EXPECT_NE(kit_colours[1], kit_colours[2]);
  EXPECT_NE(kit_colours[0], kit_colours[2]);
  for (int frame : {0, 55, 56, 57}) {
    int drawn = 0;
    for (int y = 0; y < 16; ++y) drawn += solid(frame, y);
    EXPECT_GT(drawn, 0) << "frame " << frame;
    used.insert(frame);
  }
  EXPECT_EQ(used.size(), 52u) << "every kind has its own frames";
}

// A PLAYER.CGA frame: 16 rows of 4 bytes of mask, then 16 rows of 4 bytes of colour.
SpritePixel cga_sprite_pixel(const Bytes& sprites, int frame, int x, int y) {
  const std::size_t row = static_cast<std::size_t>(frame) * 128 + static_cast<std::size_t>(y) * 4;
  const int mask = cga_pixel(sprites, row, x);
  EXPECT_TRUE(mask == 0 || mask == 3) << "frame " << frame << " at " << x << "," << y << ": a mask pixel is 00b or 11b";
  return {mask == 3, cga_pixel(sprites, row + 64, x)};
}

TEST(Assets, CgaSpriteFramesHaveTheEgaMasks) {
  const Bytes ega = read_data("PLAYER.EGA"), cga = read_data("PLAYER.CGA");
  ASSERT_EQ(ega.size(), 9280u);
  ASSERT_EQ(cga.size(), 7296u);
  for (int frame = 0; frame < 57; ++frame)
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) {
        const SpritePixel pixel = cga_sprite_pixel(cga, frame, x, y);
        ASSERT_EQ(pixel.see_through, sprite_pixel(ega, frame, x, y).see_through) << "frame " << frame << " at " << x << "," << y;
        if (pixel.see_through) {
          ASSERT_EQ(pixel.colour, 0) << "frame " << frame << " at " << x << "," << y;
        }
      }
}

TEST(Assets, CgaPlayersTheBallAndThePointerShowOnTheGrass) {
  const Bytes sprites = read_data("PLAYER.CGA"), pitch = read_data("PITCH.CGA");
  ASSERT_EQ(sprites.size(), 7296u);
  ASSERT_EQ(pitch.size(), 16000u);
  const int grass = cga_pixel(pitch, 80 * 30, 100);
  const auto colours = [&](const std::vector<int>& frames) {
    std::map<int, int> count;
    for (int frame : frames)
      for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
          const SpritePixel pixel = cga_sprite_pixel(sprites, frame, x, y);
          if (!pixel.see_through) ++count[pixel.colour];
        }
    return count;
  };
  const auto commonest = [](const std::map<int, int>& count) {
    return std::max_element(count.begin(), count.end(), [](auto a, auto b) { return a.second < b.second; })->first;
  };
  // Still frames facing down, right, left and up, and a walking frame: the
  // manager's side, the opponent, the goalkeepers.
  const std::vector<std::vector<int>> kinds = {{0x02, 0x03, 0x05, 0x04, 0x07},
                                               {0x24, 0x25, 0x27, 0x26, 0x30},
                                               {0x0E, 0x0F, 0x19, 0x18, 0x1B}};
  std::set<int> main_colours;
  for (std::size_t kind = 0; kind < kinds.size(); ++kind) {
    const std::map<int, int> count = colours(kinds[kind]);
    EXPECT_EQ(count.count(grass), 0u) << "kind " << kind << " uses the grass colour " << grass;
    main_colours.insert(commonest(count));
  }
  EXPECT_EQ(main_colours.size(), 3u) << "the sides and the goalkeepers should differ in their main colour";
  // The ball and the pointer are light with a dark edge, so they show on the
  // grass and on black.
  for (int frame : {0, 55}) {
    const std::map<int, int> count = colours({frame});
    EXPECT_EQ(count.count(grass), 0u) << "frame " << frame;
    EXPECT_GT(count.count(3), 0u) << "frame " << frame;
    EXPECT_GT(count.count(0), 0u) << "frame " << frame;
  }
}

// The pitch's lines on the columns and rows where the match tests the ball.
void expect_pitch_lines(const PixelAt& pixel, int line) {
  const auto left = [](int y) { return (116 - y) / 5; };
  const auto right = [](int y) { return (y + 1439) / 5; };
  for (int y : {11, 106})
    for (int x = left(y); x <= right(y); ++x) ASSERT_EQ(pixel(x, y), line) << "touchline at " << x << "," << y;
  for (int y = 11; y <= 106; ++y) {
    ASSERT_EQ(pixel(left(y), y), line) << "left goal line, row " << y;
    ASSERT_EQ(pixel(right(y), y), line) << "right goal line, row " << y;
  }
  // Grass, not line, just inside the lines away from the markings.
  EXPECT_NE(pixel(100, 12), line);
  EXPECT_NE(pixel(100, 105), line);
  EXPECT_EQ(pixel(155, 56), line) << "centre spot";
  // The posts stand up from the ends of the goal mouths.
  for (int y : {49, 64}) {
    EXPECT_EQ(pixel(left(y), y - 3), line) << "left post at row " << y;
    EXPECT_EQ(pixel(right(y), y - 3), line) << "right post at row " << y;
  }
}

TEST(Assets, PitchLinesLieWhereTheMatchTestsTheBall) {
  const Bytes pitch = read_data("PITCH.EGA");
  ASSERT_EQ(pitch.size(), 32000u);
  expect_pitch_lines([&](int x, int y) { return picture_pixel(pitch, x, y); }, 15);
}

TEST(Assets, CgaPitchLinesLieWhereTheMatchTestsTheBall) {
  const Bytes pitch = read_data("PITCH.CGA");
  ASSERT_EQ(pitch.size(), 16000u);
  // Plain rows of 80 bytes, top first.
  expect_pitch_lines([&](int x, int y) { return cga_pixel(pitch, 80 * static_cast<std::size_t>(y), x); }, 3);
}

TEST(Assets, CgaPitchIsDarkUnderTheTextAndColourThreeUnderTheMarker) {
  const Bytes pitch = read_data("PITCH.CGA");
  ASSERT_EQ(pitch.size(), 16000u);
  // Every byte the kick-length marker can write (two from x / 4, x = 163 + v +
  // v / 2 for v = 2 to 98) in its four rows is FFh, as the game leaves it when
  // it wipes the marker.
  std::set<std::size_t> marker_bytes;
  for (int value = 2; value <= 98; ++value) {
    const std::size_t byte = static_cast<std::size_t>((163 + value + value / 2) / 4);
    marker_bytes.insert(byte);
    marker_bytes.insert(byte + 1);
  }
  ASSERT_EQ(*marker_bytes.rbegin(), 78u);
  for (std::size_t y : {184u, 185u, 190u, 191u})
    for (std::size_t byte : marker_bytes) ASSERT_EQ(pitch[80 * y + byte], 0xFF) << "row " << y << " byte " << byte;
  // The score line and team sheet, rows 107-191, are black left of the marker's
  // bytes; above row 184 they are black all the way across.
  for (int y = 107; y <= 191; ++y)
    for (int x = 0; x < 320; ++x) {
      if (y >= 184 && marker_bytes.count(static_cast<std::size_t>(x / 4))) continue;
      ASSERT_EQ(cga_pixel(pitch, 80 * static_cast<std::size_t>(y), x), 0) << "at " << x << "," << y;
    }
}

TEST(Assets, PitchLeavesTheScoreLineAndTeamSheetRowsBlack) {
  const Bytes pitch = read_data("PITCH.EGA");
  ASSERT_EQ(pitch.size(), 32000u);
  // Text rows 107-114 (score line) to 184-191 (last name); the marker runs below.
  for (int y = 107; y <= 191; ++y)
    for (int x = 0; x < 320; ++x) ASSERT_EQ(picture_pixel(pitch, x, y), 0) << "at " << x << "," << y;
}

struct Player {
  std::string name;
  int position, age, height, side, contract_games, rate;
};

std::vector<Player> read_players() {
  const Bytes data = read_data("SOCCER.DAT");
  std::vector<Player> players;
  for (std::size_t at = 0; at + 42 <= data.size(); at += 42) {
    EXPECT_EQ(data[at + 12], 0) << "terminator of record " << at / 42 + 1;
    players.push_back({std::string(data.begin() + static_cast<std::ptrdiff_t>(at), data.begin() + static_cast<std::ptrdiff_t>(at + 12)),
                       data[at + 13], data[at + 15], data[at + 16], data[at + 17], data[at + 18] | data[at + 19] << 8,
                       data[at + 20]});
  }
  return players;
}

TEST(Assets, PlayerNamesAreUniqueAndPrintable) {
  const std::vector<Player> players = read_players();
  ASSERT_EQ(players.size(), 635u);
  std::set<std::string> names;
  for (const Player& player : players) {
    const std::string& name = player.name;
    const std::size_t end = name.find_last_not_of(' ') + 1;
    EXPECT_GE(end, 3u) << "'" << name << "'";
    EXPECT_EQ(name.substr(0, end).find(' '), std::string::npos) << "'" << name << "' is one word";
    EXPECT_EQ(name.substr(end), std::string(12 - end, ' ')) << "'" << name << "' is padded with spaces";
    EXPECT_EQ(name[1], '.') << "'" << name << "' should be an initial and a full stop";
    for (std::size_t i = 0; i < end; ++i) {
      EXPECT_NE(kCharacterMap.find(name[i]), std::string_view::npos) << "'" << name << "'";
      if (i != 1) {
        EXPECT_TRUE(name[i] >= 'A' && name[i] <= 'Z') << "'" << name << "'";
      }
    }
    names.insert(name);
  }
  EXPECT_EQ(names.size(), players.size());
}

TEST(Assets, EverySquadLinesUpFourThreeThreeWithCover) {
  const std::vector<Player> players = read_players();
  ASSERT_EQ(players.size(), 635u);
  const std::vector<int> first_eleven = {1, 2, 4, 4, 3, 5, 6, 7, 8, 9, 10};
  std::size_t first = 0;
  for (int club = 0; club < 20; ++club) {
    const std::size_t size = club < 5 ? 25 : club < 10 ? 23 : club < 15 ? 21 : 20;
    std::vector<int> positions;
    for (std::size_t i = first; i < first + size; ++i) positions.push_back(players[i].position);
    EXPECT_EQ(std::vector<int>(positions.begin(), positions.begin() + 11), first_eleven) << "club " << club;
    EXPECT_EQ(std::count(positions.begin(), positions.end(), 1), 2) << "club " << club << " needs a second goalkeeper";
    for (int line : {2, 3, 4, 5, 6, 7, 8, 9}) EXPECT_GE(std::count(positions.begin(), positions.end(), line), 2) << "club " << club << " position " << line;
    first += size;
  }
  EXPECT_EQ(first, 445u);
}

TEST(Assets, SquadContractsSpreadAndWagesFitTheGame) {
  const std::vector<Player> players = read_players();
  ASSERT_EQ(players.size(), 635u);
  std::size_t first = 0;
  std::set<int> contract_lengths;
  for (int club = 0; club < 20; ++club) {
    const std::size_t size = club < 5 ? 25 : club < 10 ? 23 : club < 15 ? 21 : 20;
    // The best skill a new game can give this club's players, and the wage bill
    // at that skill, summed as the game sums it: in 16 bits.
    const int best_skill = 89 - 2 * club;
    long bill = 0;
    for (std::size_t i = first; i < first + size; ++i) {
      const Player& player = players[i];
      EXPECT_TRUE(player.age >= 17 && player.age <= 34) << player.name;
      EXPECT_LE(player.height, 14) << player.name;
      EXPECT_LE(player.side, 2) << player.name;
      EXPECT_TRUE(player.contract_games >= 20 && player.contract_games <= 120) << player.name;
      EXPECT_TRUE(player.rate >= 1 && player.rate <= 6) << player.name;
      contract_lengths.insert(player.contract_games);
      int wages = best_skill * 40 * player.rate;
      if (player.age <= 18) wages = 1000;
      else if (player.age <= 20) wages /= 4;
      else if (player.age <= 22) wages /= 2;
      bill += wages / 10;
    }
    EXPECT_LT(bill, 65536) << "club " << club;
    first += size;
  }
  EXPECT_GE(contract_lengths.size(), 40u);
}

}  // namespace
