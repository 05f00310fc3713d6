// The headless runner's script language.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "host/headless/script.h"
#include "support/script_machine.h"
#include "support/temp_folder.h"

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
                       "pixel 0 200 000000",
                       // an empty text
                       "until \"\"", "until \"\" 5", "expect \"\"", "absent \"\"", "at 1 2 \"\"", "clickon \"\"",
                       "when \"\"", "unless \"\""};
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

TEST(Script, ASignalEndsTheRunBetweenStepsAlsoWhereNoFramePasses) {
  // The signal comes after the first retrace and one step of a loop that lets no frame pass.
  int asked = 0;
  test::ScriptMachine m("repeat 1000\nabsent NOTHING\nend\nwait 1\n", pc::Adapter::Ega, "s",
                        [&asked] { return ++asked == 3 ? 15 : 0; });
  EXPECT_EQ(m.run(), 128 + 15);
  EXPECT_EQ(m.frames(), 1u);  // ended inside the loop, in its first frame
  EXPECT_EQ(asked, 3);
}

}  // namespace

// Included files.
namespace {

using host::headless::Line;

// Script files in a folder of their own; "@" in a text stands for the folder.
class ScriptIncludes : public ::testing::Test {
 protected:
  std::string at(std::string text) const {
    for (auto i = text.find('@'); i != std::string::npos; i = text.find('@', i + folder_.size())) {
      text.replace(i, 1, folder_);
    }
    return text;
  }
  void put(const std::string& name, const std::string& text) const {
    const auto path = temp_.path() / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  std::optional<host::headless::Script> load(const std::string& name, std::string& error) const {
    return host::headless::load_script(temp_.path() / name, error);
  }
  std::vector<Step> steps_of(const std::string& name) const {
    std::string error;
    const auto script = load(name, error);
    EXPECT_TRUE(script) << error;
    return script ? script->steps : std::vector<Step>{};
  }

  test::TempFolder temp_{"gaffer-script"};
  const std::string folder_ = temp_.path().string();
};

TEST_F(ScriptIncludes, AFilesLinesStandInPlaceOfTheIncludeAndItsStepsNameBothLines) {
  put("main.script", "wait 1\ninclude blocks/two.block\nwait 3\ninclude \"blocks/two.block\"\n");
  put("blocks/two.block", "# two frames\nwait 2\n");
  const auto steps = steps_of("main.script");
  ASSERT_EQ(steps.size(), 4u);
  EXPECT_EQ(as<step::Frames>(steps[0]).count, 1);
  EXPECT_EQ(as<step::Frames>(steps[1]).count, 2);
  EXPECT_EQ(as<step::Frames>(steps[2]).count, 3);
  EXPECT_EQ(as<step::Frames>(steps[3]).count, 2);  // the same file again is no cycle
  EXPECT_EQ(steps[0].line, (Line{1, ""}));
  EXPECT_EQ(steps[1].line, (Line{2, at("@/blocks/two.block:2")}));
  EXPECT_EQ(steps[2].line, (Line{3, ""}));
  EXPECT_EQ(steps[3].line, (Line{4, at("@/blocks/two.block:2")}));
  // As a failure names it, after the script's name.
  std::ostringstream said;
  said << steps[1].line;
  EXPECT_EQ(said.str(), at("2: @/blocks/two.block:2"));
}

TEST_F(ScriptIncludes, AFileIsFoundFromTheFolderOfTheFileThatIncludesIt) {
  put("main.script", "include sub/a.block\ninclude \"" + folder_ + "/b.block\"\n");
  put("sub/a.block", "\ninclude b.block\n");
  put("sub/b.block", "wait 7\n");
  put("b.block", "wait 1\n");
  const auto steps = steps_of("main.script");
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(as<step::Frames>(steps[0]).count, 7);  // sub/b.block, beside sub/a.block
  EXPECT_EQ(steps[0].line, (Line{1, at("@/sub/a.block:2: @/sub/b.block:1")}));
  EXPECT_EQ(as<step::Frames>(steps[1]).count, 1);  // a whole path
  // A script given as text finds its includes from the folder of its name.
  std::string error;
  const auto script = host::headless::parse_script("include a.block\n", folder_ + "/sub/text.script", error);
  ASSERT_TRUE(script) << error;
  ASSERT_EQ(script->steps.size(), 1u);
  EXPECT_EQ(as<step::Frames>(script->steps[0]).count, 7);
}

TEST_F(ScriptIncludes, BlocksOfAnIncludedFileNestInTheScriptsAndRunThere) {
  put("main.script", "repeat 3\ninclude body.block\nend\n");
  put("body.block", "when X\nend\nwait 2\n");
  const auto steps = steps_of("main.script");
  ASSERT_EQ(steps.size(), 5u);
  EXPECT_EQ(as<step::Repeat>(steps[0]).end, 4u);
  EXPECT_EQ(as<step::When>(steps[1]).end, 2u);
  EXPECT_EQ(as<step::End>(steps[4]).block, 0u);
  test::ScriptMachine m("repeat 3\ninclude body.block\nend\n", pc::Adapter::Ega, folder_ + "/main.script");
  EXPECT_EQ(m.run(), 0) << m.messages();
  EXPECT_EQ(m.frames(), 7u);  // as if the block's lines stood in the repeat
}

TEST_F(ScriptIncludes, AFailedCheckInAnIncludedFileNamesTheIncludeAndTheFilesLine) {
  put("checks.block", "wait 1\nexpect NOTHING\n");
  test::ScriptMachine m("wait 1\ninclude checks.block\n", pc::Adapter::Ega, folder_ + "/main.script");
  EXPECT_EQ(m.run(), 1);
  EXPECT_EQ(m.messages(), at("@/main.script:2: @/checks.block:2: expected \"NOTHING\" on the screen\n"));
}

TEST_F(ScriptIncludes, BadIncludesAreRefusedNamingTheFileAndLineAndWhereItWasIncluded) {
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, std::string>> files;  // main.script first
    std::string error;
  } cases[] = {
      {"no such file", {{"main.script", "wait 1\ninclude none.block\n"}},
       "@/main.script:2: cannot read script @/none.block: include none.block"},
      {"no file named", {{"main.script", "include\n"}}, "@/main.script:1: include needs a file: include"},
      {"a folder", {{"main.script", "include sub\n"}, {"sub/x", ""}}, "@/main.script:1: script @/sub is not a regular file: include sub"},
      {"a bad line", {{"main.script", "# x\ninclude a.block\n"}, {"a.block", "wait 1\nfrobnicate\n"}},
       "@/a.block:2: unknown command: frobnicate (included from @/main.script:2)"},
      {"a bad line two deep", {{"main.script", "include a.block\n"}, {"a.block", "include b.block\n"}, {"b.block", "wait x\n"}},
       "@/b.block:1: wait takes a frame count: wait x (included from @/a.block:1, @/main.script:1)"},
      {"the script itself", {{"main.script", "include main.script\n"}},
       "@/main.script:1: an include cycle: @/main.script is being read already: include main.script"},
      {"a cycle", {{"main.script", "include a.block\n"}, {"a.block", "include b.block\n"}, {"b.block", "include ./a.block\n"}},
       "@/b.block:1: an include cycle: @/a.block is being read already: include ./a.block (included from @/a.block:1, @/main.script:1)"},
      {"an unended block", {{"main.script", "include a.block\nend\n"}, {"a.block", "wait 1\nrepeat 2\n"}},
       "@/a.block:2: repeat or when without end (included from @/main.script:1)"},
      {"the end of the script's block", {{"main.script", "repeat 2\ninclude a.block\n"}, {"a.block", "end\n"}},
       "@/a.block:1: end without repeat or when: end (included from @/main.script:2)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(temp_.path());
    for (const auto& [name, text] : c.files) put(name, text);
    std::string error;
    EXPECT_FALSE(load("main.script", error));
    EXPECT_EQ(error, at(c.error));
  }
}

TEST_F(ScriptIncludes, IncludesNestEightDeepAndNoDeeper) {
  // main.script includes 1.block, which includes 2.block, ... up to `deepest`.
  const auto chain = [&](int deepest) {
    std::filesystem::remove_all(temp_.path());
    put("main.script", "include 1.block\n");
    for (int n = 1; n < deepest; ++n) put(std::to_string(n) + ".block", "include " + std::to_string(n + 1) + ".block\n");
    put(std::to_string(deepest) + ".block", "wait 1\n");
    std::string error;
    load("main.script", error);
    return error;
  };
  EXPECT_EQ(chain(8), "");
  std::string from;
  for (int n = 7; n >= 1; --n) from += "@/" + std::to_string(n) + ".block:1, ";
  EXPECT_EQ(chain(9), at("@/8.block:1: includes nest deeper than 8: include 9.block (included from " + from + "@/main.script:1)"));
}

TEST_F(ScriptIncludes, AnIncludedFileAndAllTheFilesTogetherAreBoundTo8MiB) {
  put("main.script", "include big.block\n");
  put("big.block", "");
  std::filesystem::resize_file(temp_.path() / "big.block", (8u << 20) + 1);
  std::string error;
  EXPECT_FALSE(load("main.script", error));
  EXPECT_EQ(error, at("@/main.script:1: script @/big.block is larger than 8 MiB: include big.block"));

  // Two files of 5 MiB each, the second one too many; each alone would do.
  put("main.script", "include a.block\ninclude b.block\n");
  put("a.block", "#" + std::string(5u << 20, 'x') + "\n");
  put("b.block", "#" + std::string(5u << 20, 'x') + "\n");
  EXPECT_FALSE(load("main.script", error));
  EXPECT_EQ(error, at("@/main.script:2: the script and its includes are larger than 8 MiB: include b.block"));
  put("main.script", "include b.block\n");
  EXPECT_TRUE(load("main.script", error)) << error;
}

}  // namespace
