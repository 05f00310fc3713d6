#pragma once
// Writes a 320x200 picture of colour indices as an RGB PNG in exact palette colours.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include <span>

#include "pc/display_adapter.h"

namespace host {

using Picture = pc::DisplayAdapter::Picture;
inline constexpr int kWidth = pc::DisplayAdapter::kWidth;
inline constexpr int kHeight = pc::DisplayAdapter::kHeight;

// Returns an empty string on success, else a message naming the failure. The
// colours are the palette's, 0xRRGGBB by colour index.
std::string write_png(const std::filesystem::path& file, const Picture& pixels, std::span<const uint32_t> palette);

// The picture the machine's display adapter shows now.
Picture displayed_picture(const pc::DisplayAdapter& display);

}  // namespace host
