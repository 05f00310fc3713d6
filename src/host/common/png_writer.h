#pragma once
// Writes a 320x200 picture of colour indices as an RGB PNG in exact palette colours.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

#include "pc/ega.h"

namespace host {

using Picture = std::array<uint8_t, pc::Ega::kWidth * pc::Ega::kHeight>;

// Returns an empty string on success, else a message naming the failure.
std::string write_png(const std::filesystem::path& file, const Picture& pixels);

// The picture the machine shows now (the EGA page at the CRTC start address).
Picture displayed_picture(const pc::Ega& ega);

}  // namespace host
