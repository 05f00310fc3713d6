// The CGA back-end: one screen and no pages. Menus draw straight onto the screen; the
// pointer is drawn over a saved background when a zone wait begins and whenever it
// moves, and taken away when a zone is chosen. The P key swaps the two palettes.

#include <array>

#include "display/back_end.h"
#include "display/cga/cga_draw.h"
#include "display/cga/cga_layout.h"
#include "display/files.h"

namespace display {

namespace cga {

namespace {

constexpr int kPointerStep = 1;
constexpr int kRightColumnX = 159;
constexpr uint8_t kPaletteKeyDown = 0x04;  // key_state bit 2
constexpr uint8_t kPaletteKeyPress = 0x19;
constexpr uint8_t kPaletteKeyRelease = 0x99;

void attach(game::Game& g) {
  g.display.picture.assign(cga::kScreenImageSize, 0);
  g.display.graphics.assign(cga::kGraphicsSize, 0);
  g.display.font.assign(cga::kFontSize, 0);
  g.display.sprites.assign(cga::kSpriteSetSize * cga::kSpriteSets, 0);
  g.display.cga.title.assign(cga::kScreenImageSize, 0);
  g.display.cga.pitch.assign(cga::kPitchSize, 0);
  g.display.cga.match_frame.assign(static_cast<std::size_t>(cga::kMatchFrameRows * cga::kBytesPerRow), 0);
  g.display.cga.pointer_save_address = CgaDisplayState::kNoPointer;
  g.display.cga.palette_select = 0;
}

void load_files(game::Game& g) {
  g.pc.set_video_mode(pc::Cga::kGraphicsMode);
  // The title goes up as soon as it is in, in the mode's own palette, and stays
  // through the other loads.
  const FileLoadEntry* files = kCgaFiles;
  load_file(g, files[kTitleFile]);
  cga::show_picture(g, g.display.cga.title);
  for (const FileEntry f : {kSoccerFile, kGraphicsFile, kFontFile, kPlayerDataFile, kPitchFile, kSpriteFile}) {
    load_file(g, files[f]);
  }
}

void show_menus(game::Game& g) {
  cga::make_shifted_sets(g);
  g.pc.set_cga_palette(g.display.cga.palette_select);
  cga::show_picture(g, g.display.picture);
}

// One screen: menus are always drawn where they are shown.
void draw_menus(game::Game&) {}
void show_menus_as_drawn(game::Game&) {}

bool match_running(game::Game& g) { return (g.world.system_flags() & data::kMatchRunning) != 0; }

// Nothing moved: the screen stays as it is.
void pointer_idle(game::Game&) {}

// What is drawn is on the screen already.
void frame_passed(game::Game&) {}

void pointer_polled(game::Game& g, uint16_t x, uint16_t y) {
  if (x == g.input.pointer_x && y == g.input.pointer_y) return;
  store_pointer(g, x, y);
  if (match_running(g)) return;
  // Departure: moved before the frame passes, not after. On the adapter it was drawn
  // in the blanking and seen in the frame that followed; here a frame is shown as the
  // wait begins, so this is what puts the pointer in that same frame.
  cga::erase_pointer(g);
  cga::draw_pointer(g);
}

// Each press swaps the palette once; while a text field waits for a key, P is a letter.
void palette_key_pressed(game::Game& g) {
  if ((g.input.key_state & kPaletteKeyDown) || (g.world.system_flags() & data::kTextEntryWaiting)) return;
  g.display.cga.palette_select ^= 1;
  g.pc.set_cga_palette(g.display.cga.palette_select);
  g.input.key_state |= kPaletteKeyDown;
}

void palette_key_released(game::Game& g) { g.input.key_state &= static_cast<uint8_t>(~kPaletteKeyDown); }

constexpr std::array<KeyEntry, 2> kKeys = {{
    {kPaletteKeyPress, palette_key_pressed},
    {kPaletteKeyRelease, palette_key_released},
}};

// Layout x counts 4-pixel units, and a byte holds 4 pixels: odd x is not rounded.
uint16_t text_cursor_at(int x, int y) {
  return static_cast<uint16_t>(pc::Cga::row_offset(y) + x);
}

void draw_glyph_at_cursor(game::Game& g, const uint8_t* glyph) {
  cga::draw_glyph(g, g.text.cursor, glyph);
  g.text.cursor = static_cast<uint16_t>(g.text.cursor + 2);
}

void draw_piece(game::Game& g, const GraphicsFile::Piece& p) {
  cga::draw_block(g, p.row, p.column, p.bytes, p.rows, &g.display.graphics[p.offset]);
}

void draw_header_strip(game::Game& g, int n) { draw_piece(g, kGraphicsLayout.strip(n)); }
void clear_band(game::Game& g, int y) { draw_piece(g, kGraphicsLayout.band(y)); }
void draw_formation_diagram(game::Game& g) { draw_piece(g, kGraphicsLayout.diagram()); }

}  // namespace

}  // namespace cga

const BackEnd kCgaBackEnd = {
    .attach = cga::attach,
    .load_files = cga::load_files,
    .show_menus = cga::show_menus,
    .draw_menus = cga::draw_menus,
    .show_menus_as_drawn = cga::show_menus_as_drawn,
    .draw_pointer = cga::draw_pointer,
    .erase_pointer = cga::erase_pointer,
    .pointer_step = cga::kPointerStep,
    .pointer_polled = cga::pointer_polled,
    .pointer_idle = cga::pointer_idle,
    .frame_passed = cga::frame_passed,
    .shown_after_frame = false,
    .match = &kCgaMatch,
    .keys = cga::kKeys,
    .text_cursor_at = cga::text_cursor_at,
    .glyph_size = cga::kGlyphSize,
    .draw_glyph = cga::draw_glyph_at_cursor,
    .draw_header_strip = cga::draw_header_strip,
    .clear_band = cga::clear_band,
    .draw_formation_diagram = cga::draw_formation_diagram,
    .picker_right_column_x = cga::kRightColumnX,
};

}  // namespace display
