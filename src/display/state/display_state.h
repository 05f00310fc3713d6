#pragma once
// The display's state, kept in game::Game: the buffers the back-end loads its files
// into, where drawing goes, and what only the CGA back-end keeps.

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace display {

struct BackEnd;

// What only the CGA back-end keeps: it has one screen and no pages, so the pitch and
// the title wait in main memory, and the pointer is drawn over a saved background.
struct CgaDisplayState {
  static constexpr uint16_t kNoPointer = 0xFFFF;
  std::vector<uint8_t> title;        // TITLE.CGA, shown as soon as it is in
  std::vector<uint8_t> pitch;        // PITCH.CGA: 200 rows of 80 bytes, top to bottom
  std::vector<uint8_t> match_frame;  // the pitch rows a match frame is drawn in, with spare rows
  std::array<uint8_t, 64> pointer_save{};  // the screen under the pointer: 16 rows of 4 bytes
  uint16_t pointer_save_address = kNoPointer;
  uint8_t palette_select = 0;
  int marker_x = 166;        // where the marker on the screen was drawn: at first, for kick length 2
  bool marker_stale = true;  // draw it again even where it stands
};

// The display back-end's buffers and drawing targets, sized and set by it.
struct DisplayState {
  const BackEnd* back_end = nullptr;  // the machine's adapter's, chosen once by display::attach
  uint16_t draw_page = 0;  // where drawing goes
  uint16_t back_page = 0;  // the page being made ready to show next
  std::optional<uint16_t> page_after_frame;  // the EGA's page to show once the coming frame has passed
  std::vector<uint8_t> picture;   // one picture file
  std::vector<uint8_t> graphics;  // header strips, blank band, pitch diagram
  std::vector<uint8_t> font;
  std::vector<uint8_t> sprites;
  CgaDisplayState cga;
};

}  // namespace display
