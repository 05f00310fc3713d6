#pragma once
// The screenshot key's files: gaffer-000.png, gaffer-001.png, ... in one folder.

#include <filesystem>
#include <span>
#include <string>

#include "host/png/png_writer.h"

namespace host::window {

// gaffer-NNN.png with the lowest number not yet taken in `folder` (three digits, more
// once those run out).
std::filesystem::path next_screenshot_path(const std::filesystem::path& folder);

struct Screenshot {
  std::filesystem::path file;  // set when written
  std::string error;           // set when not
};

// Writes `picture` in exact palette colours to the next free file, making the folder
// first if need be (no folder: the current one).
Screenshot save_screenshot(const std::filesystem::path& folder, const Picture& picture,
                           std::span<const uint32_t> palette);

}  // namespace host::window
