#include "host/web_input/key_codes.h"

#include <cstdint>
#include <string>

namespace host::web_input {

namespace {

struct Named {
  std::string_view code;
  uint8_t usage;
};

// The keys whose names are not a run of letters, digits or F-numbers.
// clang-format off
constexpr Named kNamed[] = {
    {"Enter", 0x28}, {"Escape", 0x29}, {"Backspace", 0x2A}, {"Tab", 0x2B}, {"Space", 0x2C},
    {"Minus", 0x2D}, {"Equal", 0x2E}, {"BracketLeft", 0x2F}, {"BracketRight", 0x30},
    {"Backslash", 0x31}, {"IntlHash", 0x32}, {"Semicolon", 0x33}, {"Quote", 0x34},
    {"Backquote", 0x35}, {"Comma", 0x36}, {"Period", 0x37}, {"Slash", 0x38}, {"CapsLock", 0x39},
    {"PrintScreen", 0x46}, {"ScrollLock", 0x47}, {"Pause", 0x48},
    {"Insert", 0x49}, {"Home", 0x4A}, {"PageUp", 0x4B}, {"Delete", 0x4C}, {"End", 0x4D},
    {"PageDown", 0x4E}, {"ArrowRight", 0x4F}, {"ArrowLeft", 0x50}, {"ArrowDown", 0x51},
    {"ArrowUp", 0x52}, {"NumLock", 0x53}, {"NumpadDivide", 0x54}, {"NumpadMultiply", 0x55},
    {"NumpadSubtract", 0x56}, {"NumpadAdd", 0x57}, {"NumpadEnter", 0x58},
    {"NumpadDecimal", 0x63}, {"IntlBackslash", 0x64}, {"ContextMenu", 0x65},
    {"ControlLeft", 0xE0}, {"ShiftLeft", 0xE1}, {"AltLeft", 0xE2}, {"MetaLeft", 0xE3},
    {"ControlRight", 0xE4}, {"ShiftRight", 0xE5}, {"AltRight", 0xE6}, {"MetaRight", 0xE7},
    // Older browsers' names for the Windows keys.
    {"OSLeft", 0xE3}, {"OSRight", 0xE7},
};
// clang-format on

// "<prefix>N" for N in [first, last], as a usage counted from `base`.
std::optional<int> numbered(std::string_view code, std::string_view prefix, int first, int last) {
  if (!code.starts_with(prefix)) return std::nullopt;
  const std::string_view digits = code.substr(prefix.size());
  if (digits.empty() || digits.size() > 2 || (digits.size() == 2 && digits[0] == '0')) return std::nullopt;
  int n = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  if (n < first || n > last) return std::nullopt;
  return n;
}

// "<prefix>N", the name of the key numbered N.
std::string numbered_name(std::string_view prefix, int n) {
  std::string name(prefix);
  name += std::to_string(n);
  return name;
}

}  // namespace

std::optional<int> usb_usage(std::string_view code) {
  // KeyA-KeyZ are usages 04h-1Dh.
  if (code.size() == 4 && code.starts_with("Key") && code[3] >= 'A' && code[3] <= 'Z') return 0x04 + (code[3] - 'A');
  // Digit1-Digit9 then Digit0 are 1Eh-27h, as the top row runs.
  if (const auto n = numbered(code, "Digit", 0, 9)) return *n == 0 ? 0x27 : 0x1E + *n - 1;
  // F1-F12 are 3Ah-45h.
  if (const auto n = numbered(code, "F", 1, 12)) return 0x3A + *n - 1;
  // Numpad1-Numpad9 then Numpad0 are 59h-62h.
  if (const auto n = numbered(code, "Numpad", 0, 9)) return *n == 0 ? 0x62 : 0x59 + *n - 1;
  for (const Named& k : kNamed) {
    if (k.code == code) return k.usage;
  }
  return std::nullopt;
}

std::vector<std::pair<std::string, int>> known_codes() {
  std::vector<std::pair<std::string, int>> codes;
  for (char c = 'A'; c <= 'Z'; ++c) codes.emplace_back(std::string("Key") + c, 0x04 + (c - 'A'));
  for (int n = 0; n <= 9; ++n) codes.emplace_back(numbered_name("Digit", n), n == 0 ? 0x27 : 0x1E + n - 1);
  for (int n = 1; n <= 12; ++n) codes.emplace_back(numbered_name("F", n), 0x3A + n - 1);
  for (int n = 0; n <= 9; ++n) codes.emplace_back(numbered_name("Numpad", n), n == 0 ? 0x62 : 0x59 + n - 1);
  for (const Named& k : kNamed) codes.emplace_back(std::string(k.code), k.usage);
  return codes;
}

}  // namespace host::web_input
