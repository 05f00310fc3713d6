// SOCCER.EGA: the background of every menu screen. Rows 0-10 are the top bar that
// takes the manager back (or out, from the main menu); rows 13-22 are covered by
// a button strip; the text area, rows 24-185 over columns 0-311, is black, for
// the text drawn on it is white on black. A dark blue frame fills the rest.
#include "art_file.h"
#include "builders.h"

namespace assets {
namespace {

constexpr int kTextTop = 24, kTextBottom = 185, kTextRight = 311;
constexpr std::uint8_t kFrame = kBlue, kFrameLight = kLightBlue, kFrameDark = kBlack;

void top_bar(const Sources& sources, Image& image) {
  image.fill(0, 0, 320, 11, kFrame);
  image.hline(0, 319, 0, kFrameLight);
  image.hline(0, 319, 10, kFrameDark);
  // The name, in the game's letters with a shadow.
  sources.font.draw(image, 5, 2, "GAFFER", kFrameDark);
  sources.font.draw(image, 4, 1, "GAFFER", kYellow);
  image.stamp(ArtFile::load(sources.dir / "background.txt").image("ball"), 57, 2);
  const std::string_view hint = "CLICK THIS BAR TO GO BACK OR QUIT";
  sources.labels.draw(image, 316 - sources.labels.width(hint), 3, hint, kLightCyan);
}

void frame(const Sources& sources, Image& image) {
  image.fill(0, 11, 320, 189, kFrame);
  // Behind the button strip and the text area.
  image.fill(0, 12, 312, 11, kBlack);
  image.fill(0, kTextTop, kTextRight + 1, kTextBottom - kTextTop + 1, kBlack);
  image.hline(0, 319, 11, kFrameDark);
  // Row 23 parts the button strip from the text.
  image.hline(0, kTextRight, 23, kFrame);
  // The right-hand side: a raised edge with a groove down its middle.
  image.vline(312, 12, kTextBottom + 1, kFrameLight);
  image.vline(319, 12, 199, kFrameDark);
  image.vline(315, 15, kTextBottom - 3, kFrameDark);
  image.vline(316, 16, kTextBottom - 2, kFrameLight);
  // The bottom panel.
  image.hline(0, 312, kTextBottom + 1, kFrameLight);
  image.hline(0, 319, 199, kFrameDark);
  const std::string_view motto = "GAFFER  -  THE FOOTBALL MANAGEMENT GAME";
  sources.labels.draw_centred(image, 156, 190, motto, kFrameLight);
}

}  // namespace

Image draw_background(const Sources& sources) {
  Image image(320, 200, kBlack);
  frame(sources, image);
  top_bar(sources, image);
  return image;
}

}  // namespace assets
