/*
 * Saves a picture as a PNG under the first unused number: the folder is made, names are probed
 * upwards from 0, and a failure comes back as text with an empty path.
 */
#include "host/window/screenshot.h"

#include <cstdio>
#include <system_error>

namespace host::window {

namespace {

constexpr int kMostScreenshots = 1'000'000;

std::filesystem::path numbered(const std::filesystem::path& folder, int number) {
  char name[32];
  std::snprintf(name, sizeof name, "gaffer-%03d.png", number);
  return folder / name;
}

}  // namespace

std::filesystem::path next_screenshot_path(const std::filesystem::path& folder) {
  std::error_code ec;
  for (int number = 0; number < kMostScreenshots; ++number) {
    auto file = numbered(folder, number);
    // A probe that fails also reads as not existing, so a folder that cannot be searched gives
    // number 0, not an empty path.
    if (!std::filesystem::exists(file, ec)) return file;
  }
  return {};
}

Screenshot save_screenshot(const std::filesystem::path& where, const Picture& picture,
                           std::span<const uint32_t> palette) {
  const std::filesystem::path folder = where.empty() ? std::filesystem::path(".") : where;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  // For a folder already there the call returns false without an error, so ec is tested, not the
  // result.
  if (ec) return {{}, "cannot make " + folder.string() + ": " + ec.message()};
  auto file = next_screenshot_path(folder);
  if (file.empty()) return {{}, "no free screenshot name in " + folder.string()};
  if (auto error = png::write_png(file, picture, palette); !error.empty()) return {{}, std::move(error)};
  return {std::move(file), {}};
}

}  // namespace host::window
