#pragma once
// Layout scripts: byte strings of characters and small opcodes in which every text
// of the game is written. `Script` builds one; `draw_layout` draws one.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "data/ids.h"

namespace text {

enum Opcode : uint8_t {
  kEnd = 0x00,
  kMoveTo = 0x01,        // x (half-columns), y (pixel row)
  kSubScript = 0x02,     // sub-script number (2 bytes)
  kByteNumber = 0x03,    // value (1 byte)
  kWordNumber = 0x04,    // value (2 bytes)
  kCall = 0x05,          // routine number (2 bytes)
  kRepeat = 0x06,        // character, count
  kCentred = 0x07,       // y, text, 00
  kPlayerField = 0x08,   // offset, size (0 = byte)
  kClubField = 0x09,     // offset, size (0 = byte)
  kInFlag = 0x0A,        // competition mask
  kDatabaseText = 0x0B,  // offset in the player database (2 bytes)
  kVariable = 0x0C,      // money flag, variable reference (2 bytes)
  kFirstCharacter = 0x0D,
};

// Routines a script can call (opcode 05).
enum class Routine : uint16_t {
  ClearTextArea,
  PrintClubName,
  PrintFormationName,
  ChooseTeam,
  ChoosePlayer,
  PrintPlayerName,
  PrintStatusText,
  PrintHeightText,
  PrintSideText,
  PrintPositionText,
  PrintPlayerWages,
};

// Variables outside the club block that scripts print (opcode 0C); references
// below these are offsets of the club block.
inline constexpr uint16_t kCurrentWorthVariable = 0xF000;
inline constexpr uint16_t kCurrentWagesVariable = 0xF002;

class Script {
 public:
  Script& at(int x, int y);
  Script& sub_script(uint16_t number);
  Script& byte_number(uint8_t value);
  Script& word_number(uint16_t value);
  Script& call(Routine routine);
  Script& repeat(char c, uint8_t count);
  Script& centred(int y, std::string_view text);
  Script& player_field(uint8_t offset, bool word);
  Script& club_field(uint8_t offset, bool word);
  Script& in_flag(uint8_t mask);
  Script& database_text(uint16_t offset);
  // A player's name: his record opens with it, so his reference is its offset.
  Script& database_text(data::PlayerRef ref) { return database_text(ref.value); }
  Script& variable(bool money, uint16_t reference);
  Script& text(std::string_view characters);

  // The finished script, ended by 00. Nothing may be added after this.
  std::span<const uint8_t> bytes();

 private:
  void word(uint16_t v);
  std::vector<uint8_t> bytes_;
  bool finished_ = false;
};

}  // namespace text
