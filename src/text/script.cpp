/*
 * Builds a layout script by appending each opcode and its operands to one byte vector; every
 * builder method returns the script itself, so calls chain and their order is the order of the
 * bytes. Operands are stored raw, without a length or a range check, so whoever reads the script
 * must know from the opcode how many bytes follow.
 */
#include "text/script.h"

namespace text {

// Low byte first: 0xF002 is stored as 02 F0.
void Script::word(uint16_t v) {
  bytes_.push_back(static_cast<uint8_t>(v));
  bytes_.push_back(static_cast<uint8_t>(v >> 8));
}

Script& Script::at(int x, int y) {
  bytes_.insert(bytes_.end(), {kMoveTo, static_cast<uint8_t>(x), static_cast<uint8_t>(y)});
  return *this;
}

Script& Script::sub_script(uint16_t number) {
  bytes_.push_back(kSubScript);
  word(number);
  return *this;
}

Script& Script::byte_number(uint8_t value) {
  bytes_.insert(bytes_.end(), {kByteNumber, value});
  return *this;
}

Script& Script::word_number(uint16_t value) {
  bytes_.push_back(kWordNumber);
  word(value);
  return *this;
}

Script& Script::call(Routine routine) {
  bytes_.push_back(kCall);
  word(static_cast<uint16_t>(routine));
  return *this;
}

Script& Script::repeat(char c, uint8_t count) {
  bytes_.insert(bytes_.end(), {kRepeat, static_cast<uint8_t>(c), count});
  return *this;
}

// The 00 added here closes only the centred text; the script goes on until bytes() adds its own.
Script& Script::centred(int y, std::string_view characters) {
  bytes_.insert(bytes_.end(), {kCentred, static_cast<uint8_t>(y)});
  text(characters);
  bytes_.push_back(kEnd);
  return *this;
}

Script& Script::player_field(uint8_t offset, bool is_word) {
  bytes_.insert(bytes_.end(), {kPlayerField, offset, static_cast<uint8_t>(is_word)});
  return *this;
}

Script& Script::club_field(uint8_t offset, bool is_word) {
  bytes_.insert(bytes_.end(), {kClubField, offset, static_cast<uint8_t>(is_word)});
  return *this;
}

Script& Script::in_flag(uint8_t mask) {
  bytes_.insert(bytes_.end(), {kInFlag, mask});
  return *this;
}

Script& Script::database_text(uint16_t offset) {
  bytes_.push_back(kDatabaseText);
  word(offset);
  return *this;
}

Script& Script::variable(bool money, uint16_t reference) {
  bytes_.insert(bytes_.end(), {kVariable, static_cast<uint8_t>(money)});
  word(reference);
  return *this;
}

Script& Script::text(std::string_view characters) {
  // Every character of the game's texts lies above the opcodes.
  for (const char c : characters) bytes_.push_back(static_cast<uint8_t>(c));
  return *this;
}

// The flag keeps a second call from adding another 00. The span points into this object's vector,
// so it must not outlive the Script.
std::span<const uint8_t> Script::bytes() {
  if (!finished_) bytes_.push_back(kEnd);
  finished_ = true;
  return bytes_;
}

}  // namespace text
