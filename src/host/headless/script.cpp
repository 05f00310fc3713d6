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

constexpr int kDefaultUntilFrames = 100000;
constexpr std::uintmax_t kMaxScriptBytes = 8u << 20;  // far more than any script needs, its includes and all
constexpr int kMaxIncludeDepth = 8;                    // files included by included files

bool to_int(const std::string& s, int& out) {
  if (s.empty()) return false;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc{} && end == s.data() + s.size();
}

// Six hexadecimal digits RRGGBB.
bool to_colour(const std::string& s, uint32_t& out) {
  if (s.size() != 6) return false;
  const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out, 16);
  return ec == std::errc{} && end == s.data() + s.size();
}

std::string trim(const std::string& s) {
  const auto a = s.find_first_not_of(" \t\r");
  if (a == std::string::npos) return {};
  const auto b = s.find_last_not_of(" \t\r");
  return s.substr(a, b - a + 1);
}

class Parser {
 public:
  Parser(Script& script, Line line) : script_(script), line_(std::move(line)) {}

  void frames(int n) { push(step::Frames{n}); }
  void move(int x, int y) { push(step::Move{x, y}); }
  void button(int index, bool down) { push(step::Button{index, down}); }
  void key(ScanKey k, bool down) { push(step::Key{k.code, k.extended, down}); }
  void click(int x, int y, int index) {
    move(x, y);
    press_and_release(index);
  }
  void click_on(std::string t) {
    push(step::Locate{std::move(t)});
    push(step::MoveToLocated{});
    press_and_release(0);
  }
  void press_and_release(int index) {
    button(index, true);
    frames(2);
    button(index, false);
    frames(2);
  }
  void tap(ScanKey k) {
    key(k, true);
    frames(2);
    key(k, false);
    frames(2);
  }
  void push(Step::Action action) { script_.steps.push_back({line_, std::move(action)}); }

 private:
  Script& script_;
  Line line_;
};

// Splits "until TEXT [N]": TEXT may be quoted; an unquoted TEXT ends before a final number.
bool split_until(const std::string& rest, std::string& text, int& frames) {
  frames = kDefaultUntilFrames;
  if (!rest.empty() && rest.front() == '"') {
    const auto close = rest.find('"', 1);
    if (close == std::string::npos) return false;
    text = rest.substr(1, close - 1);
    const std::string tail = trim(rest.substr(close + 1));
    return !text.empty() && (tail.empty() || (to_int(tail, frames) && frames >= 0));
  }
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
  if (s.size() >= 2 && s.front() == '"' && s.back() == '"') return s.substr(1, s.size() - 2);
  return s;
}

// Reads a file's whole text, if it is a regular file of at most kMaxScriptBytes:
// a folder, a device or a pipe would read as nothing or without end.
bool read_script_file(const std::filesystem::path& file, std::string& text, std::string& error) {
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
  return ec ? file.lexically_normal() : path;
}

// A file being read: the script itself, or one that an include brought in.
struct Source {
  std::string name;              // as messages name it
  std::filesystem::path folder;  // where the files it includes are
  int depth = 0;                 // 0 for the script itself
  Line included_at;              // the include line that brought it in
  std::string chain;             // "FILE:N, SCRIPT:M": the include lines, innermost first
  std::size_t open_base = 0;     // blocks open when it began, which it cannot end

  // The place of the file's line `number`, as its steps carry it.
  Line line(int number) const {
    if (depth == 0) return {number, {}};
    const std::string here = name + ":" + std::to_string(number);
    return {included_at.number, included_at.included.empty() ? here : included_at.included + ": " + here};
  }
  // A message about line `number`.
  std::string message(int number, const std::string& what) const {
    return name + ":" + std::to_string(number) + ": " + what + (chain.empty() ? "" : " (included from " + chain + ")");
  }
};

// Reads a script and the files it includes into one list of steps.
class Reader {
 public:
  Reader(Script& script, std::string& error) : script_(script), error_(error) {}

  bool read(const std::string& text, Source source);

 private:
  // A repeat or when not yet ended: the index of its step and its line in its file.
  struct OpenBlock {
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

bool Reader::read(const std::string& text, Source source) {
  bytes_ += text.size();
  source.open_base = open_.size();
  files_.push_back(identity_of(source.name));
  std::istringstream in(text);
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    if (!parse_line(source, line, ++number)) return false;
  }
  files_.pop_back();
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
  if (from.depth == kMaxIncludeDepth) return bad("includes nest deeper than " + std::to_string(kMaxIncludeDepth));
  const std::filesystem::path path = (from.folder / file).lexically_normal();
  const std::filesystem::path identity = identity_of(path);
  if (std::find(files_.begin(), files_.end(), identity) != files_.end()) {
    return bad("an include cycle: " + path.string() + " is being read already");
  }
  std::string text, why;
  if (!read_script_file(path, text, why)) return bad(why);
  if (bytes_ + text.size() > kMaxScriptBytes) {
    return bad("the script and its includes are larger than " + std::to_string(kMaxScriptBytes >> 20) + " MiB");
  }
  const std::string here = from.name + ":" + std::to_string(number);
  return read(text, Source{path.string(), path.parent_path(), from.depth + 1, from.line(number),
                           from.chain.empty() ? here : here + ", " + from.chain, 0});
}

bool Reader::parse_line(const Source& source, const std::string& raw, int number) {
  Script& script = script_;
  const std::string line = trim(raw);
  if (line.empty() || line.front() == '#') return true;
  std::istringstream in(line);
  std::string command;
  in >> command;
  std::string rest;
  std::getline(in, rest);
  rest = trim(rest);
  std::vector<std::string> words;
  {
    std::istringstream w(rest);
    for (std::string s; w >> s;) words.push_back(s);
  }
  std::vector<int> nums;
  for (const auto& w : words) {
    int v = 0;
    if (!to_int(w, v)) break;
    nums.push_back(v);
  }
  const bool all_numbers = nums.size() == words.size();
  Parser p(script, source.line(number));
  auto bad = [&](const std::string& why) {
    error_ = source.message(number, why + ": " + line);
    return false;
  };
  auto point_ok = [](int x, int y) { return x >= 0 && x < 320 && y >= 0 && y < 200; };

  if (command == "wait") {
    if (nums.size() != 1 || !all_numbers || nums[0] < 0) return bad("wait takes a frame count");
    p.frames(nums[0]);
  } else if (command == "move" || command == "click" || command == "rclick") {
    if (nums.size() != 2 || !all_numbers || !point_ok(nums[0], nums[1])) return bad("expected X Y on the screen");
    if (command == "move") p.move(nums[0], nums[1]);
    else p.click(nums[0], nums[1], command == "click" ? 0 : 1);
  } else if (command == "line") {
    if (nums.empty() || nums.size() > 2 || !all_numbers || nums[0] < 1 || nums[0] > screen::kTextLines) {
      return bad("line takes a text line 1-18 and an optional x");
    }
    const screen::Point middle = screen::middle(screen::text_line(nums[0]));
    const int x = nums.size() == 2 ? nums[1] : middle.x;
    if (!point_ok(x, 0)) return bad("x is off the screen");
    p.click(x, middle.y, 0);
  } else if (command == "button") {
    if (nums.size() != 1 || !all_numbers || nums[0] < 1 || nums[0] > static_cast<int>(screen::kHeaderButtons.size())) {
      return bad("button takes 1-5");
    }
    const screen::Point middle = screen::middle(screen::kHeaderButtons[static_cast<std::size_t>(nums[0] - 1)]);
    p.click(middle.x, middle.y, 0);
  } else if (command == "topbar") {
    if (!words.empty()) return bad("topbar takes nothing");
    const screen::Point middle = screen::middle(screen::kTopBar);
    p.click(middle.x, middle.y, 0);
  } else if (command == "key" || command == "down" || command == "up") {
    const auto k = words.size() == 1 ? key_by_name(words[0]) : std::nullopt;
    if (!k) return bad("unknown key");
    if (command == "key") p.tap(*k);
    else p.key(*k, command == "down");
  } else if (command == "type") {
    if (rest.empty()) return bad("type needs text");
    for (const char c : rest) {
      const auto k = key_by_name(c == ' ' ? std::string("SPACE") : std::string(1, c));
      if (!k) return bad("type takes letters, digits and spaces");
      p.tap(*k);
    }
  } else if (command == "screenshot") {
    if (rest.empty()) return bad("screenshot needs a file");
    p.push(step::Screenshot{rest});
  } else if (command == "expect") {
    const std::string text = unquote(rest);
    if (text.empty()) return bad("expect needs text");
    p.push(step::Expect{text});
  } else if (command == "at") {
    std::istringstream at(rest);
    int x = 0, y = 0;
    std::string text;
    if (at >> x >> y) std::getline(at, text);
    text = unquote(trim(text));
    if (!point_ok(x, y) || text.empty()) return bad("at takes X Y and text");
    p.push(step::ExpectAt{text, x, y});
  } else if (command == "pixel") {
    uint32_t colour = 0;
    if (nums.size() < 2 || words.size() != 3 || !point_ok(nums[0], nums[1]) || !to_colour(words[2], colour)) {
      return bad("pixel takes X Y and a colour RRGGBB");
    }
    p.push(step::Pixel{nums[0], nums[1], colour});
  } else if (command == "clickon") {
    const std::string text = unquote(rest);
    if (text.empty()) return bad("clickon needs text");
    p.click_on(text);
  } else if (command == "absent") {
    const std::string text = unquote(rest);
    if (text.empty()) return bad("absent needs text");
    p.push(step::Absent{text});
  } else if (command == "repeat") {
    if (nums.size() != 1 || !all_numbers || nums[0] < 0) return bad("repeat takes a count");
    open_.push_back({script.steps.size(), number});
    p.push(step::Repeat{nums[0]});
  } else if (command == "when" || command == "unless") {
    const std::string text = unquote(rest);
    if (text.empty()) return bad(command + " needs text");
    open_.push_back({script.steps.size(), number});
    p.push(step::When{text, command == "unless"});
  } else if (command == "end") {
    // A file ends only its own blocks.
    if (!words.empty() || open_.size() == source.open_base) return bad("end without repeat or when");
    const std::size_t start = open_.back().step;
    open_.pop_back();
    const std::size_t end = script.steps.size();
    std::visit([end](auto& block) {
      if constexpr (requires { block.end; }) block.end = end;
    }, script.steps[start].action);
    p.push(step::End{start});
  } else if (command == "until") {
    std::string text;
    int frames = 0;
    if (!split_until(rest, text, frames)) return bad("until needs text and an optional frame count");
    p.push(step::Until{text, frames});
  } else if (command == "include") {
    const std::string file = unquote(rest);
    if (file.empty()) return bad("include needs a file");
    return include(source, number, file, line);
  } else {
    return bad("unknown command");
  }
  return true;
}

}  // namespace

std::optional<ScanKey> key_by_name(const std::string& raw) {
  std::string name;
  for (const char c : raw) name += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  namespace scan = pc::scan;
  if (name.size() == 1 && name[0] >= 'A' && name[0] <= 'Z') return ScanKey{scan::kLetters[static_cast<std::size_t>(name[0] - 'A')], false};
  if (name.size() == 1 && name[0] >= '0' && name[0] <= '9') return ScanKey{scan::kDigits[static_cast<std::size_t>(name[0] - '0')], false};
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
  if (name.size() >= 2 && name[0] == 'F' && to_int(name.substr(1), f) && f >= 1 && f <= 10) {
    return ScanKey{static_cast<uint8_t>(scan::kF1 + f - 1), false};
  }
  return std::nullopt;
}

std::ostream& operator<<(std::ostream& out, const Line& line) {
  out << line.number;
  if (!line.included.empty()) out << ": " << line.included;
  return out;
}

std::optional<Script> parse_script(const std::string& text, const std::string& name, std::string& error) {
  Script script;
  script.name = name;
  Reader reader(script, error);
  const std::filesystem::path path(name);
  if (!reader.read(text, Source{name, path.parent_path(), 0, {}, {}, 0})) return std::nullopt;
  return script;
}

std::optional<Script> load_script(const std::filesystem::path& file, std::string& error) {
  std::string text;
  if (!read_script_file(file, text, error)) return std::nullopt;
  return parse_script(text, file.string(), error);
}

}  // namespace host::headless
