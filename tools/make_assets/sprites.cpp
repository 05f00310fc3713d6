// PLAYER.EGA: 58 sprite frames of 16x16 pixels, each an AND mask (a set bit lets
// the background show) followed by the four colour planes. The match looks frames
// up by number, so the table below puts every pose of every kit at its number.
// PLAYER.CGA is painted from the same frames in its own kits (cga_files.cpp).
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "art_file.h"
#include "builders.h"

namespace assets {
namespace {

constexpr int kBall = 0, kPointer = 55, kHolding = 56, kMarker = 57;

// The frame numbers of one kind of player.
struct Kind {
  std::array<int, 2> up;
  std::array<int, 4> left;
  std::array<int, 4> right;
  std::array<int, 2> down;
  int still_up, still_left, still_right, still_down;
};

// In SpriteColours::kits order: the manager's side, the opponent, goalkeepers.
constexpr std::array<Kind, 3> kKinds = {{
    {{0x21, 0x22}, {0x13, 0x14, 0x15, 0x16}, {0x07, 0x10, 0x11, 0x12}, {0x17, 0x20}, 0x04, 0x05, 0x03, 0x02},
    {{0x0B, 0x0C}, {0x08, 0x34, 0x35, 0x36}, {0x30, 0x31, 0x32, 0x33}, {0x09, 0x0A}, 0x26, 0x27, 0x25, 0x24},
    {{0x2D, 0x2E}, {0x1F, 0x28, 0x29, 0x2A}, {0x1B, 0x1C, 0x1D, 0x1E}, {0x2B, 0x2C}, 0x18, 0x19, 0x0F, 0x0E},
}};

Kit kit(std::uint8_t shirt, std::uint8_t shade, std::uint8_t number, std::uint8_t shorts, std::uint8_t shorts_shade,
        std::uint8_t socks, std::uint8_t hands) {
  return {{"shirt", shirt}, {"shirt_shade", shade}, {"number", number}, {"shorts", shorts},
          {"shorts_shade", shorts_shade}, {"socks", socks}, {"hand", hands}, {"boots", kBlack},
          {"hair", kBlack}, {"skin", kBrown}, {"eye", kBlack}};
}

// The frame: mask (a bit set where the pixel is clear), then planes 0-3.
Bytes encode(const Image& frame) {
  Image mask(16, 16, kBlack), colours(16, 16, kBlack);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const std::uint8_t pixel = frame.at(x, y);
      if (pixel == kClear) mask.set(x, y, kWhite);
      else colours.set(x, y, pixel);
    }
  Bytes bytes = plane_bits(mask, 0, 0, 16, 16, 0);
  append(bytes, to_planes(colours, 0, 0, 16, 16));
  return bytes;
}

// Puts a piece into a frame at its left column, feet (or bottom) on row 15;
// `top` keeps a piece at the top instead (the pointer and the hand).
Image place(const Image& piece, bool top = false) {
  if (piece.width() > 16 || piece.height() > 16) throw std::runtime_error("sprites.txt: pieces fit in 16x16");
  Image frame(16, 16, kClear);
  frame.stamp(piece, 0, top ? 0 : 16 - piece.height());
  return frame;
}

// Red shirts and white shorts for the manager's side, sky blue and navy for every
// opponent, yellow and black for both goalkeepers.
const SpriteColours& ega_sprite_colours() {
  static const SpriteColours colours{{{
                                         kit(kLightRed, kRed, kWhite, kWhite, kLightGrey, kLightRed, kBrown),
                                         kit(kLightBlue, kBlue, kWhite, kBlue, kBlue, kWhite, kBrown),
                                         kit(kYellow, kBrown, kBlack, kBlack, kDarkGrey, kYellow, kWhite),
                                     }},
                                    {}};
  return colours;
}

}  // namespace

std::vector<Image> draw_sprite_frames(const Sources& sources, const SpriteColours& colours) {
  const ArtFile art = ArtFile::load(sources.dir / "sprites.txt");
  std::vector<Image> frames(kSpriteFrames, Image(16, 16, kClear));
  std::array<bool, kSpriteFrames> used{};
  const auto put = [&](int number, const Image& frame) {
    if (used.at(static_cast<std::size_t>(number))) throw std::runtime_error("sprite frame " + std::to_string(number) + " given twice");
    used[static_cast<std::size_t>(number)] = true;
    frames[static_cast<std::size_t>(number)] = frame;
  };
  for (std::size_t k = 0; k < kKinds.size(); ++k) {
    const Kind& kind = kKinds[k];
    const Kit& kit = colours.kits[k];
    const auto pose = [&](const std::string& name) {
      return art.image(
          name,
          [&](const std::string& role) {
            const auto found = kit.find(role);
            if (found == kit.end()) throw std::runtime_error("sprites.txt: no kit colour for " + role);
            return found->second;
          },
          colours.numbers);
    };
    for (int i = 0; i < 2; ++i) {
      put(kind.up[static_cast<std::size_t>(i)], place(pose("walk up " + std::to_string(i + 1))));
      put(kind.down[static_cast<std::size_t>(i)], place(pose("walk down " + std::to_string(i + 1))));
    }
    for (int i = 0; i < 4; ++i) {
      const Image right = pose("walk right " + std::to_string(i + 1));
      put(kind.right[static_cast<std::size_t>(i)], place(right));
      put(kind.left[static_cast<std::size_t>(i)], place(right.mirrored()));
    }
    put(kind.still_up, place(pose("still up")));
    put(kind.still_down, place(pose("still down")));
    put(kind.still_right, place(pose("still right")));
    put(kind.still_left, place(pose("still right").mirrored()));
  }
  put(kBall, place(art.image("ball", {}, colours.numbers)));
  put(kPointer, place(art.image("pointer", {}, colours.numbers), true));
  put(kHolding, place(art.image("holding", {}, colours.numbers), true));
  put(kMarker, place(art.image("marker", {}, colours.numbers)));
  return frames;
}

Bytes build_sprites(const Sources& sources) {
  Bytes bytes;
  for (const Image& frame : draw_sprite_frames(sources, ega_sprite_colours())) append(bytes, encode(frame));
  return bytes;
}

}  // namespace assets
