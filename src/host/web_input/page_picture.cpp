#include "host/web_input/page_picture.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace host::web_input {

namespace {

constexpr int kBand = 8;         // changed rows are looked at in bands of this many
constexpr int kGapToSplit = 24;  // unchanged columns that part two changed areas of a band
static_assert(kWidth % sizeof(uint64_t) == 0);

}  // namespace

PagePicture::PagePicture() : rgba_(static_cast<std::size_t>(kWidth * kHeight * 4)) {}

const std::vector<Rect>& PagePicture::update(const Picture& picture, std::span<const uint32_t> palette) {
  changes_.clear();
  if (!known_ || !std::equal(palette.begin(), palette.end(), palette_.begin(), palette_.end())) {
    palette_.assign(palette.begin(), palette.end());
    known_ = true;
    changes_.push_back({0, 0, kWidth, kHeight});
  } else {
    for (int top = 0; top < kHeight; top += kBand) {
      const int bottom = std::min(top + kBand, kHeight);
      const auto from = shown_.begin() + top * kWidth;
      if (!std::equal(from, shown_.begin() + bottom * kWidth, picture.begin() + top * kWidth)) {
        band_changes(picture, top, bottom);
      }
    }
  }
  for (const Rect& area : changes_) convert(picture, area);
  shown_ = picture;
  return changes_;
}

// The band's changed columns as runs, each one rectangle; a run that continues the
// band above over the same columns makes that rectangle taller instead.
void PagePicture::band_changes(const Picture& picture, int top, int bottom) {
  // Eight pixels are compared at once, and only those that differ one by one: most of
  // a changed band is as it was.
  std::array<bool, kWidth> changed{};
  for (int y = top; y < bottom; ++y) {
    const uint8_t* was = shown_.data() + static_cast<std::size_t>(y) * kWidth;
    const uint8_t* now = picture.data() + static_cast<std::size_t>(y) * kWidth;
    for (std::size_t x = 0; x < kWidth; x += sizeof(uint64_t)) {
      uint64_t a = 0;
      uint64_t b = 0;
      std::memcpy(&a, was + x, sizeof a);
      std::memcpy(&b, now + x, sizeof b);
      if (a == b) continue;
      for (std::size_t i = x; i < x + sizeof(uint64_t); ++i) changed[i] = changed[i] || was[i] != now[i];
    }
  }
  int start = -1;
  int last = -1;
  for (int x = 0; x <= kWidth; ++x) {
    const bool on = x < kWidth && changed[static_cast<std::size_t>(x)];
    if (on) {
      if (start < 0) start = x;
      last = x;
    } else if (start >= 0 && (x == kWidth || x - last > kGapToSplit)) {
      const Rect run{start, top, last + 1 - start, bottom - top};
      const auto above = std::find_if(changes_.begin(), changes_.end(), [&](const Rect& r) {
        return r.x == run.x && r.w == run.w && r.y + r.h == run.y;
      });
      if (above != changes_.end()) {
        above->h += run.h;
      } else {
        changes_.push_back(run);
      }
      start = -1;
    }
  }
}

void PagePicture::convert(const Picture& picture, const Rect& area) {
  for (int y = area.y; y < area.y + area.h; ++y) {
    for (int x = area.x; x < area.x + area.w; ++x) {
      const std::size_t at = static_cast<std::size_t>(y) * kWidth + static_cast<std::size_t>(x);
      const uint8_t index = picture[at];
      const uint32_t c = index < palette_.size() ? palette_[index] : 0;
      uint8_t* out = rgba_.data() + at * 4;
      out[0] = static_cast<uint8_t>(c >> 16);
      out[1] = static_cast<uint8_t>(c >> 8);
      out[2] = static_cast<uint8_t>(c);
      out[3] = 0xFF;
    }
  }
}

}  // namespace host::web_input
