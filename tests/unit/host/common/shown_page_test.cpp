// A host that reads each new picture into the second of two buffers, only in the rows
// whose memory changed, has the whole picture in it every time.
#include "host/common/shown_page.h"

#include <gtest/gtest.h>

#include <random>

#include "pc/cga.h"
#include "pc/ega.h"

namespace {

using Picture = pc::DisplayAdapter::Picture;

// Plays frames of random changes (single bytes, page flips, whole pages copied, nothing
// at all), reading each changed picture as the window does, and checks the buffer read
// into against the whole picture. Now and then the page is forgotten, as when a window
// is opened again with both its buffers empty.
template <typename Change>
void play(pc::DisplayAdapter& adapter, Change change, unsigned seed) {
  std::mt19937 random(seed);
  host::ShownPage shown;
  std::array<Picture, 2> buffers{};
  std::size_t drawn = 0;
  for (int frame = 0; frame < 3000; ++frame) {
    SCOPED_TRACE("frame " + std::to_string(frame));
    change(random);
    if (random() % 200 == 0) {
      shown.forget();
      buffers = {};
    }
    Picture previous = buffers[drawn];
    if (!shown.update(adapter)) continue;
    Picture& next = buffers[1 - drawn];
    shown.read_into(adapter, next);
    drawn = 1 - drawn;
    Picture whole{};
    adapter.shown_picture(whole);
    ASSERT_EQ(next, whole);
    // Every row that differs from the picture before was reported.
    for (int y = 0; y < pc::DisplayAdapter::kHeight; ++y) {
      const auto row = previous.begin() + y * pc::DisplayAdapter::kWidth;
      if (!std::equal(row, row + pc::DisplayAdapter::kWidth, whole.begin() + y * pc::DisplayAdapter::kWidth)) {
        ASSERT_TRUE(shown.changed_rows()[static_cast<std::size_t>(y)]) << "row " << y;
      }
    }
  }
}

}  // namespace

TEST(ShownPageReading, TheBufferReadIntoHoldsTheWholePictureFrameAfterFrame) {
  pc::Ega ega;
  play(
      ega,
      [&](std::mt19937& r) {
        switch (r() % 8) {
          case 0: ega.set_start_high(static_cast<uint8_t>(r() % 2 ? 0x00 : 0x20)); break;  // a page flip
          case 1: ega.move_run(0x2000, 0x0000, 8000); break;                            // a page copied whole
          case 2: break;                                                                // nothing new
          default:
            for (int n = static_cast<int>(r() % 12); n > 0; --n) {
              ega.set_map_mask(static_cast<uint8_t>(1 + r() % 15));
              ega.write(static_cast<uint16_t>(r() % 0x4000), static_cast<uint8_t>(r()));
            }
        }
      },
      1);
  pc::Cga cga;
  play(
      cga,
      [&](std::mt19937& r) {
        if (r() % 40 == 0) cga.set_color_select(static_cast<uint8_t>(r()));
        for (int n = static_cast<int>(r() % 12); n > 0; --n) {
          cga.write(static_cast<uint16_t>(r() % pc::Cga::kMemorySize), static_cast<uint8_t>(r()));
        }
      },
      2);
}
