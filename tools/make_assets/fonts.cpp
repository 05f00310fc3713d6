/*
 * Loads two fonts from text art and draws strings with them. The game font packs each 8x8 glyph
 * into eight bytes, stored by the character's place in kCharacterMap; the label font keeps a
 * picture per character, with widths that may differ. A character without a glyph throws, and as
 * drawing goes letter by letter, those before it are already in the image by then.
 */
#include "fonts.h"

#include <stdexcept>

#include "art_file.h"

namespace assets {
namespace {

std::string piece_name(char c) { return c == ' ' ? std::string("space") : std::string(1, c); }

}  // namespace

GameFont::GameFont(const std::filesystem::path& assets) {
  const ArtFile art = ArtFile::load(assets / "font.txt");
  // Piece names are unique and each lookup below throws if its piece is missing, so equal counts
  // mean the file holds exactly the mapped characters, in whatever order.
  if (art.pieces().size() != kCharacterMap.size()) throw std::runtime_error("font.txt: wrong number of glyphs");
  for (std::size_t i = 0; i < kCharacterMap.size(); ++i) {
    const Image glyph = art.image(piece_name(kCharacterMap[i]));
    if (glyph.width() != 8 || glyph.height() != 8) throw std::runtime_error("font.txt: glyphs are 8x8");
    const Bytes bits = plane_bits(glyph, 0, 0, 8, 8, 0);
    for (std::size_t row = 0; row < 8; ++row) glyphs_[i][row] = bits[row];
  }
}

const std::array<std::uint8_t, 8>& GameFont::glyph(char c) const {
  const std::size_t index = kCharacterMap.find(c);
  if (index == std::string_view::npos) throw std::runtime_error(std::string("no glyph for '") + c + "'");
  return glyphs_[index];
}

// The glyphs are already stored in map order, so 53 characters give 424 bytes.
Bytes GameFont::file() const {
  Bytes bytes;
  for (const auto& glyph : glyphs_) bytes.insert(bytes.end(), glyph.begin(), glyph.end());
  return bytes;
}

void GameFont::draw(Image& image, int x, int y, std::string_view text, std::uint8_t ink, std::uint8_t paper) const {
  for (char c : text) {
    const auto& rows = glyph(c);
    for (int row = 0; row < 8; ++row)
      for (int column = 0; column < 8; ++column) {
        // Bit 7 is the leftmost pixel, so column 0 shifts by 7.
        const bool set = (rows[static_cast<std::size_t>(row)] >> (7 - column)) & 1;
        const std::uint8_t colour = set ? ink : paper;
        if (colour != kClear) image.set(x + column, y + row, colour);
      }
    x += 8;
  }
}

LabelFont::LabelFont(const std::filesystem::path& assets) {
  const ArtFile art = ArtFile::load(assets / "label_font.txt");
  for (const ArtPiece& piece : art.pieces()) {
    // '\0' marks a name that is neither "space" nor a single character.
    const char c = piece.name == "space" ? ' ' : piece.name.size() == 1 ? piece.name[0] : '\0';
    if (c == '\0') throw std::runtime_error("label_font.txt: [" + piece.name + "] is not a character");
    // Only clear or not clear matters, as draw() puts its own ink on every pixel that is set;
    // white merely stands for any named colour.
    Image letter = art.image(piece.name, [](const std::string&) { return kWhite; });
    if (letter.height() != kHeight) throw std::runtime_error("label_font.txt: letters are 5 rows high");
    letters_.emplace(c, std::move(letter));
  }
}

const Image& LabelFont::letter(char c) const {
  const auto found = letters_.find(c);
  if (found == letters_.end()) throw std::runtime_error(std::string("label font has no '") + c + "'");
  return found->second;
}

// Letters are one column apart, with no gap after the last: widths 3, 1 and 3 give 4 + 2 + 4 - 1 =
// 9. The step in draw() must stay the same as here, or centred and right-aligned text shifts.
int LabelFont::width(std::string_view text) const {
  int total = 0;
  for (char c : text) total += letter(c).width() + 1;
  return text.empty() ? 0 : total - 1;
}

void LabelFont::draw(Image& image, int x, int y, std::string_view text, std::uint8_t ink) const {
  for (char c : text) {
    const Image& shape = letter(c);
    for (int row = 0; row < shape.height(); ++row)
      for (int column = 0; column < shape.width(); ++column)
        if (shape.at(column, row) != kClear) image.set(x + column, y + row, ink);
    x += shape.width() + 1;
  }
}

// A width of 9 at centre 156 covers 152 to 160; with an even width the extra column falls on the
// left, so 10 covers 151 to 160.
void LabelFont::draw_centred(Image& image, int centre, int y, std::string_view text, std::uint8_t ink) const {
  draw(image, centre - width(text) / 2, y, text, ink);
}

}  // namespace assets
