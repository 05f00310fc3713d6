// Pixel art kept as text: one character a pixel, with a legend that says what each
// character stands for.
//
//   # a comment
//   legend . clear        (a pixel left alone)
//   legend X 15           (a colour number)
//   legend S shirt        (a named colour that the user of the art decides)
//
//   [name]
//   ..XX..
//   .XSSX.
//
// A piece's rows follow its [name] line up to the next blank line, header or the
// end of the file; all rows of a piece are equally long.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "image.h"

namespace assets {

struct ArtPiece {
  std::string name;
  std::vector<std::string> rows;
  int width() const { return rows.empty() ? 0 : static_cast<int>(rows.front().size()); }
  int height() const { return static_cast<int>(rows.size()); }
};

class ArtFile {
 public:
  static ArtFile load(const std::filesystem::path& path);
  static ArtFile parse(const std::string& text, const std::string& where);

  const std::vector<ArtPiece>& pieces() const { return pieces_; }
  const ArtPiece& piece(const std::string& name) const;
  bool has(const std::string& name) const;

  // What the legend says a character stands for ("15", "clear", "shirt").
  const std::string& meaning(char c) const;

  // The piece as a picture. Numbers and "clear" are understood here; any other
  // word of the legend is handed to `named`. `numbers`, if given, repaints the
  // colour numbers (a picture for other display hardware).
  using Names = std::function<std::uint8_t(const std::string&)>;
  using Numbers = std::function<std::uint8_t(std::uint8_t)>;
  Image image(const std::string& name, const Names& named = {}, const Numbers& numbers = {}) const;

 private:
  std::string where_;
  std::map<char, std::string> legend_;
  std::vector<ArtPiece> pieces_;
};

}  // namespace assets
