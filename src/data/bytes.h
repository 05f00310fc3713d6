#pragma once
// Little-endian fields inside byte images: records keep their exact layouts.

#include <cstdint>

#include "data/ids.h"

namespace data {

// A 16-bit little-endian word at a fixed place of a byte image.
class Word {
 public:
  explicit Word(uint8_t* at) : at_(at) {}
  operator uint16_t() const { return static_cast<uint16_t>(at_[0] | (at_[1] << 8)); }
  Word& operator=(uint16_t v) {
    at_[0] = static_cast<uint8_t>(v);
    at_[1] = static_cast<uint8_t>(v >> 8);
    return *this;
  }
  Word& operator=(const Word& other) { return *this = static_cast<uint16_t>(other); }
  Word(const Word&) = default;
  // 16-bit arithmetic, wrapping as the machine's registers do.
  Word& operator+=(int v) { return *this = static_cast<uint16_t>(*this + v); }
  Word& operator-=(int v) { return *this = static_cast<uint16_t>(*this - v); }

 private:
  uint8_t* at_;
};

inline uint16_t read_word(const uint8_t* at) { return static_cast<uint16_t>(at[0] | (at[1] << 8)); }
inline void write_word(uint8_t* at, uint16_t v) {
  at[0] = static_cast<uint8_t>(v);
  at[1] = static_cast<uint8_t>(v >> 8);
}

// A field of a byte image that holds a club or player name of ids.h, in its width.
template <class Id>
class IdField {
 public:
  explicit IdField(uint8_t* at) : at_(at) {}
  operator Id() const {
    if constexpr (sizeof(Id) == 1) return Id(at_[0]);
    else return Id(read_word(at_));
  }
  IdField& operator=(Id v) {
    if constexpr (sizeof(Id) == 1) at_[0] = v.value;
    else write_word(at_, v.value);
    return *this;
  }
  IdField& operator=(const IdField& other) { return *this = static_cast<Id>(other); }
  IdField(const IdField&) = default;

 private:
  uint8_t* at_;
};

}  // namespace data
