#pragma once
// Text at an exact layout position of a picture, and pictures of the drawing page
// taken whenever the script presses F2 while the game waits for a click.

#include <string_view>
#include <vector>

#include "host/common/picture.h"
#include "support/test_rig.h"
#include "display/ega/ega_pages.h"

namespace test {

// Whether `text` is drawn in the game's font with its first cell at the layout
// position (x in half-columns, y a pixel row): every pixel of every cell matches.
inline bool shows_at(const host::Picture& picture, const game::Game& g, std::string_view text, int x, int y) {
  return text.find(kNoGlyph) == std::string_view::npos && read_cells(picture, g, x, y, static_cast<int>(text.size())) == text;
}

// Hands the keyboard and mouse to the game, as start-up does, and keeps a picture
// of the composition page for every F2 the script presses.
class Snapshots {
 public:
  explicit Snapshots(TestRig& rig) : rig_(rig) {
    take_over_input(rig.game());
    on_f2(rig.game(), [this] { take(); });
  }
  // A picture now, as an F2 takes it.
  void take() {
    pictures.push_back(rig_.page(display::ega::kCompositionPage));
    number_widths.push_back(rig_.game().text.number_width);
  }
  std::vector<host::Picture> pictures;
  std::vector<uint16_t> number_widths;  // as they stood at each picture

 private:
  TestRig& rig_;
};

}  // namespace test
