/*
 * Assembles a whole game on a headless machine and reads its screens back as text. Script keys
 * reach the game through the keyboard vector, which the hooks here wrap, and what it draws is
 * matched cell by cell against the font in the game's own buffer. EGA text is compared as decoded
 * pixels, CGA text as raw bytes of display memory. Both searches therefore work with the test font
 * and with a font loaded later.
 */
#include "support/test_rig.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>

#include "display/display.h"
#include "host/common/report.h"
#include "support/cga_screen.h"
#include "program/links.h"
#include "shell/input.h"
#include "text/layout.h"

namespace test {

namespace {

// Tells apart the folders of rigs alive in one process, such as a test's own and the scratch one
// of state_giving; the process id does so between processes.
int rig_counter = 0;

}  // namespace

void take_over_input(game::Game& g) {
  // A mouse reset answers 0xFFFF when a driver is present. The whole flag word is assigned, so any
  // other flag set before is cleared.
  g.world.system_flags() = g.pc.mouse().reset() == 0xFFFF ? data::kMousePresent : 0;
  g.pc.set_vector(pc::Machine::kKeyboardInterrupt, [&g] { shell::keyboard_interrupt(g); });
}

void on_key(game::Game& g, std::function<void(uint8_t scan_code)> look) {
  // The game's routine runs first, so that `look` gets the code of this key and not of the one
  // before.
  g.pc.set_vector(pc::Machine::kKeyboardInterrupt, [&g, look = std::move(look)] {
    shell::keyboard_interrupt(g);
    look(g.input.scan_code);
  });
}

void on_f2(game::Game& g, std::function<void()> look) {
  constexpr uint8_t kF2 = 0x3C;
  on_key(g, [look = std::move(look)](uint8_t scan_code) {
    if (scan_code == kF2) look();
  });
}

namespace {

// Only ink of colour 15 on paper of colour 0 matches; text in other colours reads as kNoGlyph.
bool cell_is(const host::Picture& page, const uint8_t* glyph, int x, int y) {
  if (x < 0 || y < 0 || x + 8 > 320 || y + 8 > 200) return false;
  for (int r = 0; r < 8; ++r) {
    for (int c = 0; c < 8; ++c) {
      const bool ink = (glyph[r] >> (7 - c)) & 1;
      if (page[static_cast<std::size_t>((y + r) * 320 + x + c)] != (ink ? 15 : 0)) return false;
    }
  }
  return true;
}

}  // namespace

std::string read_cells(const host::Picture& page, const game::Game& g, int x, int y, int count) {
  const auto& font = g.display.font;
  // Whole division drops the odd half-column: x = 68 and x = 69 both give pixel 272.
  const int left = x / 2 * 8;
  std::string text;
  for (int cell = 0; cell < count; ++cell) {
    char found = kNoGlyph;
    for (std::size_t i = 0; i < text::kCharacterMap.size() && 8 * i + 8 <= font.size(); ++i) {
      if (cell_is(page, &font[8 * i], left + 8 * cell, y)) {
        found = text::kCharacterMap[i];
        break;
      }
    }
    text += found;
  }
  return text;
}

std::optional<host::TextPlace> find_text(const host::Picture& page, const game::Game& g, std::string_view text) {
  return host::find_text(page, host::TextFont{g.display.font, text::kCharacterMap}, text);
}

// The division rounds up, because a microsecond too early would still read the tick before. One
// tick lasts about 54,925.4 microseconds, so `ticks` = 1 sets 54,926.
void set_tick_count(pc::Machine& machine, uint32_t ticks) {
  // The timer ticks 1,193,182 / 65,536 times a second.
  machine.set_elapsed_us((uint64_t{ticks} * 65536 * 1'000'000 + 1193181) / 1193182);
  ASSERT_EQ(machine.tick_count(), ticks);
}

// The scratch game is made once and only its generator state is set anew for each try; whatever
// else `wanted` changes is still there at the next one.
uint16_t state_giving(const std::function<bool(game::Game&)>& wanted) {
  TestRig scratch;
  // The counter is wider than 16 bits, since a uint16_t would wrap to 0 and never end the loop.
  for (unsigned state = 0; state <= 0xFFFF; ++state) {
    scratch.game().random_state = static_cast<uint16_t>(state);
    if (wanted(scratch.game())) return static_cast<uint16_t>(state);
  }
  ADD_FAILURE() << "no generator state gives those draws";
  return 0;
}

void fill_test_font(game::Game& g) {
  const std::size_t size = display::glyph_size(g);
  const std::size_t row_bytes = size / 8;
  for (std::size_t i = 0; i < g.display.font.size() / size; ++i) {
    for (std::size_t r = 0; r < 8; ++r) {
      uint8_t* row = &g.display.font[size * i + row_bytes * r];
      // Row 0 is 3 * (i + 1) cut to a byte, 3 for glyph 0 and 6 for glyph 1. As 3 is odd, the
      // first 256 glyphs all differ there.
      row[0] = static_cast<uint8_t>((i + 1) * (r + 3) ^ (r << 5));
      // The CGA's second byte: its top row is the glyph's number, so no two glyphs match.
      if (row_bytes == 2) row[1] = static_cast<uint8_t>((i + 1) ^ (r * 0x4B));
    }
  }
  // The space stays blank so that printing spaces erases.
  const auto space = text::kCharacterMap.find(' ');
  // It also makes untouched cells of colour 0 read back as ' ' and not as kNoGlyph.
  std::fill_n(&g.display.font[size * space], size, uint8_t{0});
}

namespace {

using cga::kRowBytes;
using cga::kRows;
using cga::row_start;
constexpr std::size_t kCgaGlyph = 16;

// Whether the glyph's 8 rows of 2 bytes are on the screen at byte column x of row y.
bool cga_cell_is(const std::vector<uint8_t>& memory, const uint8_t* glyph, int x, int y) {
  // x counts bytes and a cell is two wide, so on an 80-byte row the last place that fits is x =
  // 78.
  if (x < 0 || y < 0 || x + 2 > kRowBytes || y + 8 > kRows) return false;
  for (int r = 0; r < 8; ++r) {
    // The start is looked up for each row because neighbouring rows lie in different banks.
    const std::size_t at = row_start(y + r) + static_cast<std::size_t>(x);
    if (memory[at] != glyph[2 * r] || memory[at + 1] != glyph[2 * r + 1]) return false;
  }
  return true;
}

char cga_cell(const std::vector<uint8_t>& memory, const game::Game& g, int x, int y) {
  const auto& font = g.display.font;
  for (std::size_t i = 0; i < text::kCharacterMap.size() && kCgaGlyph * (i + 1) <= font.size(); ++i) {
    if (cga_cell_is(memory, &font[kCgaGlyph * i], x, y)) return text::kCharacterMap[i];
  }
  return kNoGlyph;
}

}  // namespace

std::vector<uint8_t> cga_memory(const game::Game& g) {
  std::vector<uint8_t> bytes;
  g.pc.display().shown_memory(bytes);
  bytes.resize(pc::Cga::kMemorySize);  // without the colour select register after it
  return bytes;
}

uint8_t cga_byte(const game::Game& g, int y, int column) {
  return g.pc.cga().read(static_cast<uint16_t>(row_start(y) + static_cast<std::size_t>(column)));
}

std::string cga_cells(const game::Game& g, int x, int y, int count) {
  const std::vector<uint8_t> memory = cga_memory(g);
  std::string text;
  for (int cell = 0; cell < count; ++cell) text += cga_cell(memory, g, x + 2 * cell, y);
  return text;
}

std::optional<CgaTextPlace> find_cga_text(const game::Game& g, std::string_view text) {
  const std::vector<uint8_t> memory = cga_memory(g);
  const int width = 2 * static_cast<int>(text.size());
  // Without this an empty text would match at once at (0, 0).
  if (text.empty() || width > kRowBytes) return std::nullopt;
  for (int y = 0; y + 8 <= kRows; ++y) {
    // Steps by one byte, half a cell, so text that starts at an odd byte column is found too.
    for (int x = 0; x + width <= kRowBytes; ++x) {
      std::size_t i = 0;
      while (i < text.size() && cga_cell(memory, g, x + 2 * static_cast<int>(i), y) == text[i]) ++i;
      if (i == text.size()) return CgaTextPlace{x, y};
    }
  }
  return std::nullopt;
}

TestRig::TestRig(const std::string& script, int floppies, bool mouse) : TestRig(pc::Adapter::Ega, script, floppies, mouse) {}

// The order follows the dependencies: the machine needs the folder, the game needs the machine
// with its host attached, and the font can be filled only once the game holds its buffer.
TestRig::TestRig(pc::Adapter adapter, const std::string& script, int floppies, bool mouse) {
  root_ = std::filesystem::temp_directory_path() /
          ("gaffer-test-" + std::to_string(::getpid()) + "-" + std::to_string(++rig_counter));
  // Process ids come round again, so a folder left by a run that died could bear this name.
  std::filesystem::remove_all(root_);
  std::filesystem::create_directories(root_);
  pc::MachineConfig config;
  config.adapter = adapter;
  config.floppies = floppies;
  config.mouse = mouse;
  config.drives = {root_ / "A", root_ / "B"};
  config.data_folder = GAFFER_TEST_DATA_DIR;
  config.console = &console_;
  machine_ = std::make_unique<pc::Machine>(config);
  std::string error;
  auto parsed = host::headless::parse_script(script, "test", error);
  // This marks the test as failed but does not stop it; the rig goes on with an empty script.
  if (!parsed) ADD_FAILURE() << error;
  host_ = std::make_unique<host::headless::HeadlessHost>(parsed ? std::move(*parsed) : host::headless::Script{}, messages_, session_);
  machine_->attach(*host_);
  // The data files' problems go with the script's messages, as on the command line.
  session_.set_data_file_listener([this](std::string_view message) { host::report_data_file_problem(messages_, message); });
  game_ = std::make_unique<game::Game>(*machine_, session_);
  program::connect(*game_);
  fill_test_font(*game_);
  // Start-up loads the real font into the same buffer, so the host reads that one then.
  session_.publish_font(game_->display.font, text::kCharacterMap);
}

TestRig::~TestRig() {
  // With an error code the removal does not throw for a file system error, which in a destructor
  // would end the whole test program.
  std::error_code ec;
  std::filesystem::remove_all(root_, ec);
}

host::Picture TestRig::page(uint16_t start) const {
  host::Picture p{};
  machine_->ega().decode(start, p);
  return p;
}

host::Picture TestRig::shown() const {
  host::Picture p{};
  machine_->display().shown_picture(p);
  return p;
}

bool TestRig::page_shows(uint16_t start, const std::string& text) const {
  return find_text(page(start), *game_, text).has_value();
}

bool TestRig::screen_shows(const std::string& text) const {
  // The CGA is searched in display memory, as its glyphs have two bytes a row and four colours,
  // which the 15-or-0 comparison of find_text cannot match.
  if (machine_->adapter() == pc::Adapter::Cga) return find_cga_text(*game_, text).has_value();
  return find_text(shown(), *game_, text).has_value();
}

}  // namespace test
