#include "support/test_rig.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include "program/links.h"
#include "shell/input.h"
#include "text/layout.h"

namespace test {

namespace {

int rig_counter = 0;

}  // namespace

void take_over_input(game::Game& g) {
  g.world.system_flags() = g.pc.mouse().reset() == 0xFFFF ? data::kMousePresent : 0;
  g.pc.set_vector(pc::Machine::kKeyboardInterrupt, [&g] { shell::keyboard_interrupt(g); });
}

void on_key(game::Game& g, std::function<void(uint8_t scan_code)> look) {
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

uint16_t state_giving(const std::function<bool(game::Game&)>& wanted) {
  TestRig scratch;
  for (unsigned state = 0; state <= 0xFFFF; ++state) {
    scratch.game().random_state = static_cast<uint16_t>(state);
    if (wanted(scratch.game())) return static_cast<uint16_t>(state);
  }
  ADD_FAILURE() << "no generator state gives those draws";
  return 0;
}

void fill_test_font(game::Game& g) {
  for (std::size_t i = 0; i < g.display.font.size() / 8; ++i) {
    for (std::size_t r = 0; r < 8; ++r) g.display.font[8 * i + r] = static_cast<uint8_t>((i + 1) * (r + 3) ^ (r << 5));
  }
  // The space stays blank so that printing spaces erases.
  const auto space = text::kCharacterMap.find(' ');
  for (std::size_t r = 0; r < 8; ++r) g.display.font[8 * space + r] = 0;
  g.pc.publish_font(g.display.font, text::kCharacterMap);
}

TestRig::TestRig(const std::string& script, int floppies, bool mouse) {
  root_ = std::filesystem::temp_directory_path() /
          ("gaffer-test-" + std::to_string(::getpid()) + "-" + std::to_string(++rig_counter));
  std::filesystem::remove_all(root_);
  std::filesystem::create_directories(root_);
  pc::MachineConfig config;
  config.floppies = floppies;
  config.mouse = mouse;
  config.drives = {root_ / "A", root_ / "B"};
  config.data_folder = GAFFER_TEST_DATA_DIR;
  config.console = &console_;
  machine_ = std::make_unique<pc::Machine>(config);
  std::string error;
  auto parsed = host::headless::parse_script(script, "test", error);
  if (!parsed) ADD_FAILURE() << error;
  host_ = std::make_unique<host::headless::HeadlessHost>(parsed ? std::move(*parsed) : host::headless::Script{}, messages_);
  machine_->attach(*host_);
  game_ = std::make_unique<game::Game>(*machine_);
  program::connect(*game_);
  fill_test_font(*game_);
}

TestRig::~TestRig() {
  std::error_code ec;
  std::filesystem::remove_all(root_, ec);
}

host::Picture TestRig::page(uint16_t start) const {
  host::Picture p{};
  machine_->ega().decode(start, p);
  return p;
}

host::Picture TestRig::shown() const { return page(machine_->ega().start_address()); }

bool TestRig::page_shows(uint16_t start, const std::string& text) const {
  return find_text(page(start), *game_, text).has_value();
}

}  // namespace test
