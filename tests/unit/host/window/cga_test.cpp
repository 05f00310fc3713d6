// The window host on a machine with a CGA: the window opens for mode 4 as for mode 0Dh,
// a palette swap is a change of what is shown, and screenshots (F12 and the headless
// runner's) come out in the colours of the palette in use.

#include <gtest/gtest.h>

#include <png.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "host/png/png_writer.h"
#include "host/window/screenshot.h"
#include "host/common/shown_page.h"
#include "host/window/window_modes.h"
#include "pc/cga.h"
#include "pc/machine.h"
#include "support/script_machine.h"
#include "support/temp_folder.h"

namespace {

using host::window::WindowChange;

// Palette 0 and palette 1 of the CGA with the intensity on, colour 0 black.
constexpr uint32_t kPalette0[] = {0x000000, 0x55FF55, 0xFF5555, 0xFFFF55};
constexpr uint32_t kPalette1[] = {0x000000, 0x55FFFF, 0xFF55FF, 0xFFFFFF};

class HostCgaFiles : public ::testing::Test {
 protected:
  test::TempFolder temp_{"gaffer-cga"};
  const std::filesystem::path folder_ = temp_.path();
};

// A PNG's pixels as 0xRRGGBB, if it is a 320x200 picture.
std::optional<std::vector<uint32_t>> read_png(const std::filesystem::path& file) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, file.c_str())) return std::nullopt;
  if (image.width != 320 || image.height != 200) {
    png_image_free(&image);
    return std::nullopt;
  }
  image.format = PNG_FORMAT_RGB;
  std::vector<uint8_t> rgb(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr)) return std::nullopt;
  std::vector<uint32_t> pixels(320 * 200);
  for (std::size_t i = 0; i < pixels.size(); ++i) {
    pixels[i] = uint32_t{rgb[3 * i]} << 16 | uint32_t{rgb[3 * i + 1]} << 8 | rgb[3 * i + 2];
  }
  return pixels;
}

// Four bars of colours 0-3, 80 pixels each, on every row.
void draw_bars(pc::Cga& cga) {
  for (int y = 0; y < 200; ++y) {
    for (int column = 0; column < 80; ++column) {
      const uint8_t colour = static_cast<uint8_t>(column / 20);
      cga.write(static_cast<uint16_t>(pc::Cga::row_offset(y) + column), static_cast<uint8_t>(colour * 0x55));
    }
  }
}

// Each bar's colour in the PNG is the palette's colour of its index.
void expect_bars(const std::vector<uint32_t>& pixels, const uint32_t (&palette)[4]) {
  for (int y = 0; y < 200; y += 37) {
    for (int x = 0; x < 320; x += 7) {
      ASSERT_EQ(pixels[static_cast<std::size_t>(y * 320 + x)], palette[x / 80]) << "pixel (" << x << ", " << y << ")";
    }
  }
}

TEST(HostCga, TheWindowOpensForTheGraphicsModeOfEitherAdapter) {
  struct Case {
    uint8_t mode;
    WindowChange change;
  } cases[] = {{0x0D, WindowChange::Open}, {0x04, WindowChange::Open}, {0x03, WindowChange::Close},
               {0x05, WindowChange::Keep}, {0x06, WindowChange::Keep},  {0x13, WindowChange::Keep}};
  for (const auto& c : cases) {
    EXPECT_EQ(host::window::window_change_for(c.mode), c.change) << "mode " << int{c.mode};
  }
}

TEST(HostCga, APaletteSwapIsAChangeOfWhatIsShown) {
  pc::Cga cga;
  cga.reset_for_graphics_mode();
  host::ShownPage shown;
  EXPECT_TRUE(shown.update(cga));
  EXPECT_FALSE(shown.update(cga));
  cga.write(pc::Cga::row_offset(199) + 79, 0x03);  // the last pixel of the screen
  EXPECT_TRUE(shown.update(cga));
  cga.bios_select_palette(0);
  EXPECT_TRUE(shown.update(cga));
  cga.bios_select_palette(0);  // the same palette again
  EXPECT_FALSE(shown.update(cga));
  cga.bios_select_palette(1);
  EXPECT_TRUE(shown.update(cga));
}

TEST_F(HostCgaFiles, ScreenshotsOfACgaAreInThePalettesColours) {
  pc::Cga cga;
  cga.reset_for_graphics_mode();  // palette 1, bright, on black
  draw_bars(cga);
  const auto first = host::window::save_screenshot(folder_, host::displayed_picture(cga), cga.palette());
  ASSERT_EQ(first.error, "");
  cga.bios_select_palette(0);
  const auto second = host::window::save_screenshot(folder_, host::displayed_picture(cga), cga.palette());
  ASSERT_EQ(second.error, "");
  const auto one = read_png(first.file), zero = read_png(second.file);
  ASSERT_TRUE(one && zero) << "the screenshots are not 320x200 PNG files";
  expect_bars(*one, kPalette1);
  expect_bars(*zero, kPalette0);
}

// The headless runner's screenshot step on a CGA machine, after the game swapped the
// palette: the picture as the player sees it.
TEST_F(HostCgaFiles, TheHeadlessScreenshotTakesThePaletteInUse) {
  const auto file = folder_ / "shot.png";
  test::ScriptMachine m("screenshot " + file.string() + "\n", pc::Adapter::Cga);
  m.machine().set_video_mode(pc::Cga::kGraphicsMode);
  m.machine().set_cga_palette(0);
  draw_bars(m.machine().cga());
  ASSERT_EQ(m.run(), 0) << m.messages();
  const auto pixels = read_png(file);
  ASSERT_TRUE(pixels) << "no 320x200 PNG at " << file;
  expect_bars(*pixels, kPalette0);
}

}  // namespace
