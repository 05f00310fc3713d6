#pragma once
// The picture on the screen as a host reads it: 320x200 colour indices.

#include "pc/display_adapter.h"

namespace host {

using Picture = pc::DisplayAdapter::Picture;
inline constexpr int kWidth = pc::DisplayAdapter::kWidth;
inline constexpr int kHeight = pc::DisplayAdapter::kHeight;

// The picture the machine's display adapter shows now.
Picture displayed_picture(const pc::DisplayAdapter& display);

}  // namespace host
