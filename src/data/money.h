#pragma once
// Money: an unsigned 16-bit count of thousands of pounds.

#include <cstdint>

#include "data/world.h"

namespace data {

// The most money a 16-bit count can hold.
inline constexpr uint16_t kMoneyMax = 0xFFFF;

// Adds to money without passing 65535: a wrap to a small number would get the
// manager sacked for nothing.
inline void add_money(World& w, unsigned amount) {
  const unsigned sum = w.money() + amount;
  w.money() = static_cast<uint16_t>(sum > kMoneyMax ? kMoneyMax : sum);
}

}  // namespace data
