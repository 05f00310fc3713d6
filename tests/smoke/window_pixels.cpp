// window_pixels: what an X window shows, for the window smoke tests.
//
//   window_pixels shows WINDOW SHOT     the window shows SHOT (the game's 320x200 F12
//                                       screenshot) at 4:3, as large as fits and centred,
//                                       with black round it: every game pixel's middle
//                                       in its colour. Prints the window's size and the
//                                       picture's rectangle, and the first wrong pixel
//   window_pixels boxes WINDOW RRGGBB   the areas drawn in that colour, 8x8 pixels or
//                                       larger, one "X Y W H" a line from left to right
//                                       (the outlines of a message box's buttons)
//   window_pixels picture WINDOW OUT    the game's 320x200 picture as the window shows
//                                       it (each game pixel's middle) into the PNG file
//                                       OUT: what a player sees, read without F12
//
// Exit status: 0 as expected, 1 not, 2 the window or the file could not be read. The
// picture's place is worked out here on its own, not with the game's layout code.

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "png_pixels.h"

namespace {

constexpr int kOk = 0, kWrong = 1, kUnreadable = 2;
constexpr int kGameWidth = 320, kGameHeight = 200;
constexpr int kSmallestBox = 8;

struct Pixels {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> rgb;  // 0xRRGGBB, row by row
  uint32_t at(int x, int y) const { return rgb[static_cast<std::size_t>(y * width + x)]; }
};

int shift_of(unsigned long mask) {
  int shift = 0;
  while (mask && !(mask & 1)) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

std::optional<Pixels> grab(const char* id) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) {
    std::cerr << "window_pixels: cannot open the display\n";
    return std::nullopt;
  }
  const Window window = std::strtoul(id, nullptr, 0);
  XWindowAttributes attributes{};
  XImage* image = nullptr;
  if (XGetWindowAttributes(display, window, &attributes)) {
    image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                      static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
  }
  if (!image) {
    std::cerr << "window_pixels: cannot read window " << id << "\n";
    XCloseDisplay(display);
    return std::nullopt;
  }
  Pixels pixels{attributes.width, attributes.height, {}};
  pixels.rgb.reserve(static_cast<std::size_t>(pixels.width * pixels.height));
  const int red = shift_of(image->red_mask), green = shift_of(image->green_mask), blue = shift_of(image->blue_mask);
  for (int y = 0; y < pixels.height; ++y) {
    for (int x = 0; x < pixels.width; ++x) {
      const unsigned long p = XGetPixel(image, x, y);
      const auto channel = [p](unsigned long mask, int shift) { return static_cast<uint32_t>((p & mask) >> shift); };
      pixels.rgb.push_back(channel(image->red_mask, red) << 16 | channel(image->green_mask, green) << 8 |
                           channel(image->blue_mask, blue));
    }
  }
  XDestroyImage(image);
  XCloseDisplay(display);
  return pixels;
}

// The middle of the window pixels from `start` over `length` that show game pixel `g`
// of `game`.
int middle(int start, int length, int game, int g) {
  const int first = start + (g * length + game - 1) / game;
  const int last = start + ((g + 1) * length + game - 1) / game - 1;
  return (first + last) / 2;
}

// Where the window shows the picture: the largest 4:3 rectangle, centred.
struct Rect {
  int x0, y0, w, h;
  int x(int gx) const { return middle(x0, w, kGameWidth, gx); }
  int y(int gy) const { return middle(y0, h, kGameHeight, gy); }
};

Rect picture_rect(const Pixels& window) {
  int pw = window.width, ph = window.height;
  if (window.width * 3 > window.height * 4) {
    pw = window.height * 4 / 3;
  } else {
    ph = window.width * 3 / 4;
  }
  return {(window.width - pw) / 2, (window.height - ph) / 2, pw, ph};
}

int check_shows(const Pixels& window, const Pixels& shot) {
  if (shot.width != kGameWidth || shot.height != kGameHeight) {
    std::cerr << "the screenshot is " << shot.width << "x" << shot.height << ", not 320x200\n";
    return kUnreadable;
  }
  const Rect r = picture_rect(window);
  const int pw = r.w, ph = r.h, x0 = r.x0, y0 = r.y0;
  std::printf("window %dx%d, picture %dx%d at (%d, %d)\n", window.width, window.height, pw, ph, x0, y0);
  for (int gy = 0; gy < kGameHeight; ++gy) {
    for (int gx = 0; gx < kGameWidth; ++gx) {
      const int x = r.x(gx), y = r.y(gy);
      if (window.at(x, y) != shot.at(gx, gy)) {
        std::printf("game pixel (%d, %d) is #%06X at window point (%d, %d), not #%06X\n", gx, gy, window.at(x, y), x,
                    y, shot.at(gx, gy));
        return kWrong;
      }
    }
  }
  for (int y = 0; y < window.height; ++y) {
    for (int x = 0; x < window.width; ++x) {
      const bool bar = x < x0 || x >= x0 + pw || y < y0 || y >= y0 + ph;
      if (bar && window.at(x, y) != 0) {
        std::printf("window point (%d, %d) beside the picture is #%06X, not black\n", x, y, window.at(x, y));
        return kWrong;
      }
    }
  }
  return kOk;
}

// Areas of `colour`, pixels joined across and down, as bounding boxes.
int list_boxes(const Pixels& window, uint32_t colour) {
  struct Box {
    int x0, y0, x1, y1;
  };
  std::vector<Box> boxes;
  std::vector<bool> seen(window.rgb.size(), false);
  std::vector<int> stack;
  for (int start = 0; start < static_cast<int>(window.rgb.size()); ++start) {
    if (seen[static_cast<std::size_t>(start)] || window.rgb[static_cast<std::size_t>(start)] != colour) continue;
    Box box{window.width, window.height, -1, -1};
    stack.push_back(start);
    seen[static_cast<std::size_t>(start)] = true;
    while (!stack.empty()) {
      const int i = stack.back();
      stack.pop_back();
      const int x = i % window.width, y = i / window.width;
      box = {std::min(box.x0, x), std::min(box.y0, y), std::max(box.x1, x), std::max(box.y1, y)};
      const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
      for (const auto& n : next) {
        if (n[0] < 0 || n[1] < 0 || n[0] >= window.width || n[1] >= window.height) continue;
        const int j = n[1] * window.width + n[0];
        if (seen[static_cast<std::size_t>(j)] || window.rgb[static_cast<std::size_t>(j)] != colour) continue;
        seen[static_cast<std::size_t>(j)] = true;
        stack.push_back(j);
      }
    }
    if (box.x1 - box.x0 + 1 >= kSmallestBox && box.y1 - box.y0 + 1 >= kSmallestBox) boxes.push_back(box);
  }
  std::sort(boxes.begin(), boxes.end(), [](const Box& a, const Box& b) { return a.x0 < b.x0; });
  for (const Box& b : boxes) std::printf("%d %d %d %d\n", b.x0, b.y0, b.x1 - b.x0 + 1, b.y1 - b.y0 + 1);
  return boxes.empty() ? kWrong : kOk;
}

// Game pixels left black in the picture written: where the host's own mark may be.
struct LeftOut {
  int x = 0, y = 0, w = 0, h = 0;
  bool holds(int gx, int gy) const { return gx >= x && gx < x + w && gy >= y && gy < y + h; }
};

int write_picture(const Pixels& window, const char* file, LeftOut left_out) {
  const Rect r = picture_rect(window);
  std::vector<uint8_t> rgb;
  rgb.reserve(static_cast<std::size_t>(kGameWidth * kGameHeight * 3));
  for (int gy = 0; gy < kGameHeight; ++gy) {
    for (int gx = 0; gx < kGameWidth; ++gx) {
      const uint32_t c = left_out.holds(gx, gy) ? 0 : window.at(r.x(gx), r.y(gy));
      for (const int shift : {16, 8, 0}) rgb.push_back(static_cast<uint8_t>(c >> shift));
    }
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = kGameWidth;
  image.height = kGameHeight;
  image.format = PNG_FORMAT_RGB;
  if (!png_image_write_to_file(&image, file, 0, rgb.data(), 0, nullptr)) {
    std::cerr << file << ": " << image.message << "\n";
    return kUnreadable;
  }
  return kOk;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? argv[1] : "";
  const bool picture = mode == "picture" && (argc == 4 || argc == 8);
  if (!picture && (argc != 4 || (mode != "shows" && mode != "boxes"))) {
    std::cerr << "usage: window_pixels shows WINDOW SHOT.png | window_pixels boxes WINDOW RRGGBB |\n"
                 "       window_pixels picture WINDOW OUT.png [X Y W H (game pixels left black)]\n";
    return kUnreadable;
  }
  const auto window = grab(argv[2]);
  if (!window) return kUnreadable;
  if (picture) {
    LeftOut left_out;
    if (argc == 8) left_out = {std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]), std::atoi(argv[7])};
    return write_picture(*window, argv[3], left_out);
  }
  if (mode == "boxes") return list_boxes(*window, static_cast<uint32_t>(std::strtoul(argv[3], nullptr, 16)));
  auto png = smoke::read_png_pixels(argv[3]);
  if (!png) return kUnreadable;
  return check_shows(*window, Pixels{png->width, png->height, std::move(png->rgb)});
}
