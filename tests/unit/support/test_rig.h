#pragma once
// A fresh game on a headless machine, for component tests: input comes from a
// script of the headless runner's commands, the font is a test font whose glyphs
// differ from each other, and the drives are a private temporary folder. The
// machine has an EGA unless the rig is made with another adapter.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "game/game.h"
#include "host/common/screen_text.h"
#include "host/headless/headless_host.h"
#include "pc/machine.h"
#include "session/session.h"

namespace test {

class TestRig {
 public:
  explicit TestRig(const std::string& script = "", int floppies = 2, bool mouse = true);
  // The same on a machine fitted with `adapter`.
  explicit TestRig(pc::Adapter adapter, const std::string& script = "", int floppies = 2, bool mouse = true);
  ~TestRig();

  pc::Machine& machine() { return *machine_; }
  // What the game tells the host: the font is the test font until start-up loads the real one.
  session::Session& session() { return session_; }
  game::Game& game() { return *game_; }
  // The host that runs the script, for a test that puts a host of its own in front of it.
  pc::Host& host() { return *host_; }
  // The picture on the screen now (either adapter), and on any page of the EGA.
  host::Picture shown() const;
  host::Picture page(uint16_t page) const;
  // Whether `text` is drawn (in the test font) on the given page of the EGA.
  bool page_shows(uint16_t page, const std::string& text) const;
  // Whether `text` is drawn in the game's font on the screen now: the EGA's shown
  // page, or the CGA's screen.
  bool screen_shows(const std::string& text) const;
  std::filesystem::path drives() const { return root_; }
  std::string messages() const { return messages_.str(); }

 private:
  std::filesystem::path root_;
  std::ostringstream console_;
  std::ostringstream messages_;
  session::Session session_;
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

// Sets the machine's clock to the first moment the BIOS tick count reads `ticks`.
void set_tick_count(pc::Machine& machine, uint32_t ticks);

// The first of the generator's 65536 states from which the draws satisfy `wanted`,
// tried on a scratch game, so that a test chooses its dice; a failure if none does.
uint16_t state_giving(const std::function<bool(game::Game&)>& wanted);

// Glyph i of the test font: eight rows that no other glyph shares (8 bytes on the
// EGA, 16 on the CGA: two bytes a row, all four colours used). The space is blank.
void fill_test_font(game::Game& g);

// The CGA screen, read straight from display memory.
// All 16384 bytes, the two banks with their bytes that are not shown.
std::vector<uint8_t> cga_memory(const game::Game& g);
// The byte at byte column `column` (0-79) of screen row `y` (0-199).
uint8_t cga_byte(const game::Game& g, int y, int column);
// The characters of `count` cells from the text cursor of layout position (x, y):
// byte column x of row y, two bytes a cell, read back through the game's font;
// kNoGlyph where no glyph matches or the cell leaves the screen.
std::string cga_cells(const game::Game& g, int x, int y, int count);
// Where `text` is drawn in the game's font on the CGA screen, if anywhere: byte column and row.
struct CgaTextPlace {
  int column;
  int row;
};
std::optional<CgaTextPlace> find_cga_text(const game::Game& g, std::string_view text);

}  // namespace test
