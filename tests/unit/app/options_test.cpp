// The host options: what each one takes.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "app/options.h"

namespace {

// Feeds argument lists to app::parse_options and checks either what it stores or the exact words
// of its refusal. refusal puts the program's name in front, expects the parse to fail and returns
// the error text for the caller to compare; it needs at least one argument, since its failure
// message reads args[1]. Parses that should succeed pass their own array, with a count that must
// be kept equal to its length.
std::string refusal(std::vector<const char*> args) {
  args.insert(args.begin(), "soccer-ega");
  std::string error;
  EXPECT_FALSE(app::parse_options(static_cast<int>(args.size()), args.data(), error)) << args[1];
  return error;
}

TEST(Options, AnOptionThatTakesAValueRefusesNoneAndAnEmptyOne) {
  for (const char* option : {"--headless", "--data", "--drives", "--scale", "--floppies"}) {
    SCOPED_TRACE(option);
    const std::string needs = std::string(option) + " needs a value";
    EXPECT_EQ(refusal({option}), needs);
    EXPECT_EQ(refusal({option, ""}), needs);
    EXPECT_EQ(refusal({option, "", "--no-mouse"}), needs);  // not taken as left out
  }
  std::string error;
  const char* given[] = {"soccer-ega", "--headless", "s.script", "--data", "d", "--drives", "r"};
  const auto options = app::parse_options(7, given, error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->headless_script, "s.script");
  EXPECT_EQ(options->data, "d");
  EXPECT_EQ(options->drives, "r");
}

TEST(Options, ARecordingIsMadeOrPlayedWithTheOptionsThatGoWithIt) {
  for (const char* option : {"--record", "--replay", "--speed", "--last-screen"}) {
    SCOPED_TRACE(option);
    EXPECT_EQ(refusal({option}), std::string(option) + " needs a value");
    EXPECT_EQ(refusal({option, ""}), std::string(option) + " needs a value");
  }
  // The pair is refused in either order, so the check cannot hang on which of the two was read
  // first.
  EXPECT_EQ(refusal({"--replay", "r", "--headless", "s"}),
            "--replay plays a recording, --headless a script: give one of them");
  EXPECT_EQ(refusal({"--headless", "s", "--replay", "r"}),
            "--replay plays a recording, --headless a script: give one of them");
  EXPECT_EQ(refusal({"--no-window"}), "--no-window goes with --replay; a game without a window is --headless SCRIPT");
  EXPECT_EQ(refusal({"--no-window", "--headless", "s"}),
            "--no-window goes with --replay; a game without a window is --headless SCRIPT");
  EXPECT_EQ(refusal({"--speed", "3"}), "--speed takes 2, 4 or max");

  std::string error;
  const char* given[] = {"soccer-ega", "--replay", "r.rec", "--no-window", "--speed", "max",
                         "--last-screen", "p.png", "--record", "again.rec"};
  // Ten is the program's name, the lone --no-window and four options with a value each: 1 + 1 + 4
  // * 2.
  const auto options = app::parse_options(10, given, error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->replay, "r.rec");
  EXPECT_TRUE(options->no_window);
  // max is stored as 0, so here 0 is a chosen speed and not the lack of one.
  EXPECT_EQ(options->speed, 0);
  EXPECT_EQ(options->last_screen, "p.png");
  EXPECT_EQ(options->record, "again.rec");
  // A replay in the window, and a script recorded.
  const char* window[] = {"soccer-ega", "--replay", "r.rec"};
  ASSERT_TRUE(app::parse_options(3, window, error)) << error;
  const char* script[] = {"soccer-ega", "--headless", "s", "--record", "s.rec"};
  ASSERT_TRUE(app::parse_options(5, script, error)) << error;
}

TEST(Options, FastForwardsSpeedIsTwoFourOrMax) {
  struct Case {
    const char* text;
    // Empty when the text must be refused. max gives 0 while the text 0 gives nothing, so the
    // result must be tested for a value and not for zero.
    std::optional<int> speed;
  };
  const Case cases[] = {
      {"2", 2},   {"2x", 2}, {"4", 4},   {"4x", 4}, {"max", 0}, {"1", {}},  {"3", {}},
      {"8", {}},  {"MAX", {}}, {"4X", {}}, {"", {}},  {"0", {}},  {" 2", {}}, {"2xx", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(app::parse_speed(c.text), c.speed) << '"' << c.text << '"';
}

}  // namespace
