/*
 * Turns script text into a flat list of steps, and at play time splits the longer steps into
 * parts. load_script reads the file and parse_script hands its text to a Reader, which parses line
 * by line and calls itself for an include, so the included steps land in place in the same list.
 * Steps refer to their texts by offset and length and to their blocks by step index, so growing
 * the lists upsets nothing. The first error stops the reading and no script is returned. part_of
 * keeps no state: the player passes it a rising index.
 */
#include "host/headless/script.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "pc/scan_codes.h"
#include "screen/frame.h"

namespace host::headless {

namespace {

// Used when an until gives no count: about 28 minutes of game time at 60 frames a second.
constexpr int kDefaultUntilFrames = 100000;
constexpr std::uintmax_t kMaxScriptBytes = 8u << 20;  // far more than any script needs, its includes and all
constexpr int kMaxIncludeDepth = 8;                    // files included by included files

// The whole string must be the number: "12x", "+5" and values too big for an int are refused,
// while "-5" is taken, so callers check the range. `out` may be changed even when this returns
// false, as "12x" stores 12.
bool to_int(const std::string& s, int& out) {
  if (s.empty()) return false;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc{} && end == s.data() + s.size();
}

// Six hexadecimal digits RRGGBB.
bool to_colour(const std::string& s, uint32_t& out) {
  // Without the length test "F80" would pass as 000F80.
  if (s.size() != 6) return false;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out, 16);
  return ec == std::errc{} && end == s.data() + s.size();
}

// Takes off the carriage return too, since files are read in binary and may have Windows line
// ends.
std::string trim(const std::string& s) {
  const auto a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  const auto b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

// Keeps a text of a step in the script's texts.
Text keep(Script& script, std::string_view text) {
  // The offset is the length before the append, so it must be taken first: "OK" then "GOAL" are
  // kept as 0,2 and 2,4.
  const Text kept{static_cast<uint32_t>(script.texts.size()), static_cast<uint32_t>(text.size())};
  script.texts.append(text);
  return kept;
}

// A typed character's key: a letter, a digit or a space.
std::optional<ScanKey> typed_key(char c) {
  if (c == ' ') return ScanKey{pc::scan::kSpace, false};
  // Both cases give the same key; no shift is involved. The cast is needed because toupper is
  // undefined for negative chars.
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (upper >= 'A' && upper <= 'Z') return ScanKey{pc::scan::kLetters[static_cast<std::size_t>(upper - 'A')], false};
  if (c >= '0' && c <= '9') return ScanKey{pc::scan::kDigits[static_cast<std::size_t>(c - '0')], false};
  return std::nullopt;
}

// Puts the steps of one line into the script.
class Parser {
 public:
  Parser(Script& script, int line, uint32_t file) : script_(script), line_(line), file_(file) {}

  Text text(std::string_view t) { return keep(script_, t); }
  // Stamps the step with its line and file, from which line_of later builds its messages.
  void push(Step::Action action) { script_.steps.push_back({line_, file_, action}); }

 private:
  Script& script_;
  int line_;
  uint32_t file_;
};

// Splits "until TEXT [N]": TEXT may be quoted; an unquoted TEXT ends before a final number.
bool split_until(const std::string& rest, std::string& text, int& frames) {
  // `GOAL 2 300` gives the text "GOAL 2" and 300 frames. A text that itself ends in a number needs
  // quotes, or that number is taken as the count.
  frames = kDefaultUntilFrames;
  if (!rest.empty() && rest.front() == '"') {
    const auto close = rest.find('"', 1);
    if (close == std::string::npos) return false;
    text = rest.substr(1, close - 1);
    const std::string tail = trim(rest.substr(close + 1));
    // After the closing quote only a count may follow; anything else is an error, not part of the
    // text.
    return !text.empty() && (tail.empty() || (to_int(tail, frames) && frames >= 0));
  }
  // A lone number has no space before it, so `until 5` waits for the text "5".
  const auto space = rest.find_last_of(' ');
  int n = 0;
  if (space != std::string::npos && to_int(rest.substr(space + 1), n) && n >= 0) {
    text = trim(rest.substr(0, space));
    frames = n;
  } else {
    text = rest;
  }
  return !text.empty();
}

std::string unquote(const std::string& s) {
  // The length test keeps a single quote mark from serving as both ends. `""` becomes empty, which
  // the commands then refuse.
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
  return s;
}

// Reads a file's whole text, if it is a regular file of at most kMaxScriptBytes:
// a folder, a device or a pipe would read as nothing or without end.
bool read_script_file(const std::filesystem::path& file, std::string& text, std::string& error) {
  // The error_code overloads are used so that a bad path becomes a message, not an exception.
  std::error_code ec;
  const auto status = std::filesystem::status(file, ec);
  if (ec || !std::filesystem::exists(status)) {
    error = "cannot read script " + file.string();
    return false;
  }
  if (!std::filesystem::is_regular_file(status)) {
    error = "script " + file.string() + " is not a regular file";
    return false;
  }
  const auto size = std::filesystem::file_size(file, ec);
  if (ec || size > kMaxScriptBytes) {
    error = "script " + file.string() + " is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MiB";
    return false;
  }
  std::ifstream in(file, std::ios::binary);
  text.assign(static_cast<std::size_t>(size), '\0');
  // Exactly the size asked for above must arrive, so a file that has shrunk since then is an
  // error. Binary mode keeps that size equal to the bytes read.
  if (!in || !in.read(text.data(), static_cast<std::streamsize>(size))) {
    error = "cannot read script " + file.string();
    return false;
  }
  return true;
}

// The same file under any name, to find an include cycle.
std::filesystem::path identity_of(const std::filesystem::path& file) {
  std::error_code ec;
  auto path = std::filesystem::weakly_canonical(file, ec);
  // If the path cannot be resolved, only its spelling is tidied, so "a/../b" still equals "b" but
  // links are not followed.
  return ec ? file.lexically_normal() : path;
}

// The file that an include names, from the folder of the file that includes it.
std::filesystem::path included_path(const std::string& includer, std::string_view file) {
  // From "tests/main", "../lib/menu" gives "lib/menu". An absolute name replaces the folder
  // altogether.
  return (std::filesystem::path(includer).parent_path() / file).lexically_normal();
}

// A file being read: the script itself, or one that an include brought in.
struct Source {
  std::string name;           // as messages name it
  uint32_t file = 0;          // its index in Script::files
  int depth = 0;              // 0 for the script itself
  std::string chain;          // "FILE:N, SCRIPT:M": the include lines, innermost first
  std::size_t open_base = 0;  // blocks open when it began, which it cannot end

  // A message about line `number`.
  std::string message(int number, const std::string& what) const {
    return name + ":" + std::to_string(number) + ": " + what + (chain.empty() ? "" : " (included from " + chain + ")");
  }
};

// Reads a script and the files it includes into one list of steps.
class Reader {
 public:
  Reader(Script& script, std::string& error) : script_(script), error_(error) {}

  bool read(std::string_view text, Source source);

 private:
  // A repeat or when not yet ended: the index of its step and its line in its file.
  struct OpenBlock {
    // An index and not a pointer, since the list of steps grows while the block is open.
    std::size_t step;
    int number;
  };

  bool parse_line(const Source& source, const std::string& raw, int number);
  bool include(const Source& from, int number, const std::string& file, const std::string& line);

  Script& script_;
  std::string& error_;
  std::vector<OpenBlock> open_;                // innermost last
  std::vector<std::filesystem::path> files_;  // the files being read, outermost first
  std::uintmax_t bytes_ = 0;                   // read so far, the script and its includes
};

bool Reader::read(std::string_view text, Source source) {
  bytes_ += text.size();
  // Set here for every source, so the 0 that callers pass does not matter. Blocks from open_base
  // on belong to this file.
  source.open_base = open_.size();
  // Entered before any line is parsed, so that a file including itself is caught.
  files_.push_back(identity_of(source.name));
  int number = 0;
  while (!text.empty()) {
    // A last line without a newline ends at the end of the text; the same clamp below keeps the
    // prefix from running past it.
    const auto end = std::min(text.find('\n'), text.size());
    if (!parse_line(source, std::string(text.substr(0, end)), ++number)) return false;
    text.remove_prefix(std::min(end + 1, text.size()));
  }
  // Left in place on an error, which ends the whole reading anyway. Once it is gone, the same file
  // may be included again.
  files_.pop_back();
  // A block cannot run on into the file that included this one. The message points at the
  // innermost open block.
  if (open_.size() > source.open_base) {
    error_ = source.message(open_.back().number, "repeat or when without end");
    return false;
  }
  return true;
}

bool Reader::include(const Source& from, int number, const std::string& file, const std::string& line) {
  auto bad = [&](const std::string& why) {
    error_ = from.message(number, why + ": " + line);
    return false;
  };
  // The script has depth 0, so files down to depth 8 are read, and one at depth 8 may include
  // nothing.
  if (from.depth == kMaxIncludeDepth) return bad("includes nest deeper than " + std::to_string(kMaxIncludeDepth));
  const std::filesystem::path path = included_path(from.name, file);
  const std::filesystem::path identity = identity_of(path);
  // Only files still being read count as a cycle; one included twice in a row is fine.
  if (std::find(files_.begin(), files_.end(), identity) != files_.end()) {
    return bad("an include cycle: " + path.string() + " is being read already");
  }
  std::string text, why;
  if (!read_script_file(path, text, why)) return bad(why);
  // A running total over all files, since a few small files that include each other's content many
  // times could otherwise grow without a useful limit.
  if (bytes_ + text.size() > kMaxScriptBytes) {
    return bad("the script and its includes are larger than " + std::to_string(kMaxScriptBytes >> 20) + " MiB");
  }
  const auto index = static_cast<uint32_t>(script_.files.size());
  // Added before the file is read, so its own includes get higher indexes and `from` always points
  // to a lower one. The name is kept as written, and file_name resolves it again.
  script_.files.push_back({from.file, number, keep(script_, file)});
  const std::string here = from.name + ":" + std::to_string(number);
  // `text` lives until read returns, and steps keep copies of what they need from it.
  return read(text, Source{path.string(), index, from.depth + 1, from.chain.empty() ? here : here + ", " + from.chain, 0});
}

bool Reader::parse_line(const Source& source, const std::string& raw, int number) {
  Script& script = script_;
  const std::string line = trim(raw);
  // A # starts a comment only at the beginning of a line; elsewhere it is part of the text.
  if (line.empty() || line.front() == '#') return true;
  std::istringstream in(line);
  std::string command;
  in >> command;
  std::string rest;
  // The text commands use this remainder, not the words, so the spaces inside a text survive.
  std::getline(in, rest);
  rest = trim(rest);
  std::vector<std::string> words;
  {
    std::istringstream w(rest);
    for (std::string s; w >> s;) words.push_back(s);
  }
  std::vector<int> nums;
  // Collects the leading numbers and stops at the first word that is not one; all_numbers tells
  // whether that was the whole line.
  for (const auto& w : words) {
    int v = 0;
    if (!to_int(w, v)) break;
    nums.push_back(v);
  }
  const bool all_numbers = nums.size() == words.size();
  Parser p(script, number, source.file);
  auto bad = [&](const std::string& why) {
    error_ = source.message(number, why + ": " + line);
    return false;
  };
  auto point_ok = [](int x, int y) { return x >= 0 && x < 320 && y >= 0 && y < 200; };

  if (command == "wait") {
    if (nums.size() != 1 || !all_numbers || nums[0] < 0) return bad("wait takes a frame count");
    p.push(step::Frames{nums[0]});
  } else if (command == "move" || command == "click" || command == "rclick") {
    if (nums.size() != 2 || !all_numbers || !point_ok(nums[0], nums[1])) return bad("expected X Y on the screen");
    if (command == "move") p.push(step::Move{nums[0], nums[1]});
    else p.push(step::Click{nums[0], nums[1], command == "click" ? 0 : 1});
  } else if (command == "line") {
    if (nums.empty() || nums.size() > 2 || !all_numbers || nums[0] < 1 || nums[0] > screen::kTextLines) {
      return bad("line takes a text line 1-18 and an optional x");
    }
    const screen::Point middle = screen::middle(screen::text_line(nums[0]));
    // Without an x the click goes to the middle of the line; the height is always the line's
    // middle.
    const int x = nums.size() == 2 ? nums[1] : middle.x;
    if (!point_ok(x, 0)) return bad("x is off the screen");
    p.push(step::Click{x, middle.y, 0});
  } else if (command == "button") {
    if (nums.size() != 1 || !all_numbers || nums[0] < 1 || nums[0] > static_cast<int>(screen::kHeaderButtons.size())) {
      return bad("button takes 1-5");
    }
    // Buttons are numbered from 1 in scripts and from 0 in the table.
    const screen::Point middle = screen::middle(screen::kHeaderButtons[static_cast<std::size_t>(nums[0] - 1)]);
    p.push(step::Click{middle.x, middle.y, 0});
  } else if (command == "topbar") {
    if (!words.empty()) return bad("topbar takes nothing");
    const screen::Point middle = screen::middle(screen::kTopBar);
    p.push(step::Click{middle.x, middle.y, 0});
  } else if (command == "key" || command == "down" || command == "up") {
    const auto k = words.size() == 1 ? key_by_name(words[0]) : std::nullopt;
    if (!k) return bad("unknown key");
    if (command == "key") p.push(step::Tap{k->code, k->extended});
    else p.push(step::Key{k->code, k->extended, command == "down"});
  } else if (command == "type") {
    if (rest.empty()) return bad("type needs text");
    // Played a character at a time: one step, however long the text.
    if (!std::all_of(rest.begin(), rest.end(), [](char c) { return typed_key(c).has_value(); })) {
      return bad("type takes letters, digits and spaces");
    }
    p.push(step::Type{p.text(rest)});
  } else if (command == "screenshot") {
    if (rest.empty()) return bad("screenshot needs a file");
    p.push(step::Screenshot{p.text(rest)});
  } else if (command == "expect") {
    const std::string text = unquote(rest);
    if (text.empty()) return bad("expect needs text");
    p.push(step::Expect{p.text(text)});
  } else if (command == "at") {
    std::istringstream at(rest);
    int x = 0, y = 0;
    std::string text;
    // If a number cannot be read, `text` stays empty and the check below refuses the line.
    if (at >> x >> y) std::getline(at, text);
    text = unquote(trim(text));
    if (!point_ok(x, y) || text.empty()) return bad("at takes X Y and text");
    p.push(step::ExpectAt{p.text(text), x, y});
  } else if (command == "pixel") {
    uint32_t colour = 0;
    // A colour such as 003000 also reads as a number, so there may be two or three numbers; the
    // count of words is what must be exactly three.
    if (nums.size() < 2 || words.size() != 3 || !point_ok(nums[0], nums[1]) || !to_colour(words[2], colour)) {
      return bad("pixel takes X Y and a colour RRGGBB");
    }
    p.push(step::Pixel{nums[0], nums[1], colour});
  } else if (command == "clickon") {
    const std::string text = unquote(rest);
    if (text.empty()) return bad("clickon needs text");
    p.push(step::ClickOn{p.text(text)});
  } else if (command == "absent") {
    const std::string text = unquote(rest);
    if (text.empty()) return bad("absent needs text");
    p.push(step::Absent{p.text(text)});
  } else if (command == "repeat") {
    if (nums.size() != 1 || !all_numbers || nums[0] < 0) return bad("repeat takes a count");
    // Noted before the push, so it is the index the Repeat is about to get.
    open_.push_back({script.steps.size(), number});
    p.push(step::Repeat{nums[0]});
  } else if (command == "when" || command == "unless") {
    const std::string text = unquote(rest);
    if (text.empty()) return bad(command + " needs text");
    open_.push_back({script.steps.size(), number});
    p.push(step::When{p.text(text), command == "unless"});
  } else if (command == "end") {
    // A file ends only its own blocks.
    if (!words.empty() || open_.size() == source.open_base) return bad("end without repeat or when");
    const std::size_t start = open_.back().step;
    open_.pop_back();
    // The index the End is about to get. For a repeat at 3 with two steps in it, the repeat's end
    // becomes 6 and the End points back to 3, so leaving the loop goes on at 7.
    const auto end = static_cast<uint32_t>(script.steps.size());
    std::visit([end](auto& block) {
      // The visit must compile for every action, and those without an `end` field are passed over.
      if constexpr (requires { block.end; }) block.end = end;
    }, script.steps[start].action);
    p.push(step::End{static_cast<uint32_t>(start)});
  } else if (command == "until") {
    std::string text;
    int frames = 0;
    if (!split_until(rest, text, frames)) return bad("until needs text and an optional frame count");
    p.push(step::Until{p.text(text), frames});
  } else if (command == "include") {
    const std::string file = unquote(rest);
    if (file.empty()) return bad("include needs a file");
    // Adds no step of its own; the steps of the file take its place.
    return include(source, number, file, line);
  } else {
    return bad("unknown command");
  }
  return true;
}

}  // namespace

std::optional<ScanKey> key_by_name(const std::string& raw) {
  if (raw.size() == 1 && raw[0] != ' ') return typed_key(raw[0]);  // a letter or a digit
  std::string name;
  // Names match in either case, so "esc" and "Esc" are the same key.
  for (const char c : raw) name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  namespace scan = pc::scan;
  struct Named {
    const char* name;
    ScanKey key;
  };
  static const Named named[] = {
      {"ESC", {scan::kEsc, false}},         {"SPACE", {scan::kSpace, false}},
      {"ENTER", {scan::kEnter, false}},     {"BACKSPACE", {scan::kBackspace, false}},
      {"UP", {scan::kUp, true}},            {"DOWN", {scan::kDown, true}},
      {"LEFT", {scan::kLeft, true}},        {"RIGHT", {scan::kRight, true}},
      {"KP_MINUS", {scan::kKeypadMinus, false}}, {"KP_PLUS", {scan::kKeypadPlus, false}},
  };
  for (const auto& n : named) {
    if (name == n.name) return n.key;
  }
  int f = 0;
  // F10 gives kF1 + 9. A bare "F" has been taken as the letter above.
  if (name.size() >= 2 && name[0] == 'F' && to_int(name.substr(1), f) && f >= 1 && f <= 10) {
    return ScanKey{static_cast<uint8_t>(scan::kF1 + f - 1), false};
  }
  return std::nullopt;
}

// Works outward to the script, whose index is 0, and resolves each name from its includer's
// folder. It ends because `from` is always lower than the index.
std::string Script::file_name(uint32_t index) const {
  if (index == 0) return name;
  const IncludedFile& file = files[index];
  return included_path(file_name(file.from), text(file.name)).string();
}

Line Script::line_of(const Step& step) const {
  // As the include lines that brought its file in, outermost first, then its own line.
  const auto line_in = [this](uint32_t file, int number, const auto& self) -> Line {
    if (file == 0) return {number, {}};
    const Line include = self(files[file].from, files[file].line, self);
    const std::string here = file_name(file) + ":" + std::to_string(number);
    return {include.number, include.included.empty() ? here : include.included + ": " + here};
  };
  return line_in(step.file, step.line, line_in);
}

std::size_t Script::bytes() const {
  // Counts what is in use, not what is reserved: the texts may have far more room than they fill.
  return sizeof(Script) + name.size() + steps.size() * sizeof(Step) + texts.size() + files.size() * sizeof(IncludedFile);
}

namespace {

constexpr int kHeldFrames = 2;  // a button or a key is held, and then let go, for two frames
// Also the number of indexes each character of a type step takes up.
constexpr std::size_t kPressParts = 4;

// Part `index` of a press and release: down, frames, up, frames.
template <typename Press>
std::optional<Part> pressed(std::size_t index, Press press) {
  if (index >= kPressParts) return std::nullopt;
  if (index % 2 == 1) return step::Frames{kHeldFrames};
  return press(index == 0);
}

auto key_press(ScanKey key) {
  return [key](bool down) -> Part { return step::Key{key.code, key.extended, down}; };
}
auto button_press(int button) {
  return [button](bool down) -> Part { return part::Button{button, down}; };
}

std::optional<Part> parts(const Script&, const step::Click& c, std::size_t index) {
  // Index 0 is dealt with first, as index - 1 would wrap round.
  if (index == 0) return step::Move{c.x, c.y};
  return pressed(index - 1, button_press(c.button));
}

std::optional<Part> parts(const Script&, const step::ClickOn& c, std::size_t index) {
  // The text is looked for when the step plays, not when the script is read. This part must come
  // before the move, which uses the place it found.
  if (index == 0) return part::Locate{c.text};
  if (index == 1) return part::MoveToLocated{};
  return pressed(index - 2, button_press(0));
}

std::optional<Part> parts(const Script&, const step::Tap& t, std::size_t index) {
  return pressed(index, key_press({t.code, t.extended}));
}

std::optional<Part> parts(const Script& script, const step::Type& t, std::size_t index) {
  const std::string_view text = script.text(t.text);
  // Index 9 is character 2, part 1: the frames for which the third key is held. Past the last
  // character there are no more parts.
  if (index / kPressParts >= text.size()) return std::nullopt;
  const auto key = typed_key(text[index / kPressParts]);  // checked when the script was read
  return key ? pressed(index % kPressParts, key_press(*key)) : std::nullopt;
}

// Chosen only when no overload above fits: these actions have no parts.
std::optional<Part> parts(const Script&, const auto&, std::size_t) { return std::nullopt; }

}  // namespace

std::optional<Part> part_of(const Script& script, const Step& step, std::size_t index) {
  return std::visit([&](const auto& action) { return parts(script, action, index); }, step.action);
}

std::ostream& operator<<(std::ostream& out, const Line& line) {
  out << line.number;
  if (!line.included.empty()) out << ": " << line.included;
  return out;
}

std::optional<Script> parse_script(const std::string& text, const std::string& name, std::string& error) {
  Script script;
  script.name = name;
  // Takes index 0 for the script itself, so included files start at 1.
  script.files.push_back({});
  // Room for the script's own texts at once, not grown by copies; what they leave
  // unfilled is never touched.
  script.texts.reserve(text.size());
  Reader reader(script, error);
  // On an error the half-filled script is dropped, and `error` holds the message.
  if (!reader.read(text, Source{name, 0, 0, {}, 0})) return std::nullopt;
  return script;
}

std::optional<Script> load_script(const std::filesystem::path& file, std::string& error) {
  std::string text;
  if (!read_script_file(file, text, error)) return std::nullopt;
  // The path becomes the script's name, from whose folder the includes are found.
  return parse_script(text, file.string(), error);
}

}  // namespace host::headless
