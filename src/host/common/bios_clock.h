#pragma once
// The BIOS clock a real-time host starts the machine from.

#include <cstdint>

namespace host {

// BIOS ticks since local midnight, for the tick count the machine starts from.
uint32_t ticks_since_midnight();

}  // namespace host
