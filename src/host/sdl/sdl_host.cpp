#include "host/sdl/sdl_host.h"

#include <iostream>

#include "pc/machine.h"

namespace host::sdl {

struct SdlHost::Impl {};

SdlHost::SdlHost(const SdlOptions&) : impl_(std::make_unique<Impl>()) {}
SdlHost::~SdlHost() = default;
void SdlHost::retrace(pc::Machine&) {}
void SdlHost::video_mode_changed(pc::Machine&, uint8_t) {}
void SdlHost::data_file_problem(std::string_view message) { std::cerr << message << "\n"; }
uint32_t ticks_since_midnight() { return 0; }

}  // namespace host::sdl
