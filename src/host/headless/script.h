#pragma once
// The headless runner's script: each line becomes a few primitive steps.

#include <cstdint>
#include <filesystem>
#include <optional>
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

struct Step {
  using Action = std::variant<step::Frames, step::Move, step::Button, step::Key, step::Screenshot, step::Expect,
                              step::Absent, step::ExpectAt, step::Pixel, step::Until, step::Locate, step::MoveToLocated, step::Repeat, step::When,
                              step::End>;
  int line = 0;  // script line, for messages
  Action action;
};

struct Script {
  std::string name;
  std::vector<Step> steps;
};

// Parses a whole script; on a bad line returns nullopt with `error` naming it.
std::optional<Script> parse_script(const std::string& text, const std::string& name, std::string& error);
std::optional<Script> load_script(const std::filesystem::path& file, std::string& error);

// The set-1 make code of a key name of the script (ESC, F1, A, 7, ...).
struct ScanKey {
  uint8_t code;
  bool extended;
};
std::optional<ScanKey> key_by_name(const std::string& name);

}  // namespace host::headless
