// The virtual PC's CGA: the interleaved banks of the four-colour mode, the bytes not
// shown, offsets wrapping in the 16 KiB, mode 4 and the BIOS palette service.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <stdexcept>
#include <vector>

#include "pc/cga.h"
#include "pc/machine.h"

namespace {

using Picture = pc::DisplayAdapter::Picture;

Picture picture_of(const pc::DisplayAdapter& adapter) {
  Picture pixels{};
  adapter.shown_picture(pixels);
  return pixels;
}

// The snapshot is one byte longer than the video memory, and a change of palette alters it too, so
// comparing two of them finds changes of colour as well as of pixels.
std::vector<uint8_t> memory_of(const pc::DisplayAdapter& adapter) {
  std::vector<uint8_t> bytes;
  adapter.shown_memory(bytes);
  return bytes;
}

std::vector<uint32_t> colours_of(const pc::DisplayAdapter& adapter) {
  const auto colours = adapter.palette();
  return {colours.begin(), colours.end()};
}

// Counts colour indices, not colours: index 0 is the background and stays unlit whatever colour
// the background has.
long lit_pixels(const Picture& pixels) {
  return std::count_if(pixels.begin(), pixels.end(), [](uint8_t c) { return c != 0; });
}

// A default MachineConfig fits an EGA, so the CGA has to be asked for.
pc::MachineConfig cga_config() {
  pc::MachineConfig config;
  config.adapter = pc::Adapter::Cga;
  return config;
}

TEST(Cga, RowsAlternateBetweenTheBanksLeftmostPixelInTheTopBits) {
  struct Case {
    int y;
    uint16_t row_start;  // B800h offset of the row's first byte
    int byte;            // byte within the row
  };
  // Even rows start at y / 2 * 80 and odd ones at the same offset plus 2000h, so row 198 starts at
  // 99 * 80 = 7920 = 1EF0h and row 199 at 3EF0h.
  const Case cases[] = {
      {0, 0x0000, 0},   {1, 0x2000, 0},   {2, 0x0050, 1},    {3, 0x2050, 2},
      {101, 0x2FA0, 40},  // odd bank, 50 rows in: 2000h + 4000
      {198, 0x1EF0, 79}, {199, 0x3EF0, 79},
  };
  for (const Case& c : cases) {
    // Each case gets a new, blank adapter, so that the count of lit pixels covers its one byte
    // alone.
    pc::Cga cga;
    EXPECT_EQ(pc::Cga::row_offset(c.y), c.row_start) << c.y;
    cga.write(static_cast<uint16_t>(c.row_start + c.byte), 0x1B);  // pixels 0, 1, 2, 3 from the left
    const Picture pixels = picture_of(cga);
    // A byte holds four pixels, so byte 79 covers x 316 to 319, the right edge.
    const int x = 4 * c.byte;
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(pixels[static_cast<std::size_t>(c.y * 320 + x + i)], i) << "row " << c.y << " pixel " << x + i;
      EXPECT_EQ(cga.pixel(x + i, c.y), i) << "row " << c.y << " pixel " << x + i;
    }
    // 1Bh is 00 01 10 11 in bit pairs: the leftmost pixel has colour 0 and is not counted, which
    // leaves three.
    EXPECT_EQ(lit_pixels(pixels), 3) << c.y;
  }
}

// A bank has 8192 bytes but shows 100 rows of 80, which is 8000, so the last 192 belong to no
// pixel. Filling exactly those, and then the byte before them, pins the boundary from both sides.
TEST(Cga, TheLast192BytesOfEachBankAreNotShown) {
  pc::Cga cga;
  const std::array<uint8_t, 192> ones = [] {
    std::array<uint8_t, 192> a{};
    a.fill(0xFF);
    return a;
  }();
  cga.write_run(8000, ones.data(), ones.size());
  cga.write_run(0x2000 + 8000, ones.data(), ones.size());
  EXPECT_EQ(lit_pixels(picture_of(cga)), 0);
  EXPECT_NE(memory_of(cga), memory_of(pc::Cga{}));  // they are memory all the same

  // The bytes just before them are the right end of the last two rows.
  cga.write(7999, 0xFF);
  cga.write(0x2000 + 7999, 0xFF);
  const Picture pixels = picture_of(cga);
  // 7999 = 99 * 80 + 79, the last byte of row 198 and, in the odd bank, of row 199.
  for (int x = 316; x < 320; ++x) {
    EXPECT_EQ(pixels[static_cast<std::size_t>(198 * 320 + x)], 3) << x;
    EXPECT_EQ(pixels[static_cast<std::size_t>(199 * 320 + x)], 3) << x;
  }
  EXPECT_EQ(lit_pixels(pixels), 8);
}

TEST(Cga, EveryOffsetWrapsInsideTheSixteenKilobytes) {
  pc::Cga cga;
  cga.write(0x4005, 0xA1);  // the memory repeats every 4000h
  cga.write(0xFFFF, 0xB2);
  // Offsets are taken modulo 4000h: 4005h and C005h both come down to 5, FFFFh to 3FFFh.
  EXPECT_EQ(cga.read(0x0005), 0xA1);
  EXPECT_EQ(cga.read(0x3FFF), 0xB2);
  EXPECT_EQ(cga.read(0xC005), 0xA1);

  const std::array<uint8_t, 4> run = {1, 2, 3, 4};
  cga.write_run(0x7FFE, run.data(), run.size());  // 3FFEh, 3FFFh, then 0 and 1
  EXPECT_EQ(cga.read(0x3FFE), 1);
  EXPECT_EQ(cga.read(0x3FFF), 2);
  EXPECT_EQ(cga.read(0x0000), 3);
  EXPECT_EQ(cga.read(0x0001), 4);
  std::array<uint8_t, 4> back{};
  // read_run has to wrap at the same place as write_run, or the last two bytes would not come
  // back.
  cga.read_run(0x3FFE, back.data(), back.size());
  EXPECT_EQ(back, run);

  // A run longer than the memory goes round again over its own start.
  std::vector<uint8_t> image(pc::Cga::kMemorySize + 2);
  std::iota(image.begin(), image.end(), uint8_t{0});
  // Byte i goes to (10h + i) modulo 4000h. Byte 3FFFh, with the value FFh, therefore ends at
  // 000Fh, and the two after it come to 10h and 11h once more; 12h is reached only once and keeps
  // its 2.
  cga.write_run(0x0010, image.data(), image.size());
  EXPECT_EQ(cga.read(0x0010), static_cast<uint8_t>(pc::Cga::kMemorySize));
  EXPECT_EQ(cga.read(0x0011), static_cast<uint8_t>(pc::Cga::kMemorySize + 1));
  EXPECT_EQ(cga.read(0x0012), 2);
  EXPECT_EQ(cga.read(0x000F), static_cast<uint8_t>(pc::Cga::kMemorySize - 1));
}

TEST(Cga, ColourSelectGivesTheFourColoursOfEachPalette) {
  struct Case {
    uint8_t color_select;  // 3D9h
    std::vector<uint32_t> colours;
  };
  const Case cases[] = {
      {0x10, {0x000000, 0x55FF55, 0xFF5555, 0xFFFF55}},  // palette 0, intense
      {0x30, {0x000000, 0x55FFFF, 0xFF55FF, 0xFFFFFF}},  // palette 1, intense
      {0x00, {0x000000, 0x00AA00, 0xAA0000, 0xAA5500}},  // palette 0
      {0x20, {0x000000, 0x00AAAA, 0xAA00AA, 0xAAAAAA}},  // palette 1
      {0x31, {0x0000AA, 0x55FFFF, 0xFF55FF, 0xFFFFFF}},  // on a blue background
  };
  for (const Case& c : cases) {
    pc::Cga cga;
    // Bit 5 chooses the palette, bit 4 the intense colours and the low four bits the background:
    // 31h is 20h + 10h + 1, so palette 1, intense, on colour 1.
    cga.set_color_select(c.color_select);
    EXPECT_EQ(colours_of(cga), c.colours) << int{c.color_select};
  }
}

TEST(Cga, ModeFourClearsTheScreenAndStartsInLightPaletteOne) {
  pc::Machine machine(cga_config());
  pc::Cga& cga = machine.cga();
  std::vector<uint8_t> image(pc::Cga::kMemorySize, 0x5A);
  // Pixels and colours are both set to something else first, so that the mode change has to
  // replace them.
  cga.write_run(0, image.data(), image.size());
  cga.set_color_select(0x05);
  machine.set_video_mode(0x04);
  EXPECT_EQ(machine.video_mode(), 0x04);
  const std::vector<uint8_t> memory = memory_of(machine.display());
  ASSERT_EQ(memory.size(), pc::Cga::kMemorySize + 1);
  // The snapshot's last byte lies past the video memory and is not held to 0, so it is left out.
  EXPECT_TRUE(std::all_of(memory.begin(), memory.end() - 1, [](uint8_t b) { return b == 0; }));
  EXPECT_EQ(colours_of(machine.display()), (std::vector<uint32_t>{0x000000, 0x55FFFF, 0xFF55FF, 0xFFFFFF}));
}

TEST(Cga, ThePaletteServiceSwapsTheColoursAndCountsAsAChange) {
  pc::Machine machine(cga_config());
  machine.set_video_mode(0x04);
  machine.cga().write(0x0000, 0xE4);  // colours 3, 2, 1, 0
  const Picture before_picture = picture_of(machine.display());
  const std::vector<uint32_t> palette0 = {0x000000, 0x55FF55, 0xFF5555, 0xFFFF55};
  const std::vector<uint32_t> palette1 = {0x000000, 0x55FFFF, 0xFF55FF, 0xFFFFFF};

  struct Case {
    uint8_t bl;
    const std::vector<uint32_t>& colours;
    bool changes;
  };
  // The cases share one machine and their order counts: mode 4 starts in palette 1, so the first 0
  // is a change and the second is not.
  const Case cases[] = {
      {0, palette0, true}, {0, palette0, false}, {1, palette1, true},
      {2, palette0, true},  // only bit 0 counts
      {3, palette1, true},
  };
  for (const Case& c : cases) {
    const std::vector<uint8_t> before = memory_of(machine.display());
    machine.set_cga_palette(c.bl);
    EXPECT_EQ(colours_of(machine.display()), c.colours) << int{c.bl};
    // Nothing writes to the video memory inside the loop, so a difference can come only from the
    // palette's share of the snapshot.
    EXPECT_EQ(memory_of(machine.display()) != before, c.changes) << int{c.bl};
    EXPECT_EQ(picture_of(machine.display()), before_picture) << int{c.bl};  // the indices stay
  }
}

TEST(Cga, AMachineHasOnlyTheAdapterItIsFittedWith) {
  pc::Machine cga_machine(cga_config());
  // Addresses are compared, so display() must be the very adapter that cga() gives and not a copy.
  EXPECT_EQ(&cga_machine.display(), static_cast<const pc::DisplayAdapter*>(&cga_machine.cga()));
  EXPECT_THROW(cga_machine.ega(), std::logic_error);

  pc::Machine ega_machine{pc::MachineConfig{}};
  EXPECT_EQ(&ega_machine.display(), static_cast<const pc::DisplayAdapter*>(&ega_machine.ega()));
  EXPECT_THROW(ega_machine.cga(), std::logic_error);
  // The palette service needs the CGA as well, and on a machine without one it throws instead of
  // passing over the call.
  EXPECT_THROW(ega_machine.set_cga_palette(0), std::logic_error);
}

}  // namespace
