// The CGA build's six picture files, made from the same pictures as the EGA
// files. Each kind of picture has its own table of what the 16 colours become,
// chosen so that it reads in both CGA palettes:
//
//   colour   palette 0      palette 1
//     0      black          black
//     1      light green    light cyan
//     2      light red      light magenta
//     3      yellow         white
//
// Colour 0 is black in both and 3 the brightest in both, so text is 3 on 0 and
// the pointer 3 with a 0 outline. Grass is 1 (green, or the cyan pitch of the
// second palette); nothing that has to stand out on the pitch is drawn in 1.
#include <string>

#include "builders.h"
#include "cga.h"

namespace assets {
namespace {

// The title: a night sky, a crowd and a floodlit pitch. The sky stays black
// (a green or cyan sky would read as day); the greys of the stand and the
// floodlight masts and glow become 1, which is the grass's colour too. The dark
// red of the letters' sides, the boards and the striker's shading turns black:
// a checker of 2 and 0 there made the board letters unreadable. Skin is 2
// checkered with black, so the striker's face and arms stand apart from his
// shirt of plain 2.
constexpr CgaColours kTitleColours = {
    plain(0),        // black
    plain(0),        // blue: the night sky
    plain(1),        // green: grass
    plain(1),        // cyan
    plain(0),        // red: the letters' sides, board paper and letters, shading
    plain(2),        // magenta
    checker(2, 0),   // brown: skin, darker than the shirt
    plain(3),        // light grey: roof edge, stars, boots' shine
    plain(1),        // dark grey: masts, roof underside, rows of seats
    plain(1),        // light blue: the floodlights' glow
    plain(1),        // light green: grass stripes (checkered with green already)
    plain(3),        // light cyan: the subtitle
    plain(2),        // light red: shirts, the letters' lower half
    plain(2),        // light magenta
    plain(3),        // yellow: the letters' face, lamps
    plain(3),        // white: highlights, lines, the ball
};

// The menu background: the blue frame becomes 2 with its light edges in 3, and
// the text area stays 0, for the game's text is 3 on 0. The top bar's name and
// hint are 3, which reads better on 2 than on 1 in both palettes, and a frame
// of 2 sets off the buttons of 1 and the formation diagram's grass.
constexpr CgaColours kMenuColours = {
    plain(0),  // black: the text area, the frame's dark edges
    plain(2),  // blue: the frame
    plain(1),  // green
    plain(1),  // cyan
    plain(2),  // red
    plain(2),  // magenta
    plain(2),  // brown
    plain(3),  // light grey: the ball's shading on the top bar
    plain(0),  // dark grey
    plain(3),  // light blue: the frame's light edges and the motto
    plain(1),  // light green
    plain(3),  // light cyan: the hint on the top bar
    plain(2),  // light red
    plain(2),  // light magenta
    plain(3),  // yellow: the name
    plain(3),  // white
};

// The buttons: a face of 1 with black letters reads in both palettes (yellow or
// white letters on a green or cyan face would be too faint); the light edge is 3
// and the shadow 0, so a button still looks raised.
constexpr CgaColours kButtonColours = {
    plain(0),  // black: the bar between buttons
    plain(0),  // blue: the letters
    plain(1),  // green
    plain(1),  // cyan
    plain(2),  // red
    plain(2),  // magenta
    plain(2),  // brown
    plain(1),  // light grey: the face
    plain(0),  // dark grey: the shadow edge
    plain(1),  // light blue
    plain(1),  // light green
    plain(3),  // light cyan
    plain(2),  // light red
    plain(2),  // light magenta
    plain(3),  // yellow
    plain(3),  // white: the light edge and the letters' lit rim
};

// The formation diagram: grass 1, lines and names 3, the manager's players 2 as
// on the pitch (his shirts are 2 there) and the goalkeeper 3 (goalkeepers are
// mostly 3 in the match). The box frames are 1, a shade the text never takes.
constexpr CgaColours kDiagramColours = {
    plain(0),  // black: around the boxes, the counters' shadow
    plain(1),  // blue
    plain(1),  // green: grass
    plain(1),  // cyan
    plain(2),  // red: the outfield counters' rim
    plain(2),  // magenta
    plain(2),  // brown: the goalkeeper's rim
    plain(3),  // light grey: the goal
    plain(1),  // dark grey: the box frames
    plain(1),  // light blue
    plain(1),  // light green: grass stripes
    plain(3),  // light cyan
    plain(2),  // light red: outfield players
    plain(2),  // light magenta
    plain(3),  // yellow: the goalkeeper
    plain(3),  // white: lines, formation names
};

// The match pitch: solid grass in 1 (the light pixels of the stripes too: a
// checker of grass and black would hide the players' dark parts), lines and
// nets 3. The boards above the far touchline keep their letters readable by
// going black and 3: blue, red and brown become 0, white and yellow 3 (red
// letters of 2 on 3 are too faint in the first palette).
constexpr CgaColours kPitchColours = {
    plain(0),  // black: board edges, crowd, the text rows below the pitch
    plain(0),  // blue: board paper and letters
    plain(1),  // green: grass
    plain(1),  // cyan
    plain(0),  // red: board paper and letters, crowd
    plain(2),  // magenta
    plain(0),  // brown: board letters, crowd
    plain(3),  // light grey: the nets
    plain(0),  // dark grey: crowd
    plain(0),  // light blue
    plain(1),  // light green: the light grass stripes
    plain(3),  // light cyan
    plain(2),  // light red: crowd
    plain(2),  // light magenta
    plain(3),  // yellow: board paper and letters
    plain(3),  // white: lines, posts, board paper
};

// The players, by kit. The grass is 1, so no kit has a 1 in it. The manager's
// side plays in 2 with shorts of 3, the opponent in black shirts (0) with shorts
// of 3, so the two sides differ in the shirt, the biggest part of a player, in
// either palette. Goalkeepers are 3 with black shorts, unlike either side. Skin
// is 2 for everyone (a light red face in the first palette); hair, eyes and boots
// stay black.
Kit cga_kit(std::uint8_t shirt, std::uint8_t shade, std::uint8_t number, std::uint8_t shorts, std::uint8_t socks,
            std::uint8_t hands) {
  return {{"shirt", shirt}, {"shirt_shade", shade}, {"number", number}, {"shorts", shorts},
          {"shorts_shade", shorts}, {"socks", socks}, {"hand", hands}, {"boots", 0},
          {"hair", 0}, {"skin", 2}, {"eye", 0}};
}

// The colours that sprites.txt gives by number: the ball is 3 with its grey
// shading turned 0, a dark rim that keeps it apart from a goalkeeper's 3 and
// from the lines; the pointer is 3 with a black outline, so it shows on black
// text areas and on the grass alike.
constexpr std::array<std::uint8_t, 16> kSpriteNumbers = {
    0,  // black: outlines
    0,  // blue
    1,  // green
    1,  // cyan
    2,  // red
    2,  // magenta
    2,  // brown: the marker's shading (the CGA file has no marker frame)
    0,  // light grey: the ball's shading, the hand's cuff
    0,  // dark grey
    1,  // light blue
    1,  // light green
    3,  // light cyan
    2,  // light red
    2,  // light magenta
    3,  // yellow: the marker
    3,  // white: the ball, the pointer
};

const SpriteColours& cga_sprite_colours() {
  static const SpriteColours colours{{{
                                         cga_kit(2, 2, 3, 3, 2, 2),  // the manager's side
                                         cga_kit(0, 0, 3, 3, 0, 2),  // the opponent
                                         cga_kit(3, 3, 0, 0, 3, 3),  // goalkeepers
                                     }},
                                     [](std::uint8_t colour) { return kSpriteNumbers.at(colour); }};
  return colours;
}

// The kick-length marker (not a sprite in the CGA build): the game draws it at
// x = 163 + v + v / 2 for v = 2 to 98, in the two bytes from x / 4 of rows 184,
// 185, 190 and 191, on a ground of colour 3, and wipes an old marker with FFh
// bytes. The picture has that ground already over every byte the marker can
// touch, and the rows between as one bar with a tick under every tenth value.
constexpr int kMarkerLeft = (163 + 2 + 2 / 2) / 4 * 4;            // pixel 164
constexpr int kMarkerRight = (163 + 98 + 98 / 2) / 4 * 4 + 7;     // pixel 315
constexpr int kMarkerTop = 184, kMarkerBottom = 191;

void kick_gauge(Image& image) {
  image.fill(kMarkerLeft, kMarkerTop, kMarkerRight - kMarkerLeft + 1, kMarkerBottom - kMarkerTop + 1, 3);
  for (int value = 10; value <= 90; value += 10) {
    const int middle = 163 + value + value / 2 + 1;
    image.vline(middle, value == 50 ? 186 : 187, value == 50 ? 189 : 188, 0);
  }
}

// A frame: 16 rows of 4 bytes of mask (11b where the background shows), then
// 16 rows of 4 bytes of colour.
Bytes encode_cga(const Image& frame) {
  Image mask(16, 16, 0), colours(16, 16, 0);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 16; ++x) {
      const std::uint8_t pixel = frame.at(x, y);
      if (pixel == kClear) mask.set(x, y, 3);
      else colours.set(x, y, pixel);
    }
  Bytes bytes = cga_rows(mask, 0, 0, 16, 16);
  append(bytes, cga_rows(colours, 0, 0, 16, 16));
  return bytes;
}

}  // namespace

Bytes build_title_cga(const Sources& sources) { return cga_screen(to_cga(draw_title(sources), kTitleColours)); }

Bytes build_background_cga(const Sources& sources) {
  return cga_screen(to_cga(draw_background(sources), kMenuColours));
}

Bytes build_graphics_cga(const Sources& sources) {
  Bytes bytes;
  for (int strip = 0; strip < 8; ++strip)
    append(bytes, cga_rows(to_cga(draw_header_strip(sources, strip), kButtonColours), 0, 0, 312, 10));
  append(bytes, Bytes(9 * 78, 0));  // the blank band, all colour 0
  append(bytes, cga_rows(to_cga(draw_formation_diagram(sources), kDiagramColours), 0, 0, 192, 128));
  return bytes;
}

// Each glyph row of 8 pixels becomes two bytes: colour 3 where the letter is,
// 0 around it.
Bytes build_font_cga(const Sources& sources) {
  Bytes bytes;
  for (char c : kCharacterMap)
    for (std::uint8_t row : sources.font.glyph(c))
      for (int half = 0; half < 2; ++half) {
        std::uint8_t byte = 0;
        for (int i = 0; i < 4; ++i)
          if ((row >> (7 - 4 * half - i)) & 1) byte = static_cast<std::uint8_t>(byte | 3 << (6 - 2 * i));
        bytes.push_back(byte);
      }
  return bytes;
}

// Plain rows, top first (the game copies them to the screen's banks itself).
Bytes build_pitch_cga(const Sources& sources) {
  Image pitch = to_cga(draw_pitch_field(sources), kPitchColours);
  kick_gauge(pitch);
  return cga_rows(pitch, 0, 0, 320, 200);
}

// Frames 0-56: the EGA file's frames without the last, the kick-length marker.
Bytes build_sprites_cga(const Sources& sources) {
  const std::vector<Image> frames = draw_sprite_frames(sources, cga_sprite_colours());
  Bytes bytes;
  for (int frame = 0; frame < kSpriteFrames - 1; ++frame) append(bytes, encode_cga(frames[static_cast<std::size_t>(frame)]));
  return bytes;
}

}  // namespace assets
