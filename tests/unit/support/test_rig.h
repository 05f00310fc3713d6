#pragma once
// A fresh game on a headless machine, for component tests: input comes from a
// script of the headless runner's commands, the font is a test font whose glyphs
// differ from each other, and the drives are a private temporary folder.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

#include "game/game.h"
#include "host/common/screen_text.h"
#include "host/headless/headless_host.h"
#include "pc/machine.h"

namespace test {

class TestRig {
 public:
  explicit TestRig(const std::string& script = "", int floppies = 2, bool mouse = true);
  ~TestRig();

  pc::Machine& machine() { return *machine_; }
  game::Game& game() { return *game_; }
  // The picture on the screen now, and on any page.
  host::Picture shown() const;
  host::Picture page(uint16_t page) const;
  // Whether `text` is drawn (in the test font) on the given page.
  bool page_shows(uint16_t page, const std::string& text) const;
  std::filesystem::path drives() const { return root_; }
  std::string messages() const { return messages_.str(); }

 private:
  std::filesystem::path root_;
  std::ostringstream console_;
  std::ostringstream messages_;
  std::unique_ptr<pc::Machine> machine_;
  std::unique_ptr<host::headless::HeadlessHost> host_;
  std::unique_ptr<game::Game> game_;
};

// Starts the keyboard routine and the mouse the way start-up does, so that a
// script can answer the code under test.
void take_over_input(game::Game& g);

// Runs the game's own keyboard routine for every key of the script, then `look`
// with the scan code it read: a look at the game while the code under test waits.
void on_key(game::Game& g, std::function<void(uint8_t scan_code)> look);
// Calls `look` each time the script presses F2 ("key F2"), a key the game ignores.
void on_f2(game::Game& g, std::function<void()> look);

// The characters of `count` cells from the layout position (x in half-columns, odd
// values falling left; y a pixel row), each read back through the game's font:
// kNoGlyph where no glyph matches a cell exactly or the cell leaves the picture.
inline constexpr char kNoGlyph = '~';
std::string read_cells(const host::Picture& page, const game::Game& g, int x, int y, int count);
// Where `text` is drawn in the game's font on the page, if anywhere.
std::optional<host::TextPlace> find_text(const host::Picture& page, const game::Game& g, std::string_view text);

// The first of the generator's 65536 states from which the draws satisfy `wanted`,
// tried on a scratch game, so that a test chooses its dice; a failure if none does.
uint16_t state_giving(const std::function<bool(game::Game&)>& wanted);

// Glyph i of the test font: eight rows that no other glyph shares.
void fill_test_font(game::Game& g);

}  // namespace test
