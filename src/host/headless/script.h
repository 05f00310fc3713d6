#pragma once
// The headless runner's script: each line becomes a few primitive steps.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <variant>
#include <vector>

namespace host::headless {

// What one step does; each kind holds only its own values.
namespace step {
struct Frames { int count; };                          // let frames pass
struct Move { int x, y; };                             // the mouse to a game pixel
struct Button { int index; bool down; };               // 0 left, 1 right
struct Key { uint8_t code; bool extended; bool down; };
struct Screenshot { std::string file; };
struct Expect { std::string text; };
struct Absent { std::string text; };
struct ExpectAt { std::string text; int x, y; };     // the first character's top-left pixel
struct Pixel { int x, y; uint32_t colour; };           // 0xRRGGBB
struct Until { std::string text; int frames; };        // at most this many frames
struct Locate { std::string text; };                   // find the text a clickon clicks
struct MoveToLocated {};
struct Repeat { int count; std::size_t end = 0; };     // `end`: the index of its End
struct When { std::string text; bool negated; std::size_t end = 0; };
struct End { std::size_t block = 0; };                 // the index of its Repeat or When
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
  using Action = std::variant<step::Frames, step::Move, step::Button, step::Key, step::Screenshot, step::Expect,
                              step::Absent, step::ExpectAt, step::Pixel, step::Until, step::Locate, step::MoveToLocated, step::Repeat, step::When,
                              step::End>;
  Line line;
  Action action;
};

struct Script {
  std::string name;
  std::vector<Step> steps;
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

}  // namespace host::headless
