// Typed names and numbers: the entry alphabet, Backspace, a full field, Esc, and
// the field echoed on the composition page while it is typed.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <vector>

#include "pc/machine.h"
#include "support/host_spy.h"
#include "support/test_rig.h"
#include "text/layout.h"
#include "text/text_entry.h"
#include "display/ega/ega_pages.h"

namespace {

constexpr int kFieldX = 14;  // half-columns: pixel 56
constexpr int kFieldY = 78;
// A key pressed while the entry shows its page (one retrace) is not the entry's.
constexpr const char* kSettle = "wait 2\n";

struct Typed {
  std::optional<std::string> text;
  uint16_t number = 0;
};

Typed type_text(const std::string& keys) {
  test::TestRig rig(kSettle + keys + "\nwait 100000\n");
  test::take_over_input(rig.game());
  text::set_text_position(rig.game(), kFieldX, kFieldY);
  return {text::enter_text(rig.game(), 12), 0};
}

uint16_t type_number(const std::string& keys) {
  test::TestRig rig(kSettle + keys + "\nwait 100000\n");
  test::take_over_input(rig.game());
  text::set_text_position(rig.game(), kFieldX, kFieldY);
  return text::enter_number(rig.game(), 2);
}

TEST(TextEntry, TextFieldsKeepTheTypedCharactersFilledUpWithSpaces) {
  struct Case {
    const char* keys;
    std::optional<std::string> result;
  } cases[] = {
      {"type ARSENAL\nkey ENTER", "ARSENAL     "},
      {"type ABC\nkey ENTER", "ABC         "},
      {"type A1 Z9\nkey ENTER", "A1 Z9       "},
      // Backspace on an empty field does nothing; after A and B it takes the B.
      {"key BACKSPACE\nkey BACKSPACE\ntype AB\nkey BACKSPACE\nkey ENTER", "A           "},
      {"type AB\nkey BACKSPACE\nkey BACKSPACE\nkey BACKSPACE\ntype C\nkey ENTER", "C           "},
      // An empty field is not accepted; keys outside the alphabet are ignored.
      {"key ENTER\nkey UP\nkey F1\nkey KP_PLUS\ntype Q\nkey ENTER", "Q           "},
      // Twelve characters keep the field open: Backspace still works.
      {"type ABCDEFGHIJKL\nkey BACKSPACE\ntype Z\nkey ENTER", "ABCDEFGHIJKZ"},
      // A thirteenth character ends the entry as Enter would, and is not kept.
      {"type ABCDEFGHIJKLM", "ABCDEFGHIJKL"},
      {"type AB\nkey ESC", std::nullopt},
      {"key ESC", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(type_text(c.keys).text, c.result) << c.keys;
}

TEST(TextEntry, NumberFieldsTakeUpToTwoDigitsAndCannotBeLeftWithEsc) {
  struct Case {
    const char* keys;
    uint16_t value;
  } cases[] = {
      {"type 7\nkey ENTER", 7},
      {"type 05\nkey ENTER", 5},
      {"type 059", 5},  // the third digit ends the entry and is not kept
      {"type 99\nkey ENTER", 99},
      {"type 0\nkey ENTER", 0},
      {"key ENTER\nkey ESC\ntype A\ntype 3\nkey ESC\nkey ENTER", 3},
      {"type 12\nkey BACKSPACE\ntype 4\nkey ENTER", 14},
      {"key BACKSPACE\ntype 8\nkey ENTER", 8},
  };
  for (const Case& c : cases) EXPECT_EQ(type_number(c.keys), c.value) << c.keys;
}

TEST(TextEntry, TheFieldIsEchoedInPlaceOnTheCompositionPageShownDirectly) {
  // F2 means nothing to the entry; it makes the test look at the screen.
  test::TestRig rig(std::string(kSettle) + "type AB\nkey F2\nkey BACKSPACE\nkey F2\nkey ENTER\nwait 100000\n");
  game::Game& g = rig.game();
  test::take_over_input(g);
  std::vector<std::string> seen;
  std::vector<bool> waiting;
  test::on_f2(g, [&] {
    seen.push_back(test::read_cells(rig.shown(), g, kFieldX, kFieldY, 12));
    waiting.push_back(g.world.system_flags() & data::kTextEntryWaiting);
  });
  text::set_text_position(g, kFieldX, kFieldY);
  const uint16_t cursor = g.text.cursor;
  ASSERT_TRUE(text::enter_text(g, 12));
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], "AB          ");
  EXPECT_EQ(seen[1], "A           ");
  EXPECT_EQ(waiting, (std::vector<bool>{true, true}));
  EXPECT_FALSE(g.world.system_flags() & data::kTextEntryWaiting);
  EXPECT_EQ(g.text.cursor, cursor);  // each print puts the cursor back
  EXPECT_EQ(rig.shown(), rig.page(display::ega::kCompositionPage));
}

// The EGA shows its composition page from the frame after the one it is asked for in,
// so the field waits for keys only once that frame has passed; the CGA's one screen
// has the field up at once.
TEST(TextEntry, TheFieldWaitsForKeysAfterTheEgasPageChangeAndAtOnceOnTheCga) {
  struct Case {
    pc::Adapter adapter;
    std::size_t frames_before_waiting;
  };
  for (const Case c : {Case{pc::Adapter::Ega, 1}, Case{pc::Adapter::Cga, 0}}) {
    test::TestRig rig(c.adapter, std::string(kSettle) + "key ESC\nwait 100000\n");
    game::Game& g = rig.game();
    test::take_over_input(g);
    test::HostSpy spy(rig);
    std::vector<bool> waiting;
    spy.on_retrace = [&] { waiting.push_back(g.world.system_flags() & data::kTextEntryWaiting); };
    text::set_text_position(g, kFieldX, kFieldY);
    EXPECT_FALSE(text::enter_text(g, 12));
    const auto first_wait = std::find(waiting.begin(), waiting.end(), true);
    EXPECT_EQ(static_cast<std::size_t>(first_wait - waiting.begin()), c.frames_before_waiting)
        << (c.adapter == pc::Adapter::Ega ? "EGA" : "CGA");
  }
}

TEST(TextEntry, ReadKeyCharTranslatesTheAlphabetAndTheControlKeys) {
  test::TestRig rig(std::string(kSettle) + "type Z0\nkey SPACE\nkey ESC\nkey ENTER\nkey BACKSPACE\nwait 100000\n");
  test::take_over_input(rig.game());
  std::string got;
  for (int i = 0; i < 11; ++i) got += text::read_key_char(rig.game());
  // Each key is a press and a release; releases read as 0.
  EXPECT_EQ(got, std::string("Z\0" "0\0" " \0" "\x1b\0" "\r\0" "\b", 11));
}

}  // namespace
