#include "host/common/shown_page.h"

namespace host {

bool ShownPage::update(const pc::DisplayAdapter& display) {
  // Only the bytes count: a menu that flips between two pages holding the same picture
  // shows nothing new.
  display.shown_memory(now_);
  const bool changed = !known_ || now_ != kept_;
  if (changed) kept_.swap(now_);
  known_ = true;
  return changed;
}

}  // namespace host
