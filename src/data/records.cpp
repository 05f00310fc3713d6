/*
 * Writes the name field that opens both record types, padding it with spaces, cutting it at 12
 * characters and closing it with a zero.
 */
#include "data/records.h"

#include <algorithm>

namespace data {

namespace {

void write_name(uint8_t* at, std::string_view name) {
  std::fill(at, at + kNameLength, static_cast<uint8_t>(' '));
  std::copy_n(name.begin(), std::min(name.size(), kNameLength), at);
  at[kNameLength] = 0;
}

}  // namespace

void ClubRecord::set_name(std::string_view name) const { write_name(at_, name); }
void PlayerRecord::set_name(std::string_view name) const { write_name(at_, name); }

}  // namespace data
