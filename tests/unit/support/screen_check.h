#pragma once
// Text at an exact layout position of a picture, and pictures of the drawing page
// taken whenever the script presses F2 while the game waits for a click.

#include <string_view>
#include <vector>

#include "host/common/png_writer.h"
#include "shell/input.h"
#include "support/test_rig.h"
#include "text/layout.h"

namespace test {

// Whether `text` is drawn in the game's font with its first cell at the layout
// position (x in half-columns, y a pixel row): every pixel of every cell matches.
inline bool shows_at(const host::Picture& picture, const game::Game& g, std::string_view text, int x, int y) {
  const int left = x / 2 * 8;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const std::size_t glyph = text::kCharacterMap.find(text[i]);
    if (glyph == std::string_view::npos) return false;
    for (int row = 0; row < 8; ++row) {
      const uint8_t bits = g.display.font[glyph * 8 + static_cast<std::size_t>(row)];
      for (int bit = 0; bit < 8; ++bit) {
        const int px = left + 8 * static_cast<int>(i) + bit;
        const uint8_t want = (bits >> (7 - bit)) & 1 ? 15 : 0;
        if (px >= 320 || picture[static_cast<std::size_t>((y + row) * 320 + px)] != want) return false;
      }
    }
  }
  return true;
}

// Hands the keyboard and mouse to the game, as start-up does, and keeps a picture
// of the drawing page for every F2 the script presses.
class Snapshots {
 public:
  explicit Snapshots(TestRig& rig) : rig_(rig) {
    game::Game& g = rig.game();
    g.world.system_flags() = g.pc.mouse().reset() == 0xFFFF ? data::kMousePresent : 0;
    g.pc.set_vector(pc::Machine::kKeyboardInterrupt, [this, &g] {
      shell::keyboard_interrupt(g);
      if (g.input.scan_code == kF2) {
        pictures.push_back(rig_.page(game::kCompositionPage));
        number_widths.push_back(g.text.number_width);
        g.input.scan_code = 0;
      }
    });
  }
  std::vector<host::Picture> pictures;
  std::vector<uint16_t> number_widths;  // as they stood at each picture

 private:
  static constexpr uint8_t kF2 = 0x3C;
  TestRig& rig_;
};

}  // namespace test
