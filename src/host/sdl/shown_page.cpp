#include "host/sdl/shown_page.h"

#include <algorithm>
#include <cstring>

namespace host::sdl {

namespace {

// Copies `count` bytes to `kept` if they differ from it; true if they did.
bool refresh(uint8_t* kept, const uint8_t* now, std::size_t count) {
  if (std::memcmp(kept, now, count) == 0) return false;
  std::memcpy(kept, now, count);
  return true;
}

}  // namespace

bool ShownPage::update(const pc::Ega& ega) {
  const uint16_t start = ega.start_address();
  // Only the bytes count: a menu that flips between two pages holding the same picture
  // shows nothing new.
  bool changed = !known_;
  // The page may run past the top of the 64 KiB planes and wrap to address 0, as the
  // display's address counter does.
  const std::size_t first = std::min<std::size_t>(kPageBytes, pc::Ega::kPlaneSize - start);
  for (int p = 0; p < 4; ++p) {
    uint8_t* kept = planes_[static_cast<std::size_t>(p)].data();
    const uint8_t* plane = ega.plane(p);
    if (refresh(kept, plane + start, first)) changed = true;
    if (first < kPageBytes && refresh(kept + first, plane, kPageBytes - first)) changed = true;
  }
  known_ = true;
  return changed;
}

}  // namespace host::sdl
