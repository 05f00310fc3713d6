#pragma once
// The picture as the page holds it: 320x200 RGBA pixels, brought up to date only in the
// rectangles where the game's picture changed since it was last shown, so that the page
// converts, uploads and enlarges those alone. A watched game changes a few players and
// the ball a frame, not the whole pitch. Nothing here needs a browser, so the unit tests
// check it in every build.

#include <cstdint>
#include <span>
#include <vector>

#include "host/common/picture.h"
#include "host/common/viewport.h"

namespace host::web_input {

class PagePicture {
 public:
  PagePicture();

  // Brings the pixels up to `picture` with the colours `palette` (0xRRGGBB by index; an
  // index past its end is black) and returns the rectangles of game pixels it changed:
  // every pixel whose colour differs lies in one of them, and they do not overlap. The
  // first picture, or any change of the colours, is the whole picture; nothing new is
  // no rectangle at all.
  const std::vector<Rect>& update(const Picture& picture, std::span<const uint32_t> palette);

  // kWidth x kHeight pixels, 4 bytes each (R, G, B, 255), rows one after another. They
  // stay at the same address for as long as this lives.
  std::span<const uint8_t> rgba() const { return rgba_; }

 private:
  void band_changes(const Picture& picture, int top, int bottom);
  void convert(const Picture& picture, const Rect& area);

  std::vector<uint8_t> rgba_;
  Picture shown_{};
  std::vector<uint32_t> palette_;
  bool known_ = false;
  std::vector<Rect> changes_;
};

}  // namespace host::web_input
