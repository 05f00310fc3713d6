// The game's 8x8 font (FONT.EGA, and the text of the pictures) and the small label
// font of the buttons and boards.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "image.h"
#include "planar.h"

namespace assets {

// The characters that have glyphs, in the order the game looks them up.
inline constexpr std::string_view kCharacterMap = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 !\"#'()*+,-./:;?=";

class GameFont {
 public:
  explicit GameFont(const std::filesystem::path& assets);

  const std::array<std::uint8_t, 8>& glyph(char c) const;
  // FONT.EGA: the glyphs in character-map order, eight bytes each.
  Bytes file() const;
  // Draws text with its top-left at (x, y); paper kClear leaves the background.
  void draw(Image& image, int x, int y, std::string_view text, std::uint8_t ink, std::uint8_t paper = kClear) const;
  static int width(std::string_view text) { return 8 * static_cast<int>(text.size()); }

 private:
  std::array<std::array<std::uint8_t, 8>, kCharacterMap.size()> glyphs_{};
};

class LabelFont {
 public:
  static constexpr int kHeight = 5;
  explicit LabelFont(const std::filesystem::path& assets);

  int width(std::string_view text) const;
  void draw(Image& image, int x, int y, std::string_view text, std::uint8_t ink) const;
  // Draws the text centred on column `centre`.
  void draw_centred(Image& image, int centre, int y, std::string_view text, std::uint8_t ink) const;

 private:
  const Image& letter(char c) const;
  std::map<char, Image> letters_;
};

}  // namespace assets
