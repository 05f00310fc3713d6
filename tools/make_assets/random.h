// A small fixed pseudo-random sequence, so that every build writes the same bytes
// (the standard library's distributions differ between implementations).
#pragma once

#include <cstdint>

namespace assets {

class Random {
 public:
  explicit Random(std::uint32_t seed) : state_(seed ? seed : 1u) {}

  std::uint32_t next() {  // xorshift32
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // A whole number from low to high, both included.
  int between(int low, int high) {
    return low + static_cast<int>(next() % static_cast<std::uint32_t>(high - low + 1));
  }
  bool percent(int chance) { return between(0, 99) < chance; }

 private:
  std::uint32_t state_;
};

}  // namespace assets
