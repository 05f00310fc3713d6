/*
 * Turns local wall-clock time into BIOS ticks by way of microseconds since midnight.
 */
#include "host/common/bios_clock.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace host {

uint32_t ticks_since_midnight() {
  // The BIOS clock counts 1193182 / 65536 ticks a second from local midnight.
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto micros =
      std::chrono::duration_cast<std::chrono::microseconds>(now - std::chrono::system_clock::from_time_t(seconds));
  // A negative sub-second part is held at 0, since the cast to unsigned would make it huge.
  const uint64_t since_midnight_us =
      (static_cast<uint64_t>(local.tm_hour) * 3600 + static_cast<uint64_t>(local.tm_min) * 60 +
       static_cast<uint64_t>(local.tm_sec)) * 1'000'000 + static_cast<uint64_t>(std::max<int64_t>(micros.count(), 0));
  // Multiplying first keeps the precision, and a day's product still fits 64 bits; 01:00 gives
  // 65543.
  return static_cast<uint32_t>(since_midnight_us * 1193182 / 65536 / 1'000'000);
}

}  // namespace host
