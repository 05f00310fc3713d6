#pragma once
// The whole state of two EGAs compared (every plane byte, the latches and the
// registers), and random plane contents, for the tests that hold a fast path to the
// byte-by-byte one it stands in for.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "pc/ega.h"

namespace test {

// Where the two first differ, or success.
inline ::testing::AssertionResult same_ega_state(const pc::Ega& fast, const pc::Ega& bytes) {
  for (int p = 0; p < 4; ++p) {
    const uint8_t* a = fast.plane(p);
    const uint8_t* b = bytes.plane(p);
    if (std::memcmp(a, b, pc::Ega::kPlaneSize) == 0) continue;
    std::size_t at = 0;
    while (a[at] == b[at]) ++at;
    return ::testing::AssertionFailure() << "plane " << p << " differs at " << std::hex << at << ": " << int{a[at]}
                                         << " against " << int{b[at]};
  }
  for (std::size_t p = 0; p < 4; ++p) {
    if (fast.latches()[p] != bytes.latches()[p]) {
      return ::testing::AssertionFailure() << "latch " << p << ": " << std::hex << int{fast.latches()[p]} << " against "
                                           << int{bytes.latches()[p]};
    }
  }
  if (fast.map_mask() != bytes.map_mask() || fast.write_mode() != bytes.write_mode() ||
      fast.function() != bytes.function() || fast.read_map() != bytes.read_map() ||
      fast.start_address() != bytes.start_address()) {
    return ::testing::AssertionFailure() << "the registers differ";
  }
  return ::testing::AssertionSuccess();
}

// Random bytes in every plane, now and then a long stretch of one byte; the latches
// loaded from a random address; write mode 0, Replace, all planes.
inline void fill_planes_at_random(pc::Ega& ega, std::mt19937& engine) {
  std::vector<uint8_t> plane(pc::Ega::kPlaneSize);
  ega.set_write_mode(0);
  ega.set_data_rotate(0x00);
  for (int p = 0; p < 4; ++p) {
    for (std::size_t i = 0; i < plane.size(); i += 4) {
      const auto word = static_cast<uint32_t>(engine());
      std::memcpy(&plane[i], &word, 4);
    }
    if (engine() % 2) {
      const std::size_t from = engine() % (plane.size() / 2), count = engine() % (plane.size() / 2);
      std::fill_n(&plane[from], count, static_cast<uint8_t>(engine()));
    }
    ega.set_map_mask(static_cast<uint8_t>(1 << p));
    ega.write_run(0, plane.data(), plane.size());
  }
  ega.set_map_mask(0x0F);
  ega.read(static_cast<uint16_t>(engine()));
}

}  // namespace test
