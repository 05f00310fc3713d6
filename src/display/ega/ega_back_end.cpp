// The EGA back-end: menus drawn on the composition page and copied to the hidden
// display page with the pointer, then flipped to at the retrace. The match's frames
// are in ega_match.cpp.

#include "display/back_end.h"
#include "display/ega/ega_draw.h"
#include "display/ega/ega_pages.h"
#include "display/file_layouts.h"
#include "display/files.h"

namespace display {

namespace ega {

namespace {

constexpr int kPointerStep = 2;
constexpr int kRightColumnX = 160;
constexpr std::size_t kGlyphSize = 8;  // a byte a row
void attach(game::Game& g) {
  g.display.picture.assign(kPictureSize, 0);
  g.display.graphics.assign(kGraphicsSize, 0);
  g.display.font.assign(kFontSize, 0);
  g.display.sprites.assign(kSpritesSize, 0);
  g.display.draw_page = kCompositionPage;
  g.display.back_page = kDisplayPage0;
}

void load_files(game::Game& g) {
  g.pc.set_video_mode(pc::Ega::kGraphicsMode);
  g.display.back_page = kDisplayPage0;
  // The title covers the loads; each picture is copied out before the next comes in,
  // and the background stays in the picture buffer for the end of every match.
  const FileLoadEntry* files = kEgaFiles;
  load_file(g, files[kTitleFile]);
  show_picture(g, g.display.picture, kDisplayPage0);
  load_file(g, files[kPitchFile]);
  show_picture(g, g.display.picture, kPitchPage);
  load_file(g, files[kSoccerFile]);
  show_picture(g, g.display.picture, kCompositionPage);
  load_file(g, files[kGraphicsFile]);
  load_file(g, files[kFontFile]);
  load_file(g, files[kPlayerDataFile]);
  load_file(g, files[kSpriteFile]);
}

void show_menus(game::Game& g) {
  g.display.draw_page = kDisplayPage0;
  copy_page(g, kCompositionPage);
  g.display.draw_page = kCompositionPage;
}

void draw_menus(game::Game& g) { g.display.draw_page = kCompositionPage; }

bool drawing_menus(const game::Game& g) { return g.display.draw_page == kCompositionPage; }

void draw_pointer(game::Game& g) {
  draw_sprite(g, kPointerFrame, g.input.pointer_x, g.input.pointer_y, g.display.back_page);
}

// The pointer is drawn afresh on every frame's copy, so there is nothing to take away.
void erase_pointer(game::Game&) {}

// One poll of a menu: the finished picture with the pointer on top goes on the screen
// for the coming frame, and the other display page is made ready after it.
void present_menu_frame(game::Game& g) {
  g.display.draw_page = g.display.back_page;
  copy_page(g, kCompositionPage);
  if (!(g.world.system_flags() & data::kMatchRunning)) draw_pointer(g);
  // Shown before the frame passes rather than after it, so that the pointer on the screen
  // is where the mouse was read a moment ago, not a frame earlier.
  g.pc.ega().set_start_high(static_cast<uint8_t>(g.display.back_page >> 8));
  g.display.back_page ^= kDisplayPage1;
  g.display.draw_page = kCompositionPage;
}

void pointer_polled(game::Game& g, uint16_t x, uint16_t y) {
  store_pointer(g, x, y);
  if (drawing_menus(g)) present_menu_frame(g);
}

// A menu still shows what it has drawn, with the pointer where it stands: without a
// mouse the screen would otherwise stay as it was until a key is held. (The match
// view shows its own frames.)
void pointer_idle(game::Game& g) {
  if (drawing_menus(g)) present_menu_frame(g);
}

void show_menus_as_drawn(game::Game& g) { show_after_frame(g, kCompositionPage); }

// A character cell is a byte of each of the 8 rows: x counts half-columns, so odd
// values fall on the character column to their left.
uint16_t text_cursor_at(int x, int y) { return static_cast<uint16_t>(kBytesPerRow * y + x / 2); }

void draw_glyph_at_cursor(game::Game& g, const uint8_t* glyph) {
  draw_glyph(g, g.text.cursor, glyph);
  ++g.text.cursor;
}

void draw_piece(game::Game& g, const GraphicsFile::Piece& p, PlaneMode mode) {
  draw_block(g, p.row, p.column, p.bytes, p.rows, &g.display.graphics[p.offset], mode);
}

void draw_header_strip(game::Game& g, int n) { draw_piece(g, kGraphicsLayout.strip(n), PlaneMode::PlaneByPlane); }
void clear_band(game::Game& g, int y) { draw_piece(g, kGraphicsLayout.band(y), PlaneMode::AllPlanes); }
void draw_formation_diagram(game::Game& g) { draw_piece(g, kGraphicsLayout.diagram(), PlaneMode::PlaneByPlane); }

}  // namespace

}  // namespace ega

const BackEnd kEgaBackEnd = {
    .attach = ega::attach,
    .load_files = ega::load_files,
    .show_menus = ega::show_menus,
    .draw_menus = ega::draw_menus,
    .show_menus_as_drawn = ega::show_menus_as_drawn,
    .draw_pointer = ega::draw_pointer,
    .erase_pointer = ega::erase_pointer,
    .pointer_step = ega::kPointerStep,
    .pointer_polled = ega::pointer_polled,
    .pointer_idle = ega::pointer_idle,
    .frame_passed = ega::apply_page_after_frame,
    .shown_after_frame = true,
    .match = &kEgaMatch,
    .keys = {},
    .text_cursor_at = ega::text_cursor_at,
    .glyph_size = ega::kGlyphSize,
    .draw_glyph = ega::draw_glyph_at_cursor,
    .draw_header_strip = ega::draw_header_strip,
    .clear_band = ega::clear_band,
    .draw_formation_diagram = ega::draw_formation_diagram,
    .picker_right_column_x = ega::kRightColumnX,
};

}  // namespace display
