/*
 * Turns text pixel art into a legend and a list of named pieces, then paints a piece into an Image
 * on request. Loading hands the whole text to the parser, with the path as the name that later
 * errors carry. The parser settles duplicate names, unknown characters and uneven rows, so
 * painting can index the rows without checking them again. Rows are checked as they are read, so a
 * legend line has to stand above the first row that uses its character.
 */
#include "art_file.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

namespace assets {
namespace {

// Files are opened in binary, so a CRLF line still ends in '\r' here. A line of nothing but blanks
// comes back empty and so ends a piece.
std::string trim_right(std::string line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\t' || line.back() == '\r')) line.pop_back();
  return line;
}

[[noreturn]] void fail(const std::string& where, int line, const std::string& what) {
  throw std::runtime_error(where + ":" + std::to_string(line) + ": " + what);
}

}  // namespace

ArtFile ArtFile::load(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::stringstream text;
  text << in.rdbuf();
  return parse(text.str(), path.string());
}

ArtFile ArtFile::parse(const std::string& text, const std::string& where) {
  ArtFile file;
  file.where_ = where;
  std::istringstream in(text);
  std::string raw;
  int number = 0;
  // Points into pieces_, which push_back may move; it is set again right after each push_back, so
  // it never dangles. Null means that a pixel row is an error.
  ArtPiece* open = nullptr;
  while (std::getline(in, raw)) {
    ++number;
    const std::string line = trim_right(raw);
    if (line.empty()) { open = nullptr; continue; }
    // A comment leaves the current piece open. It also means no row can start with '#', which is
    // why the legend refuses that key.
    if (line[0] == '#') continue;
    if (line.rfind("legend ", 0) == 0) {
      std::istringstream words(line.substr(7));
      std::string key, meaning;
      words >> key >> meaning;
      if (key.size() != 1 || meaning.empty() || key[0] == '#') fail(where, number, "legend needs one character and a meaning");
      // A repeated key replaces the earlier meaning, also for rows already read, because rows keep
      // characters and not colours.
      file.legend_[key[0]] = meaning;
      open = nullptr;
      continue;
    }
    if (line.front() == '[' && line.back() == ']') {
      const std::string name = line.substr(1, line.size() - 2);
      if (file.has(name)) fail(where, number, "piece [" + name + "] given twice");
      file.pieces_.push_back({name, {}});
      open = &file.pieces_.back();
      continue;
    }
    if (!open) fail(where, number, "pixel row outside a piece");
    for (char c : line)
      if (!file.legend_.count(c)) fail(where, number, std::string("character '") + c + "' is not in the legend");
    if (!open->rows.empty() && line.size() != open->rows.front().size())
      fail(where, number, "row of [" + open->name + "] has a different length");
    open->rows.push_back(line);
  }
  return file;
}

bool ArtFile::has(const std::string& name) const {
  for (const ArtPiece& piece : pieces_)
    if (piece.name == name) return true;
  return false;
}

const ArtPiece& ArtFile::piece(const std::string& name) const {
  for (const ArtPiece& piece : pieces_)
    if (piece.name == name) return piece;
  throw std::runtime_error(where_ + ": no piece [" + name + "]");
}

const std::string& ArtFile::meaning(char c) const {
  const auto found = legend_.find(c);
  if (found == legend_.end()) throw std::runtime_error(where_ + ": character not in the legend");
  return found->second;
}

// Each character is resolved once per call and then remembered, so the callbacks run once for a
// character however many pixels use it.
Image ArtFile::image(const std::string& name, const Names& named, const Numbers& numbers) const {
  const ArtPiece& art = piece(name);
  if (art.rows.empty()) throw std::runtime_error(where_ + ": piece [" + name + "] is empty");
  std::map<char, std::uint8_t> colours;
  const auto colour_of = [&](char key) {
    const auto known = colours.find(key);
    if (known != colours.end()) return known->second;
    const std::string& word = meaning(key);
    // "clear" matches neither branch below and so keeps this value.
    std::uint8_t colour = kClear;
    if (word.find_first_not_of("0123456789") == std::string::npos) {
      const int value = std::stoi(word);
      // The range is checked before repainting: 15 passes, 16 throws. What `numbers` or `named`
      // returns is not checked here.
      if (value > 15) throw std::runtime_error(where_ + ": colour " + word + " out of range");
      colour = static_cast<std::uint8_t>(value);
      if (numbers) colour = numbers(colour);
    } else if (word != "clear") {
      if (!named) throw std::runtime_error(where_ + ": nobody says what '" + word + "' is");
      colour = named(word);
    }
    colours[key] = colour;
    return colour;
  };
  Image result(art.width(), art.height(), kClear);
  for (int y = 0; y < art.height(); ++y) {
    const std::string& row = art.rows[static_cast<std::size_t>(y)];
    for (int x = 0; x < art.width(); ++x) result.set(x, y, colour_of(row[static_cast<std::size_t>(x)]));
  }
  return result;
}

}  // namespace assets
