// The headless runner's script language.

#include <gtest/gtest.h>

#include <algorithm>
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

using host::headless::Script;
using host::headless::Step;
namespace step = host::headless::step;
namespace part = host::headless::part;

// The step's action as the kind the test expects; fails the test if it is another.
template <typename T>
const T& as(const Step& s) {
  static const T none{};
  const T* action = std::get_if<T>(&s.action);
  EXPECT_TRUE(action) << "step of line " << s.line << " is of another kind";
  return action ? *action : none;
}

// Parses a text that the test takes to be good. The name "s" is what parse_script puts before the
// line number in an error. A text that is refused fails the test and gives an empty script, which
// has no steps to index.
Script parse(const std::string& text) {
  std::string error;
  auto script = host::headless::parse_script(text, "s", error);
  EXPECT_TRUE(script) << error;
  return script ? std::move(*script) : Script{};
}

// What a step plays, part by part: "move 160 55, press 0, frames 2, ...".
std::string parts(const Script& script, const Step& s) {
  // The parts are turned into text so that a whole sequence can be compared with one string, and a
  // failing case prints both sequences in full.
  std::ostringstream out;
  const auto say = [&](const auto& p) {
    using P = std::decay_t<decltype(p)>;
    // The kinds are told apart at compile time, as each has its own fields. The last branch takes
    // whatever kind is left, the move to the place a locate found, so a new kind of part would
    // also print as "move there" until it gets a branch here. Key codes are printed in hex, and
    // the stream is set back to decimal for the frame counts that follow.
    if constexpr (std::is_same_v<P, step::Frames>) out << "frames " << p.count;
    else if constexpr (std::is_same_v<P, step::Move>) out << "move " << p.x << " " << p.y;
    else if constexpr (std::is_same_v<P, part::Button>) out << (p.down ? "press " : "release ") << p.index;
    else if constexpr (std::is_same_v<P, step::Key>) out << (p.down ? "down " : "up ") << (p.extended ? "E0 " : "") << std::hex << std::uppercase << int{p.code} << std::dec;
    else if constexpr (std::is_same_v<P, part::Locate>) out << "locate '" << script.text(p.text) << "'";
    else out << "move there";
  };
  // part_of gives an empty optional past the last part, which ends the loop. A step that plays as
  // it is gives one at once, for i = 0, so its text is empty.
  for (std::size_t i = 0; const auto p = host::headless::part_of(script, s, i); ++i) {
    if (i > 0) out << ", ";
    std::visit(say, *p);
  }
  return out.str();
}

// A tap is a press, two frames, a release and two frames more, so the same key typed twice would
// be seen as two presses. A click puts its move before the tap, and clickon must first locate its
// text to know where to move.
TEST(Script, ClicksKeysAndTypingAreOneStepEachThatPlaysInParts) {
  // Each line is parsed as a script of its own. In the typing cases a space between letters is a
  // key (39), while one at the end of the line is dropped: "type A1 " taps two keys, "type b a"
  // three.
  struct Case {
    const char* line;
    const char* parts;
  } cases[] = {
      {"line 4", "move 160 55, press 0, frames 2, release 0, frames 2"},  // y = 19 + 9 x 4
      {"line 18 7", "move 7 181, press 0, frames 2, release 0, frames 2"},
      {"button 1", "move 32 17, press 0, frames 2, release 0, frames 2"},
      {"button 5", "move 280 17, press 0, frames 2, release 0, frames 2"},
      {"topbar", "move 160 5, press 0, frames 2, release 0, frames 2"},
      {"click 3 4", "move 3 4, press 0, frames 2, release 0, frames 2"},
      {"rclick 3 4", "move 3 4, press 1, frames 2, release 1, frames 2"},
      {"clickon \" AVA \"", "locate ' AVA ', move there, press 0, frames 2, release 0, frames 2"},
      {"key UP", "down E0 48, frames 2, up E0 48, frames 2"},
      {"key f10", "down 44, frames 2, up 44, frames 2"},
      {"type A1 ", "down 1E, frames 2, up 1E, frames 2, down 2, frames 2, up 2, frames 2"},  // trimmed
      {"type b a", "down 30, frames 2, up 30, frames 2, down 39, frames 2, up 39, frames 2, down 1E, frames 2, up 1E, frames 2"},
      // steps that play as they are
      {"down kp_minus", ""}, {"wait 2", ""}, {"move 1 2", ""}, {"expect X", ""},
  };
  for (const auto& c : cases) {
    const Script script = parse(c.line);
    ASSERT_EQ(script.steps.size(), 1u) << c.line;
    EXPECT_EQ(parts(script, script.steps[0]), c.parts) << c.line;
  }
  // The keypad's minus and F10 are plain codes, unlike UP above, which carries the E0 prefix. That
  // prefix is kept apart from the code, in `extended`.
  const Script keys = parse("down kp_minus\nup F10\n");
  EXPECT_EQ(as<step::Key>(keys.steps[0]).code, 0x4A);
  EXPECT_FALSE(as<step::Key>(keys.steps[0]).extended);
  EXPECT_TRUE(as<step::Key>(keys.steps[0]).down);
  EXPECT_EQ(as<step::Key>(keys.steps[1]).code, 0x44);
  EXPECT_FALSE(as<step::Key>(keys.steps[1]).down);  // a release
}

// Compares how long the scripts take on a running machine, where the test before looked at the
// parts without playing them.
TEST(Script, StepsParsedInPartsPlayAsTheSeparateStepsWould) {
  // A machine showing nothing: a clickon would fail, so it is left out here.
  const auto frames_of = [](const std::string& text) {
    // A fresh machine for each text, so the frame counts start from the same point and can be
    // compared.
    test::ScriptMachine m(text);
    EXPECT_EQ(m.run(), 0) << m.messages();
    return m.frames();
  };
  EXPECT_EQ(frames_of("type AB 1\n"), frames_of("key A\nkey B\nkey SPACE\nkey 1\n"));
  EXPECT_EQ(frames_of("type AB 1\n"), 17u);  // four taps of four frames, then the frame that finds the end
  // Two clicks of four frames each, and the frame that finds the end: 2 x 4 + 1 = 9. Moving the
  // mouse and pressing take no frame of their own.
  EXPECT_EQ(frames_of("click 1 2\nline 3\n"), 9u);
}

// The steps hold a reference into the script's one string of texts, so a step's text can be read
// only through the script it came from.
TEST(Script, TextsAreKeptOnceInTheScriptAndNamedByTheirSteps) {
  const Script until = parse("until YEAR: 1990\nuntil \"YEAR: 1990\"\nuntil \"A B\" 7\nexpect \"X\"\n");
  EXPECT_EQ(until.text(as<step::Until>(until.steps[0]).text), "YEAR:");  // an unquoted text ends before a final number
  EXPECT_EQ(as<step::Until>(until.steps[0]).frames, 1990);
  EXPECT_EQ(until.text(as<step::Until>(until.steps[1]).text), "YEAR: 1990");
  // With the number inside the quotes it belongs to the text, and the step gets the default limit
  // of 100000 frames.
  EXPECT_EQ(as<step::Until>(until.steps[1]).frames, 100000);
  EXPECT_EQ(as<step::Until>(until.steps[2]).frames, 7);
  EXPECT_EQ(until.text(as<step::Expect>(until.steps[3]).text), "X");
  // The four texts stand one after another in the order of their lines, with nothing between them:
  // "YEAR:", "YEAR: 1990", "A B", "X". The steps must therefore know where their text starts and
  // how long it is.
  EXPECT_EQ(until.texts, "YEAR:YEAR: 1990A BX");

  // The checks at the edges of the picture, row 199 and column 319, are still accepted. The colour
  // may mix upper and lower case, and the file name may hold a space without quotes.
  const Script checks = parse("at 108 33 \"CHOOSE TEAM\"\nat 0 199 NO\npixel 319 0 55FFff\nscreenshot a b.png\n");
  EXPECT_EQ(checks.text(as<step::ExpectAt>(checks.steps[0]).text), "CHOOSE TEAM");
  EXPECT_EQ(as<step::ExpectAt>(checks.steps[0]).x, 108);
  EXPECT_EQ(as<step::ExpectAt>(checks.steps[0]).y, 33);
  EXPECT_EQ(checks.text(as<step::ExpectAt>(checks.steps[1]).text), "NO");
  EXPECT_EQ(as<step::Pixel>(checks.steps[2]).x, 319);
  EXPECT_EQ(as<step::Pixel>(checks.steps[2]).colour, 0x55FFFFu);
  EXPECT_EQ(checks.text(as<step::Screenshot>(checks.steps[3]).file), "a b.png");
}

// At most this many bytes of steps, texts and included files for each byte of script.
constexpr double kBytesAByte = 6;

// The runner's memory follows the script's size: whatever its lines, a script takes a
// few bytes of steps for each of its bytes (a long `type` once took hundreds).
TEST(Script, AScriptsStepsTakeAFewBytesForEachOfItsBytes) {
  // One line for each shape of step, most of them as short as they can be, since a short line
  // leaves its step the fewest bytes. "up A" with its newline is 5 bytes, so at 6 bytes a byte its
  // step may take 30. The long `type` tests the other end: 2000 keys in a single step.
  const std::string lines[] = {"up A", "key A", "wait 1", "topbar", "click 1 1", "line 3", "clickon X", "expect X",
                               "absent X", "when X\nend", "repeat 1\nend", "until X 5", "at 1 1 X", "pixel 1 1 000000",
                               "screenshot x", "type A", "type " + std::string(2000, 'A')};
  for (const std::string& line : lines) {
    SCOPED_TRACE(line);
    // The line is repeated up to at least 64 KiB, so that any fixed cost of a script hardly counts
    // against the cost of its steps.
    std::string text;
    while (text.size() < (64u << 10)) text += line + "\n";
    const Script script = parse(text);
    // Holds for the blocks too: "when X" and its "end" are two lines and two steps.
    EXPECT_EQ(script.steps.size(), static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));  // one a line
    EXPECT_LE(static_cast<double>(script.bytes()), kBytesAByte * static_cast<double>(text.size()));
  }
}

// The cases sit just outside what is accepted: x = 320 and y = 200 are one past the picture, text
// lines run from 1 to 18 and buttons from 1 to 5. Others lack an argument, have one too many, or
// have one that cannot be read.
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
    // The bad line is put third, after a comment and an empty line. Neither makes a step, but both
    // must be counted for the error to say "s:3:".
    EXPECT_FALSE(host::headless::parse_script(std::string("# ok\n\n") + line + "\n", "s", error)) << line;
    EXPECT_NE(error.find("s:3:"), std::string::npos) << error;
  }
}

}  // namespace

namespace {

// A block's first step and its end name each other by their index in the script's steps, not by
// line.
TEST(Script, BlocksNestAndEveryOneNeedsItsEnd) {
  const auto steps = parse("repeat 3\n  when X\n    wait 1\n  end\nend\n").steps;
  // The steps are 0 repeat, 1 when, 2 wait, 3 end, 4 end. The inner end closes the block opened
  // last, so `when` gets 3 and `repeat` gets 4.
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
  // The result of the run is not looked at: a script that failed would show only as a wrong number
  // of frames.
  test::ScriptMachine m(text);
  m.run();
  return m.frames();
}

TEST(Script, RepeatsRunTheirCountAndWhenRunsOnlyOnItsText) {
  EXPECT_EQ(frames_of("wait 2\n"), 3u);  // two frames, then the frame that finds the end
  // 3 rounds of 2 frames, and the frame that finds the end: 7. The nested repeats below come to 2
  // x 3 x 1 + 1, also 7, so `repeat` and `end` cost no frames.
  EXPECT_EQ(frames_of("repeat 3\nwait 2\nend\n"), 7u);
  EXPECT_EQ(frames_of("repeat 2\nrepeat 3\nwait 1\nend\nend\n"), 7u);
  // A count of 0 skips the body altogether, so only the frame that finds the end is left. A `when`
  // that does not see its text skips its body in the same way.
  EXPECT_EQ(frames_of("repeat 0\nwait 5\nend\n"), 1u);
  EXPECT_EQ(frames_of("when NOTHING\nwait 5\nend\nwait 1\n"), 2u);
  EXPECT_EQ(frames_of("unless NOTHING\nwait 5\nend\n"), 6u);
}

TEST(Script, ASignalEndsTheRunBetweenStepsAlsoWhereNoFramePasses) {
  // The signal comes after the first retrace and one step of a loop that lets no frame pass.
  int asked = 0;
  // The last argument is asked for a pending signal and answers 0 for none. It says 15 the third
  // time, while the loop has hundreds of rounds to go and lets no frame pass. If the machine asked
  // only once a frame, it would run the loop to its end first.
  test::ScriptMachine m("repeat 1000\nabsent NOTHING\nend\nwait 1\n", pc::Adapter::Ega, "s",
                        [&asked] { return ++asked == 3 ? 15 : 0; });
  // A run ended by a signal returns 128 plus its number, here 143, as shells report it.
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
  // The search goes on behind the folder just put in, so an "@" in the folder's own path is not
  // replaced again, which would never end.
  std::string at(std::string text) const {
    for (auto i = text.find('@'); i != std::string::npos; i = text.find('@', i + folder_.size())) {
      text.replace(i, 1, folder_);
    }
    return text;
  }
  // Missing folders are made on the way, the test's own folder too, which some tests remove to
  // start afresh. The file is written in binary to keep its line ends and size as given, and it is
  // closed by the end of the statement, before anything loads it.
  void put(const std::string& name, const std::string& text) const {
    const auto path = temp_.path() / name;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }
  std::optional<host::headless::Script> load(const std::string& name, std::string& error) const {
    return host::headless::load_script(temp_.path() / name, error);
  }
  // For files that are meant to load. Tests that expect a refusal call load and look at the error
  // themselves.
  Script script_of(const std::string& name) const {
    std::string error;
    auto script = load(name, error);
    EXPECT_TRUE(script) << error;
    return script ? std::move(*script) : Script{};
  }

  // The folder must be declared before its path: members are initialised in this order, and
  // folder_ is read from temp_.
  test::TempFolder temp_{"gaffer-script"};
  const std::string folder_ = temp_.path().string();
};

TEST_F(ScriptIncludes, AFilesLinesStandInPlaceOfTheIncludeAndItsStepsNameBothLines) {
  put("main.script", "wait 1\ninclude blocks/two.block\nwait 3\ninclude \"blocks/two.block\"\n");
  put("blocks/two.block", "# two frames\nwait 2\n");
  const Script script = script_of("main.script");
  const auto& steps = script.steps;
  ASSERT_EQ(steps.size(), 4u);
  EXPECT_EQ(as<step::Frames>(steps[0]).count, 1);
  EXPECT_EQ(as<step::Frames>(steps[1]).count, 2);
  EXPECT_EQ(as<step::Frames>(steps[2]).count, 3);
  EXPECT_EQ(as<step::Frames>(steps[3]).count, 2);  // the same file again is no cycle
  // A step of the script itself has its line number and an empty second part. For a step from an
  // include, the number is that of the include line in the script, and the second part names the
  // file and the line in it.
  EXPECT_EQ(script.line_of(steps[0]), (Line{1, ""}));
  EXPECT_EQ(script.line_of(steps[1]), (Line{2, at("@/blocks/two.block:2")}));
  EXPECT_EQ(script.line_of(steps[2]), (Line{3, ""}));
  EXPECT_EQ(script.line_of(steps[3]), (Line{4, at("@/blocks/two.block:2")}));
  // As a failure names it, after the script's name.
  std::ostringstream said;
  said << script.line_of(steps[1]);
  EXPECT_EQ(said.str(), at("2: @/blocks/two.block:2"));
}

TEST_F(ScriptIncludes, AFileIsFoundFromTheFolderOfTheFileThatIncludesIt) {
  // There are two files named b.block, one waiting 7 frames and one waiting 1, so the count tells
  // which of them was read.
  put("main.script", "include sub/a.block\ninclude \"" + folder_ + "/b.block\"\n");
  put("sub/a.block", "\ninclude b.block\n");
  put("sub/b.block", "wait 7\n");
  put("b.block", "wait 1\n");
  const Script script = script_of("main.script");
  const auto& steps = script.steps;
  ASSERT_EQ(steps.size(), 2u);
  EXPECT_EQ(as<step::Frames>(steps[0]).count, 7);  // sub/b.block, beside sub/a.block
  EXPECT_EQ(script.line_of(steps[0]), (Line{1, at("@/sub/a.block:2: @/sub/b.block:1")}));
  EXPECT_EQ(as<step::Frames>(steps[1]).count, 1);  // a whole path
  // A script given as text finds its includes from the folder of its name.
  std::string error;
  // No file text.script is ever written: the name given with the text serves only to say which
  // folder its includes start from.
  const auto text = host::headless::parse_script("include a.block\n", folder_ + "/sub/text.script", error);
  ASSERT_TRUE(text) << error;
  ASSERT_EQ(text->steps.size(), 1u);
  EXPECT_EQ(as<step::Frames>(text->steps[0]).count, 7);
}

TEST_F(ScriptIncludes, BlocksOfAnIncludedFileNestInTheScriptsAndRunThere) {
  put("main.script", "repeat 3\ninclude body.block\nend\n");
  put("body.block", "when X\nend\nwait 2\n");
  const auto steps = script_of("main.script").steps;
  // The include leaves no step of its own: 0 repeat, 1 when, 2 end, 3 wait, 4 end. The indexes
  // count through the whole script, so those of the included block are moved on by the repeat
  // before it.
  ASSERT_EQ(steps.size(), 5u);
  EXPECT_EQ(as<step::Repeat>(steps[0]).end, 4u);
  EXPECT_EQ(as<step::When>(steps[1]).end, 2u);
  EXPECT_EQ(as<step::End>(steps[4]).block, 0u);
  test::ScriptMachine m("repeat 3\ninclude body.block\nend\n", pc::Adapter::Ega, folder_ + "/main.script");
  EXPECT_EQ(m.run(), 0) << m.messages();
  // The `when` skips its empty body, so each round is 2 frames: 3 x 2 + 1 = 7.
  EXPECT_EQ(m.frames(), 7u);  // as if the block's lines stood in the repeat
}

TEST_F(ScriptIncludes, AFailedCheckInAnIncludedFileNamesTheIncludeAndTheFilesLine) {
  put("checks.block", "wait 1\nexpect NOTHING\n");
  test::ScriptMachine m("wait 1\ninclude checks.block\n", pc::Adapter::Ega, folder_ + "/main.script");
  // A failed check ends the run with 1, unlike a signal, which gives 128 and more.
  EXPECT_EQ(m.run(), 1);
  EXPECT_EQ(m.messages(), at("@/main.script:2: @/checks.block:2: expected \"NOTHING\" on the screen\n"));
}

// Trouble with the include itself, such as a missing file, is reported at the include line.
// Trouble inside the file is reported at the file's own line, followed by the includes that led
// there, the nearest first. A cycle is found even when the path is spelled another way, as
// ./a.block is. A block must end in the file that opened it: neither a later `end` in the script
// nor one in the include can close the other's.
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
    // Files left from the case before could satisfy an include that is meant to fail, so each case
    // starts with an empty folder.
    std::filesystem::remove_all(temp_.path());
    for (const auto& [name, text] : c.files) put(name, text);
    std::string error;
    EXPECT_FALSE(load("main.script", error));
    EXPECT_EQ(error, at(c.error));
  }
}

// Keeping the path in each step would break the limit: the folders alone are 408 characters, which
// for 20000 steps is over 8 million bytes. The limit comes to about 3.2 million, 6 x (437560 for
// the script + 20 x 5000 for the block).
TEST_F(ScriptIncludes, StepsOfAnIncludedFileTakeNoMoreForItsLongName) {
  // A file deep in folders of long names, included many times, and an empty one more.
  const std::string folder = "blocks/" + std::string(200, 'f') + "/" + std::string(200, 'g');
  std::string block;
  for (int i = 0; i < 1000; ++i) block += "up A\n";
  put(folder + "/keys.block", block);
  put(folder + "/empty.block", "");
  std::string main;
  for (int i = 0; i < 20; ++i) main += "include " + folder + "/keys.block\n";
  for (int i = 0; i < 1000; ++i) main += "include " + folder + "/empty.block\n";
  put("main.script", main);
  const Script script = script_of("main.script");
  ASSERT_EQ(script.steps.size(), 20u * 1000u);
  EXPECT_LE(static_cast<double>(script.bytes()), kBytesAByte * static_cast<double>(main.size() + 20 * block.size()));
  // The last step comes from the twentieth include. The thousand includes of the empty file after
  // it add no steps, but they must not upset the lines of those before.
  EXPECT_EQ(script.line_of(script.steps.back()), (Line{20, at("@/" + folder + "/keys.block:1000")}));
}

TEST_F(ScriptIncludes, IncludesNestEightDeepAndNoDeeper) {
  // main.script includes 1.block, which includes 2.block, ... up to `deepest`.
  const auto chain = [&](int deepest) {
    std::filesystem::remove_all(temp_.path());
    put("main.script", "include 1.block\n");
    // Each file but the last includes the next one. For chain(8) these are 1.block to 7.block, and
    // 8.block holds the wait.
    for (int n = 1; n < deepest; ++n) put(std::to_string(n) + ".block", "include " + std::to_string(n + 1) + ".block\n");
    put(std::to_string(deepest) + ".block", "wait 1\n");
    std::string error;
    // What load returns is not needed: the error stays empty when the script is accepted.
    load("main.script", error);
    return error;
  };
  EXPECT_EQ(chain(8), "");
  std::string from;
  // The ninth include is refused in 8.block, before 9.block is read, so the list of includes runs
  // from 7.block back to 1.block and then the script.
  for (int n = 7; n >= 1; --n) from += "@/" + std::to_string(n) + ".block:1, ";
  EXPECT_EQ(chain(9), at("@/8.block:1: includes nest deeper than 8: include 9.block (included from " + from + "@/main.script:1)"));
}

TEST_F(ScriptIncludes, AnIncludedFileAndAllTheFilesTogetherAreBoundTo8MiB) {
  put("main.script", "include big.block\n");
  put("big.block", "");
  // One byte over the limit, 8388609 in all, set by resizing the file rather than writing its
  // contents.
  std::filesystem::resize_file(temp_.path() / "big.block", (8u << 20) + 1);
  std::string error;
  EXPECT_FALSE(load("main.script", error));
  EXPECT_EQ(error, at("@/main.script:1: script @/big.block is larger than 8 MiB: include big.block"));

  // Two files of 5 MiB each, the second one too many; each alone would do.
  put("main.script", "include a.block\ninclude b.block\n");
  // (Appended, not "#" + std::string: GCC 12 at -O3 warns falsely on that, -Wrestrict.)
  const std::string five_mib = std::string("#").append(5u << 20, 'x').append("\n");
  // Each file is one long comment line of 5242882 bytes, so it parses without making a step and
  // only its size can be refused. Together they are 10485764 bytes, over the 8388608 allowed, and
  // the error falls on the second include.
  put("a.block", five_mib);
  put("b.block", five_mib);
  EXPECT_FALSE(load("main.script", error));
  EXPECT_EQ(error, at("@/main.script:2: the script and its includes are larger than 8 MiB: include b.block"));
  // The same b.block now loads, which shows that it was refused for the sum and not for its own
  // size or contents.
  put("main.script", "include b.block\n");
  EXPECT_TRUE(load("main.script", error)) << error;
}

}  // namespace
