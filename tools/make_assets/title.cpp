// TITLE.EGA: shown while the game loads. A night match under floodlights: the
// name in big shaded letters, a packed stand, the pitch, a forward striking the
// ball, and the credits line.
#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "art_file.h"
#include "builders.h"
#include "random.h"

namespace assets {
namespace {

constexpr int kBlock = 6;              // pixels per block of the big letters
// The bands from top to bottom: sky in rows 0 to 83, stand 84 to 117, boards 118 to 125, pitch 126
// to 187, and the credits strip below.
constexpr int kStandTop = 84, kBoardsTop = 118, kPitchTop = 126, kPitchBottom = 187;

// Ordered dithering: how two colours mix into the shades in between.
constexpr int kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
// Compares the cell's threshold, 0 to 15, with the amount in sixteenths. An amount of 0 gives all
// a and 1 gives all b; 0.5 passes the eight thresholds below 8, a checkerboard. x and y must not
// be negative, as they index the table.
std::uint8_t mix(std::uint8_t a, std::uint8_t b, double amount_of_b, int x, int y) {
  return kBayer[y % 4][x % 4] < amount_of_b * 16.0 ? b : a;
}

void sky(Image& image) {
  Random random(7);
  for (int y = 0; y < kStandTop; ++y)
    for (int x = 0; x < 320; ++x) {
      // Black down to row 20, full blue from row 80, and an even mix at row 50.
      const double depth = std::clamp((y - 20) / 60.0, 0.0, 1.0);
      image.set(x, y, mix(kBlack, kBlue, depth, x, y));
    }
  for (int i = 0; i < 90; ++i) {
    // x is drawn before y because the declarators run in order. Passing both calls as arguments of
    // one function would leave that order to the compiler, and the stars could differ between
    // builds.
    const int x = random.between(0, 319), y = random.between(0, 70);
    image.set(x, y, random.percent(25) ? kWhite : kLightGrey);
  }
}

// A floodlight pylon: a lattice mast and a bank of lamps with a glow round it.
void floodlight(Image& image, int centre) {
  for (int y = 14; y < kStandTop + 4; ++y) {
    image.set(centre - 3, y, kDarkGrey);
    image.set(centre + 3, y, kDarkGrey);
    // Over eight rows rung * 6 / 7 runs 0, 0, 1, 2, 3, 4, 5, 6, taking one brace from the left
    // post to the right and the other back, so they cross in an X.
    const int rung = (y - 14) % 8;
    image.set(centre - 3 + rung * 6 / 7, y, kDarkGrey);
    image.set(centre + 3 - rung * 6 / 7, y, kDarkGrey);
  }
  for (int r = 22; r >= 12; r -= 5)
    for (int y = 10 - r; y <= 10 + r; ++y)
      for (int x = centre - r * 2; x <= centre + r * 2; ++x) {
        // Halving the horizontal distance makes the glow twice as wide as it is high: radius 12
        // reaches 24 pixels sideways but 12 rows up and down.
        const double d = std::hypot((x - centre) / 2.0, y - 10.0);
        // inside() has to come first, since the glow runs off the top and sides of the picture.
        // Only black and blue are tinted, which keeps the stars and the mast.
        if (d <= r && image.inside(x, y) && (image.at(x, y) == kBlack || image.at(x, y) == kBlue))
          image.set(x, y, mix(image.at(x, y), r > 16 ? kBlue : kLightBlue, r > 16 ? 0.5 : 0.35, x, y));
      }
  image.fill(centre - 12, 4, 25, 11, kDarkGrey);
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 6; ++column) {
      const int x = centre - 11 + column * 4, y = 5 + row * 3;
      image.fill(x, y, 3, 2, kWhite);
      image.set(x + 2, y + 1, kYellow);
    }
}

void stand(const Sources& sources, Image& image) {
  // All the crowd's choices come from this one sequence, so an extra or missing draw changes every
  // figure after it.
  Random random(42);
  // Roof and its underside.
  image.hline(0, 319, kStandTop, kLightGrey);
  image.fill(0, kStandTop + 1, 320, 5, kDarkGrey);
  for (int x = 0; x < 320; x += 4) image.set(x, kStandTop + 3, kBlack);
  // The crowd: a head over a shirt, in tiers, darker towards the back.
  const std::array<std::uint8_t, 10> shirts = {kRed, kLightRed, kBlue, kLightBlue, kWhite,
                                               kYellow, kLightGrey, kDarkGrey, kRed, kWhite};
  for (int y = kStandTop + 6; y < kBoardsTop; ++y) image.hline(0, 319, y, (y % 9 == 0) ? kDarkGrey : kBlack);
  // Tiers start every 4 rows, from 91 to 111; the bound stops a figure from reaching the boards.
  // The x start alternates between 0 and 2, so heads sit between those of the next tier.
  for (int y = kStandTop + 7; y + 3 < kBoardsTop; y += 4)
    for (int x = (y / 4) % 2 * 2; x < 318; x += 4) {
      // Empty seats thin out towards the front: 11 in 100 on row 91, 6 in 100 on row 111.
      if (random.percent(12 - (y - kStandTop) / 4)) continue;
      // The chance of being lit rises from 44 in 100 on row 91 to 84 on row 111.
      const bool lit = random.percent(30 + (y - kStandTop) * 2);
      image.set(x + 1, y, random.percent(80) ? kBrown : kLightRed);
      // Unlit figures pick from the first eight colours. Lit ones use all ten, where red and white
      // have two places each and so turn up more often.
      image.hline(x, x + 2, y + 1, shirts[static_cast<std::size_t>(random.between(0, lit ? 9 : 7))]);
      image.hline(x, x + 2, y + 2, lit ? image.at(x + 1, y + 1) : kDarkGrey);
    }
  // The posts are drawn after the crowd so that they stand in front of it.
  for (int x = 31; x < 320; x += 64) image.vline(x, kStandTop + 6, kBoardsTop - 1, kDarkGrey);
  // The boards along the front of the stand.
  struct Board {
    std::string_view text;
    std::uint8_t paper, ink;
  };
  constexpr std::array<Board, 5> boards = {{{"GAFFER", kBlue, kYellow},
                                            {"MATCH DAY", kWhite, kRed},
                                            {"SEASON 1989", kRed, kWhite},
                                            {"GAFFER", kYellow, kBlue},
                                            {"TICKETS", kWhite, kBlue}}};
  for (int i = 0; i < 5; ++i) {
    const Board& board = boards[static_cast<std::size_t>(i)];
    const int x = i * 64;
    image.fill(x, kBoardsTop, 64, 8, board.paper);
    image.vline(x + 63, kBoardsTop, kBoardsTop + 7, kBlack);
    image.hline(x, x + 63, kBoardsTop + 7, kBlack);
    sources.labels.draw_centred(image, x + 32, kBoardsTop + 1, board.text, board.ink);
  }
}

// The pitch seen from the stand opposite: stripes across, widening towards us,
// the near touchline, the halfway line and the centre circle.
void pitch(Image& image) {
  for (int y = kPitchTop; y <= kPitchBottom; ++y) {
    // The power below 1 makes depth grow more slowly towards the bottom, which widens the stripes.
    // Times 9 it runs from 2 on the top row to 8 on the last: stripe 2 is 6 rows high, stripe 7 is
    // 11.
    const double depth = std::pow((y - kPitchTop + 6.0) / 70.0, 0.6);
    const bool light = static_cast<int>(depth * 9.0) % 2 == 1;
    for (int x = 0; x < 320; ++x) image.set(x, y, light ? mix(kGreen, kLightGreen, 0.5, x, y) : kGreen);
  }
  image.hline(0, 319, kPitchTop + 2, kWhite);
  // Leans one pixel to the right for every six rows, from x = 215 to 225.
  for (int y = kPitchTop + 2; y <= kPitchBottom; ++y) image.set(215 + (y - kPitchTop) / 6, y, kWhite);
  image.ellipse(222.0, 160.0, 70.0, 17.0, kWhite);
  image.ellipse(222.0, 160.0, 70.0, 16.5, kWhite);
}

Image letter(const ArtPiece& piece) {
  Image mask(piece.width() * kBlock, piece.height() * kBlock, kClear);
  for (int row = 0; row < piece.height(); ++row)
    for (int column = 0; column < piece.width(); ++column) {
      const char cell = piece.rows[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
      for (int v = 0; v < kBlock; ++v)
        for (int u = 0; u < kBlock; ++u) {
          const int n = kBlock - 1;
          // X fills the block. Each digit fills half of it, diagonal included, and names the
          // corner cut off as laid out on a numeric keypad: 7 top left, 9 top right, 1 bottom
          // left, 3 bottom right. Other characters leave the block clear.
          const bool filled = cell == 'X' || (cell == '7' && u + v >= n) || (cell == '9' && v >= u) ||
                              (cell == '1' && u >= v) || (cell == '3' && u + v <= n);
          if (filled) mask.set(column * kBlock + u, row * kBlock + v, kWhite);
        }
    }
  return mask;
}

// The name: gold letters lit from above, a deep red side and a black edge.
void logo(const ArtFile& art, Image& image, int top) {
  constexpr std::string_view kName = "GAFFER";
  constexpr int kGap = 8, kDepth = 4;
  const int height = art.piece("G").height() * kBlock;
  // Starts one gap short, because the loop adds a gap after each letter, the last included; six
  // letters have five gaps between them.
  int width = -kGap;
  for (char c : kName) width += art.piece(std::string(1, c)).width() * kBlock + kGap;
  Image face(320, 200, kClear);
  int x = (320 - width) / 2;
  for (char c : kName) {
    const Image mask = letter(art.piece(std::string(1, c)));
    face.stamp(mask, x, top);
    x += mask.width() + kGap;
  }
  // Counts anything outside the layer as clear, so the passes below can look at neighbours past
  // the border.
  const auto in = [&](const Image& layer, int px, int py) { return layer.inside(px, py) && layer.at(px, py) != kClear; };
  // The face joined with its copies shifted 1 to 4 pixels down and right. Shift 0 is included, so
  // the body contains the face, which the edge and colour passes rely on.
  Image body(320, 200, kClear);
  for (int y = 0; y < 200; ++y)
    for (int px = 0; px < 320; ++px)
      for (int d = 0; d <= kDepth; ++d)
        if (in(face, px - d, y - d)) body.set(px, y, kWhite);
  for (int y = 0; y < 200; ++y)
    for (int px = 0; px < 320; ++px) {
      // A pixel outside the body turns black if one of its eight neighbours is inside, giving a
      // one-pixel outline.
      if (in(body, px, y)) continue;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          if (in(body, px + dx, y + dy)) image.set(px, y, kBlack);
    }
  for (int y = 0; y < 200; ++y)
    for (int px = 0; px < 320; ++px) {
      if (!in(body, px, y)) continue;
      if (!in(face, px, y)) {
        // Side pixels directly right of or below the face are plain red; the rest get black on 5
        // thresholds of 16.
        image.set(px, y, in(face, px - 1, y) || in(face, px, y - 1) ? kRed : mix(kRed, kBlack, 0.3, px, y));
        continue;
      }
      const double t = double(y - top) / height;
      std::uint8_t colour = kYellow;
      // A pixel with no face above it is a top edge and goes white at any height. Otherwise white
      // fades to yellow by t = 0.18, and yellow turns light red from 0.55, fully so at 0.95; t =
      // 0.75 is half and half.
      if (!in(face, px, y - 1)) colour = kWhite;
      else if (t < 0.18) colour = mix(kWhite, kYellow, t / 0.18, px, y);
      else if (t > 0.55) colour = mix(kYellow, kLightRed, std::min(1.0, (t - 0.55) / 0.4), px, y);
      image.set(px, y, colour);
    }
}

// Dashes trailing the ball along its flight from the boot.
void speed_lines(Image& image, int from_x, int from_y, int to_x, int to_y) {
  // The two ends must differ, since the direction is divided by this length.
  const double length = std::hypot(to_x - from_x, to_y - from_y);
  const double dx = (to_x - from_x) / length, dy = (to_y - from_y) / length;
  // Three lanes, 4 pixels apart at right angles to the flight, with 4-pixel dashes every 9. For
  // the call in draw_title the length is about 44: five dashes in the middle lane, four in each
  // outer one, which start 6 further along.
  for (int lane = -1; lane <= 1; ++lane)
    for (double t = lane == 0 ? 0.0 : 6.0; t + 4.0 < length; t += 9.0) {
      const double x = from_x + dx * t - dy * lane * 4.0, y = from_y + dy * t + dx * lane * 4.0;
      image.line(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y)),
                 static_cast<int>(std::lround(x + dx * 4.0)), static_cast<int>(std::lround(y + dy * 4.0)),
                 lane == 0 ? kWhite : kLightGrey);
    }
}

}  // namespace

// Paints from back to front, so the order of calls matters: the stand's roof covers the feet of
// the masts, and the logo lies over the sky and the lamps' glow.
Image draw_title(const Sources& sources) {
  const ArtFile art = ArtFile::load(sources.dir / "title.txt");
  Image image(320, 200, kBlack);
  sky(image);
  floodlight(image, 14);
  floodlight(image, 305);
  stand(sources, image);
  pitch(image);
  logo(art, image, 10);
  const std::string_view subtitle = "FOOTBALL MANAGEMENT";
  const int sub_x = (320 - GameFont::width(subtitle)) / 2;
  // The black copy, one pixel right and down, goes first so the cyan text lies over its own
  // shadow.
  sources.font.draw(image, sub_x + 1, 66, subtitle, kBlack);
  sources.font.draw(image, sub_x, 65, subtitle, kLightCyan);

  const Image player = art.image("player");
  // Puts the player's last row on row 187, the bottom of the pitch, whatever the height of the
  // piece.
  image.stamp(player, 26, kPitchBottom - player.height() + 1);
  speed_lines(image, 100, 148, 143, 138);
  image.stamp(art.image("ball"), 146, 128);

  const std::string_view credits = "(C) 1989 GAFFER SOFTWARE";
  image.fill(0, kPitchBottom + 1, 320, 200 - kPitchBottom - 1, kBlack);
  sources.font.draw(image, (320 - GameFont::width(credits)) / 2, 190, credits, kLightGrey);
  return image;
}

}  // namespace assets
