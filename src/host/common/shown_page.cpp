#include "host/common/shown_page.h"

#include <algorithm>
#include <cstring>

namespace host {

bool ShownPage::update(const pc::DisplayAdapter& display) {
  // Only the bytes count: a menu that flips between two pages holding the same picture
  // shows nothing new.
  display.shown_memory(now_);
  if (!known_ || now_.size() != kept_.size()) {
    rows_.set();
  } else {
    find_rows(display);
  }
  const bool changed = rows_.any();
  if (changed) kept_.swap(now_);
  known_ = true;
  return changed;
}

// Eight bytes compared at once, and the rows of those that differ looked up one by one.
void ShownPage::find_rows(const pc::DisplayAdapter& display) {
  rows_.reset();
  const std::size_t size = now_.size();
  for (std::size_t at = 0; at < size; at += sizeof(uint64_t)) {
    const std::size_t length = std::min(sizeof(uint64_t), size - at);
    if (length == sizeof(uint64_t)) {
      uint64_t was = 0, is = 0;
      std::memcpy(&was, kept_.data() + at, sizeof was);
      std::memcpy(&is, now_.data() + at, sizeof is);
      if (was == is) continue;
    }
    for (std::size_t i = at; i < at + length; ++i) {
      if (now_[i] == kept_[i]) continue;
      const int row = display.shown_row_of(i);
      if (row == pc::DisplayAdapter::kEveryRow) {
        rows_.set();
        return;
      }
      rows_.set(static_cast<std::size_t>(row));
    }
  }
}

void ShownPage::read_into(const pc::DisplayAdapter& display, pc::DisplayAdapter::Picture& older) {
  const Rows rows = rows_ | rows_before_;
  rows_before_ = rows_;
  for (int first = 0; first < pc::DisplayAdapter::kHeight;) {
    if (!rows[static_cast<std::size_t>(first)]) {
      ++first;
      continue;
    }
    int end = first + 1;
    while (end < pc::DisplayAdapter::kHeight && rows[static_cast<std::size_t>(end)]) ++end;
    display.shown_rows(older, first, end);
    first = end;
  }
}

}  // namespace host
