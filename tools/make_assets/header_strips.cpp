// The button bars of the menu screens: eight strips of 312x10 pixels, five button
// places each at columns 2, 64, 126, 188 and 250, 60 pixels wide. A place with no
// button stays the colour of the bar.
#include <array>
#include <stdexcept>
#include <string_view>

#include "builders.h"

namespace assets {
namespace {

constexpr int kWidth = 312, kHeight = 10, kButtonWidth = 60;
constexpr std::array<int, 5> kButtonX = {2, 64, 126, 188, 250};
constexpr std::uint8_t kBar = kBlack;
constexpr std::uint8_t kFace = kLightGrey, kLight = kWhite, kShadow = kDarkGrey, kInk = kBlue;

using Labels = std::array<std::string_view, 5>;
// Strip 2 is drawn by no screen and is left an empty bar.
constexpr std::array<Labels, 8> kLabels = {{
    {"CHANGE", "LOAD", "SAVE", "NEW GAME", "SEASON"},           // main menu
    {"FIXTURES", "OFFICE", "SQUAD", "FORMATION", "NEXT GAME"},  // season hub
    {"", "", "", "", ""},
    {"FORMATION", "PICK TEAM", "POSITION", "", ""},            // formation
    {"RESERVES", "INJURIES", "PLAYERS", "", ""},               // squad
    {"FINANCES", "LOAN", "BUY", "SELL", "CONTRACT"},           // club office
    {"FORTHCOMING", "LEAGUE", "HOME", "AWAY", "CUPS"},         // fixtures
    {"FA CUP", "LEAGUE CUP", "EURO CUP", "EFA CUP", "UEFA CUP"},  // cup venues
}};

void button(const Sources& sources, Image& strip, int x, std::string_view label) {
  strip.fill(x, 0, kButtonWidth, kHeight, kFace);
  strip.hline(x, x + kButtonWidth - 2, 0, kLight);
  strip.vline(x, 0, kHeight - 2, kLight);
  strip.hline(x + 1, x + kButtonWidth - 1, kHeight - 1, kShadow);
  strip.vline(x + kButtonWidth - 1, 1, kHeight - 1, kShadow);
  if (sources.labels.width(label) > kButtonWidth - 4)
    throw std::runtime_error("button label too wide: " + std::string(label));
  // Letters pressed into the face: ink with a light edge below and to the right.
  sources.labels.draw_centred(strip, x + kButtonWidth / 2 + 1, 3, label, kLight);
  sources.labels.draw_centred(strip, x + kButtonWidth / 2, 2, label, kInk);
}

}  // namespace

Image draw_header_strip(const Sources& sources, int strip) {
  Image image(kWidth, kHeight, kBar);
  const Labels& labels = kLabels.at(static_cast<std::size_t>(strip));
  for (std::size_t i = 0; i < kButtonX.size(); ++i)
    if (!labels[i].empty()) button(sources, image, kButtonX[i], labels[i]);
  return image;
}

Bytes build_graphics(const Sources& sources) {
  Bytes bytes;
  for (int strip = 0; strip < 8; ++strip) append(bytes, to_planes(draw_header_strip(sources, strip), 0, 0, kWidth, kHeight));
  // The blank band that clears a text line: 9 rows of 39 bytes, all colour 0.
  append(bytes, Bytes(9 * 39, 0));
  append(bytes, to_planes(draw_formation_diagram(sources), 0, 0, 192, 128));
  return bytes;
}

}  // namespace assets
