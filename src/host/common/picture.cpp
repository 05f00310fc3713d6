/*
 * Starts zeroed, is filled by the adapter and returned by value.
 */
#include "host/common/picture.h"

namespace host {

Picture displayed_picture(const pc::DisplayAdapter& display) {
  Picture pixels{};
  display.shown_picture(pixels);
  return pixels;
}

}  // namespace host
