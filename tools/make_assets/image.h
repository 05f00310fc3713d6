// A 16-colour picture in memory, one byte (0-15) per pixel, and the few drawing
// operations the pictures are made of.
#pragma once

#include <cstdint>
#include <vector>

namespace assets {

// The BIOS default colours of the 16-colour modes, by number.
inline constexpr std::uint8_t kBlack = 0;
inline constexpr std::uint8_t kBlue = 1;
inline constexpr std::uint8_t kGreen = 2;
inline constexpr std::uint8_t kCyan = 3;
inline constexpr std::uint8_t kRed = 4;
inline constexpr std::uint8_t kMagenta = 5;
inline constexpr std::uint8_t kBrown = 6;
inline constexpr std::uint8_t kLightGrey = 7;
inline constexpr std::uint8_t kDarkGrey = 8;
inline constexpr std::uint8_t kLightBlue = 9;
inline constexpr std::uint8_t kLightGreen = 10;
inline constexpr std::uint8_t kLightCyan = 11;
inline constexpr std::uint8_t kLightRed = 12;
inline constexpr std::uint8_t kLightMagenta = 13;
inline constexpr std::uint8_t kYellow = 14;
inline constexpr std::uint8_t kWhite = 15;

// Marks a pixel that a sprite or stamp leaves alone.
inline constexpr std::uint8_t kClear = 0xFF;

class Image {
 public:
  Image(int width, int height, std::uint8_t fill = kBlack);

  int width() const { return width_; }
  int height() const { return height_; }
  bool inside(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

  std::uint8_t at(int x, int y) const;
  // Writes are clipped: drawing past an edge is silently dropped.
  void set(int x, int y, std::uint8_t colour);

  void fill(int x, int y, int w, int h, std::uint8_t colour);
  void hline(int x1, int x2, int y, std::uint8_t colour);
  void vline(int x, int y1, int y2, std::uint8_t colour);
  void line(int x1, int y1, int x2, int y2, std::uint8_t colour);
  // An ellipse outline, or filled, around (cx, cy) with radii rx and ry.
  void ellipse(double cx, double cy, double rx, double ry, std::uint8_t colour, bool filled = false);
  // Copies another picture in; its kClear pixels leave this one's showing.
  void stamp(const Image& source, int x, int y);
  // Two colours in a checkerboard over a rectangle (the period's way of mixing shades).
  void dither(int x, int y, int w, int h, std::uint8_t even, std::uint8_t odd);

  Image mirrored() const;
  Image crop(int x, int y, int w, int h) const;

 private:
  int width_;
  int height_;
  std::vector<std::uint8_t> pixels_;
};

}  // namespace assets
