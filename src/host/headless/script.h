#pragma once
// The headless runner's script: each line becomes a few primitive steps.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace host::headless {

struct Step {
  enum class Kind : uint8_t { Frames, Move, Button, Key, Screenshot, Expect, Absent, Until, Repeat, When, End, Locate, MoveToLocated };
  Kind kind;
  int line = 0;        // script line, for messages
  int a = 0, b = 0;    // frames; x, y; button index, down; scan code, down; Repeat count,
                       // When negated; b of Repeat/When: the index of their End, of End: its block
  bool extended = false;
  std::string text;    // file or text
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
