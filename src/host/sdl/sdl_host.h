#pragma once
// The player's host: an SDL2 window showing the displayed EGA page at 4:3.

#include <cstdint>
#include <filesystem>
#include <memory>

#include "pc/host.h"

namespace host::sdl {

struct SdlOptions {
  bool fullscreen = false;
  int scale = 0;                           // window size as a multiple of 320x240; 0 = fit the desktop
  bool pixel_perfect = false;              // whole-number scaling only
  std::filesystem::path screenshot_folder; // where F12 writes its PNG files
};

class SdlHost : public pc::Host {
 public:
  explicit SdlHost(const SdlOptions& options);
  ~SdlHost() override;
  void retrace(pc::Machine& machine) override;
  void video_mode_changed(pc::Machine& machine, uint8_t mode) override;
  void data_file_problem(std::string_view message) override;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

// BIOS ticks since local midnight, for the tick count the machine starts from.
uint32_t ticks_since_midnight();

}  // namespace host::sdl
