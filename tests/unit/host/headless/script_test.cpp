// The headless runner's script language.

#include <gtest/gtest.h>

#include "host/headless/script.h"
#include "support/script_machine.h"

namespace {

using host::headless::Step;
namespace step = host::headless::step;

// The step's action as the kind the test expects; fails the test if it is another.
template <typename T>
const T& as(const Step& s) {
  static const T none{};
  const T* action = std::get_if<T>(&s.action);
  EXPECT_TRUE(action) << "step of line " << s.line << " is of another kind";
  return action ? *action : none;
}

std::vector<Step> parse(const std::string& text) {
  std::string error;
  auto script = host::headless::parse_script(text, "s", error);
  EXPECT_TRUE(script) << error;
  return script ? script->steps : std::vector<Step>{};
}

TEST(Script, ClicksLinesAndButtonsBecomeAMoveAndAHeldButton) {
  const auto steps = parse("line 4\n");
  ASSERT_EQ(steps.size(), 5u);
  EXPECT_EQ(as<step::Move>(steps[0]).x, 160);
  EXPECT_EQ(as<step::Move>(steps[0]).y, 55);  // 19 + 9 x 4
  EXPECT_TRUE(as<step::Button>(steps[1]).down);
  EXPECT_EQ(as<step::Frames>(steps[2]).count, 2);  // held for two frames
  EXPECT_EQ(as<step::Frames>(steps[4]).count, 2);
  struct Case {
    const char* line;
    int x, y, button;
  } cases[] = {{"button 1", 32, 17, 0}, {"button 5", 280, 17, 0}, {"topbar", 160, 5, 0},
               {"rclick 3 4", 3, 4, 1},  {"line 18 7", 7, 181, 0}};
  for (const auto& c : cases) {
    const auto s = parse(c.line);
    ASSERT_EQ(s.size(), 5u) << c.line;
    EXPECT_EQ(as<step::Move>(s[0]).x, c.x) << c.line;
    EXPECT_EQ(as<step::Move>(s[0]).y, c.y) << c.line;
    EXPECT_EQ(as<step::Button>(s[1]).index, c.button) << c.line;
  }
}

TEST(Script, ClickOnFindsItsTextFirstThenClicksThere) {
  const auto steps = parse("clickon \" AVA \"\n");
  ASSERT_EQ(steps.size(), 6u);
  EXPECT_EQ(as<step::Locate>(steps[0]).text, " AVA ");
  as<step::MoveToLocated>(steps[1]);
  as<step::Button>(steps[2]);
}

TEST(Script, KeysTypingAndTexts) {
  const auto keys = parse("key UP\ndown kp_minus\nup F10\ntype A1 \n");
  EXPECT_EQ(as<step::Key>(keys[0]).code, 0x48);
  EXPECT_TRUE(as<step::Key>(keys[0]).extended);
  EXPECT_EQ(as<step::Key>(keys[4]).code, 0x4A);
  EXPECT_FALSE(as<step::Key>(keys[4]).extended);
  EXPECT_EQ(as<step::Key>(keys[5]).code, 0x44);
  EXPECT_FALSE(as<step::Key>(keys[5]).down);  // a release
  EXPECT_EQ(keys.size(), 6u + 8u);  // "type A1 " trims to "A1": two taps of four steps

  const auto until = parse("until YEAR: 1990\nuntil \"YEAR: 1990\"\nuntil \"A B\" 7\nexpect \"X\"\n");
  EXPECT_EQ(as<step::Until>(until[0]).text, "YEAR:");  // an unquoted text ends before a final number
  EXPECT_EQ(as<step::Until>(until[0]).frames, 1990);
  EXPECT_EQ(as<step::Until>(until[1]).text, "YEAR: 1990");
  EXPECT_EQ(as<step::Until>(until[1]).frames, 100000);
  EXPECT_EQ(as<step::Until>(until[2]).frames, 7);
  EXPECT_EQ(as<step::Expect>(until[3]).text, "X");

  const auto checks = parse("at 108 33 \"CHOOSE TEAM\"\nat 0 199 NO\npixel 319 0 55FFff\n");
  EXPECT_EQ(as<step::ExpectAt>(checks[0]).text, "CHOOSE TEAM");
  EXPECT_EQ(as<step::ExpectAt>(checks[0]).x, 108);
  EXPECT_EQ(as<step::ExpectAt>(checks[0]).y, 33);
  EXPECT_EQ(as<step::ExpectAt>(checks[1]).text, "NO");
  EXPECT_EQ(as<step::Pixel>(checks[2]).x, 319);
  EXPECT_EQ(as<step::Pixel>(checks[2]).colour, 0x55FFFFu);
}

TEST(Script, BadLinesAreRefusedWithTheirLineNumber) {
  const char* bad[] = {"wait", "wait -1", "move 320 0", "click 1", "line 0", "line 19", "button 6",
                       "key NOPE", "type a-b", "screenshot", "expect", "until \"open", "topbar 1", "frobnicate",
                       "at 10 20", "at 320 0 X", "at X Y Z", "pixel 1 2", "pixel 1 2 FFFF", "pixel 1 2 GGGGGG",
                       "pixel 0 200 000000"};
  for (const char* line : bad) {
    std::string error;
    EXPECT_FALSE(host::headless::parse_script(std::string("# ok\n\n") + line + "\n", "s", error)) << line;
    EXPECT_NE(error.find("s:3:"), std::string::npos) << error;
  }
}

}  // namespace

namespace {

TEST(Script, BlocksNestAndEveryOneNeedsItsEnd) {
  const auto steps = parse("repeat 3\n  when X\n    wait 1\n  end\nend\n");
  ASSERT_EQ(steps.size(), 5u);
  EXPECT_EQ(as<step::Repeat>(steps[0]).end, 4u);  // its end
  EXPECT_EQ(as<step::When>(steps[1]).end, 3u);
  EXPECT_EQ(as<step::End>(steps[4]).block, 0u);  // the end's block
  std::string error;
  EXPECT_FALSE(host::headless::parse_script("repeat 2\nwait 1\n", "s", error));
  EXPECT_NE(error.find("s:1:"), std::string::npos) << error;
  EXPECT_FALSE(host::headless::parse_script("wait 1\nend\n", "s", error));
  EXPECT_FALSE(host::headless::parse_script("repeat\nend\n", "s", error));
}

// Counts the frames a script takes on a machine showing nothing: `when` never sees
// its text, `unless` always runs.
uint64_t frames_of(const std::string& text) {
  test::ScriptMachine m(text);
  m.run();
  return m.frames();
}

TEST(Script, RepeatsRunTheirCountAndWhenRunsOnlyOnItsText) {
  EXPECT_EQ(frames_of("wait 2\n"), 3u);  // two frames, then the frame that finds the end
  EXPECT_EQ(frames_of("repeat 3\nwait 2\nend\n"), 7u);
  EXPECT_EQ(frames_of("repeat 2\nrepeat 3\nwait 1\nend\nend\n"), 7u);
  EXPECT_EQ(frames_of("repeat 0\nwait 5\nend\n"), 1u);
  EXPECT_EQ(frames_of("when NOTHING\nwait 5\nend\nwait 1\n"), 2u);
  EXPECT_EQ(frames_of("unless NOTHING\nwait 5\nend\n"), 6u);
}

}  // namespace
