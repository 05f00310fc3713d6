#pragma once
// The headless runner's script: each line becomes one step of a few bytes, which the
// runner plays part by part (a click is a move, a press, frames, a release, frames).

#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace host::headless {

// A text of the script (what a step looks for, types or writes to): its place in
// Script::texts, so that a step stays small whatever its line.
struct Text {
  uint32_t offset = 0;
  uint32_t size = 0;
};

// What one step does; each kind holds only its own values.
namespace step {
struct Frames { int count; };                          // let frames pass
struct Move { int x, y; };                             // the mouse to a game pixel
struct Click { int x, y, button; };                    // 0 left, 1 right
struct Key { uint8_t code; bool extended; bool down; };
struct Tap { uint8_t code; bool extended; };           // a key pressed and released
struct Type { Text text; };                            // a tap for each character
struct ClickOn { Text text; };                         // where the text is first shown
struct Screenshot { Text file; };
struct Expect { Text text; };
struct Absent { Text text; };
struct ExpectAt { Text text; int x, y; };              // the first character's top-left pixel
struct Pixel { int x, y; uint32_t colour; };           // 0xRRGGBB
struct Until { Text text; int frames; };               // at most this many frames
struct Repeat { int count; uint32_t end = 0; };        // `end`: the index of its End
struct When { Text text; bool negated; uint32_t end = 0; };
struct End { uint32_t block = 0; };                    // the index of its Repeat or When
}  // namespace step

// Where a step comes from, for messages: its line of the script and, for a step that
// an `include` brought in, the included file and its line after it, as "4: FILE:7"
// (and "4: FILE:7: OTHER:2" for a file that FILE includes).
struct Line {
  int number = 0;
  std::string included;  // empty for the script's own lines
  bool operator==(const Line&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Line& line);

struct Step {
  using Action = std::variant<step::Frames, step::Move, step::Click, step::Key, step::Tap, step::Type, step::ClickOn,
                              step::Screenshot, step::Expect, step::Absent, step::ExpectAt, step::Pixel, step::Until,
                              step::Repeat, step::When, step::End>;
  int line = 0;       // in its own file
  uint32_t file = 0;  // its file: an index into Script::files, 0 for the script itself
  Action action;
};

// A file that an include brought in, once for each include of it.
struct IncludedFile {
  uint32_t from = 0;  // the file that includes it
  int line = 0;       // the include's line there
  Text name;          // as the include names it, from the folder of the file `from`
};

struct Script {
  std::string name;
  std::deque<Step> steps;           // grows without copying the steps it holds
  std::string texts;                // the steps' texts, one after another
  std::vector<IncludedFile> files;  // [0] stands for the script itself

  std::string_view text(Text t) const { return std::string_view(texts).substr(t.offset, t.size); }
  // The path of file `index` as messages name it.
  std::string file_name(uint32_t index) const;
  Line line_of(const Step& step) const;
  // The bytes the steps and what they refer to fill.
  std::size_t bytes() const;
};

// Parses a whole script; on a bad line returns nullopt with `error` naming it. The
// files it includes are read from the folder of `name`, the path of the script.
std::optional<Script> parse_script(const std::string& text, const std::string& name, std::string& error);
std::optional<Script> load_script(const std::filesystem::path& file, std::string& error);

// The set-1 make code of a key name of the script (ESC, F1, A, 7, ...).
struct ScanKey {
  uint8_t code;
  bool extended;
};
std::optional<ScanKey> key_by_name(const std::string& name);

// What a step that takes several frames plays, part after part.
namespace part {
struct Button { int index; bool down; };
struct Locate { Text text; };  // find the text a clickon clicks
struct MoveToLocated {};
}  // namespace part
using Part = std::variant<step::Frames, step::Move, part::Button, step::Key, part::Locate, part::MoveToLocated>;
// Part `index` of a click, a clickon, a key or a type step; nullopt past its last
// part and for a step of any other kind, which plays as it is.
std::optional<Part> part_of(const Script& script, const Step& step, std::size_t index);

}  // namespace host::headless
