#pragma once
// A fresh game on a headless machine, for component tests: input comes from a
// script of the headless runner's commands, the font is a test font whose glyphs
// differ from each other, and the drives are a private temporary folder.

#include <filesystem>
#include <memory>
#include <span>
#include <sstream>
#include <string>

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

// The characters of `count` cells of a page row, from pixel column x: each cell
// read back through the font, '?' where no glyph matches it exactly.
std::string read_cells(const host::Picture& page, std::span<const uint8_t> font, int x, int y, int count);

// Glyph i of the test font: eight rows that no other glyph shares.
void fill_test_font(game::Game& g);

}  // namespace test
