/*
 * Holds a picture's pixels row by row in one byte vector and draws into it. The drawing operations
 * end in set, which drops pixels beyond the edges, so a shape may hang over a border without a
 * check of its own. Reads go through at, which throws instead, so a crop that leaves the picture
 * fails rather than returning invented pixels.
 */
#include "image.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace assets {

Image::Image(int width, int height, std::uint8_t fill)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width * height), fill) {
  if (width <= 0 || height <= 0) throw std::invalid_argument("empty picture");
}

std::uint8_t Image::at(int x, int y) const {
  if (!inside(x, y)) throw std::out_of_range("pixel outside the picture");
  return pixels_[static_cast<std::size_t>(y * width_ + x)];
}

void Image::set(int x, int y, std::uint8_t colour) {
  if (inside(x, y)) pixels_[static_cast<std::size_t>(y * width_ + x)] = colour;
}

void Image::fill(int x, int y, int w, int h, std::uint8_t colour) {
  for (int row = y; row < y + h; ++row)
    for (int column = x; column < x + w; ++column) set(column, row, colour);
}

void Image::hline(int x1, int x2, int y, std::uint8_t colour) {
  // Both ends are drawn, and swapping them lets callers give them in either order.
  if (x2 < x1) std::swap(x1, x2);
  for (int x = x1; x <= x2; ++x) set(x, y, colour);
}

void Image::vline(int x, int y1, int y2, std::uint8_t colour) {
  if (y2 < y1) std::swap(y1, y2);
  for (int y = y1; y <= y2; ++y) set(x, y, colour);
}

void Image::line(int x1, int y1, int x2, int y2, std::uint8_t colour) {
  const int dx = std::abs(x2 - x1);
  const int dy = -std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1;
  const int sy = y1 < y2 ? 1 : -1;
  int error = dx + dy;
  // The error term decides whether each step moves in x, in y or in both. From (0,0) to (3,1) it
  // starts at 3 - 1 = 2, and the pixels are (0,0), (1,0), (2,1), (3,1).
  while (true) {
    set(x1, y1, colour);
    if (x1 == x2 && y1 == y2) return;
    // Taken before either update, so both tests judge the same error and a diagonal step stays
    // possible.
    const int twice = 2 * error;
    if (twice >= dy) { error += dy; x1 += sx; }
    if (twice <= dx) { error += dx; y1 += sy; }
  }
}

void Image::ellipse(double cx, double cy, double rx, double ry, std::uint8_t colour, bool filled) {
  // Walk the rows for the steep parts and the columns for the flat parts, so the
  // outline has no gaps at either.
  for (int y = static_cast<int>(std::floor(cy - ry)); y <= static_cast<int>(std::ceil(cy + ry)); ++y) {
    const double t = (y - cy) / ry;
    // Rounding the range outwards can add a row beyond the curve, where the square root would be
    // of a negative number: cy 10.5 and ry 3 start at row 7, with t about -1.17.
    if (t * t > 1.0) continue;
    const double half = rx * std::sqrt(1.0 - t * t);
    const int left = static_cast<int>(std::lround(cx - half));
    const int right = static_cast<int>(std::lround(cx + half));
    if (filled) {
      hline(left, right, y, colour);
    } else {
      set(left, y, colour);
      set(right, y, colour);
    }
  }
  if (filled) return;
  for (int x = static_cast<int>(std::floor(cx - rx)); x <= static_cast<int>(std::ceil(cx + rx)); ++x) {
    const double t = (x - cx) / rx;
    if (t * t > 1.0) continue;
    const double half = ry * std::sqrt(1.0 - t * t);
    set(x, static_cast<int>(std::lround(cy - half)), colour);
    set(x, static_cast<int>(std::lround(cy + half)), colour);
  }
}

void Image::stamp(const Image& source, int x, int y) {
  for (int row = 0; row < source.height(); ++row)
    for (int column = 0; column < source.width(); ++column) {
      const std::uint8_t colour = source.at(column, row);
      if (colour != kClear) set(x + column, y + row, colour);
    }
}

void Image::dither(int x, int y, int w, int h, std::uint8_t even, std::uint8_t odd) {
  // Parity comes from the picture's own coordinates, not the rectangle's, so neighbouring dithered
  // areas join without a seam.
  for (int row = y; row < y + h; ++row)
    for (int column = x; column < x + w; ++column) set(column, row, (row + column) % 2 ? odd : even);
}

Image Image::mirrored() const {
  Image result(width_, height_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) result.set(width_ - 1 - x, y, at(x, y));
  return result;
}

Image Image::crop(int x, int y, int w, int h) const {
  Image result(w, h);
  for (int row = 0; row < h; ++row)
    for (int column = 0; column < w; ++column) result.set(column, row, at(x + column, y + row));
  return result;
}

}  // namespace assets
