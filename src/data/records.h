/*
 * Gives named access to fields at fixed offsets in the 76-byte club and 42-byte player records. A
 * view holds just a pointer into bytes owned elsewhere, so copying it copies no record, a const
 * view still writes to the record, and it must not outlive the image. One-byte fields come back as
 * plain references; two-byte fields go through Word or read_word and write_word, as several sit at
 * odd offsets such as +13 and +27.
 */
#pragma once
// Views of the club and player records inside their byte images.

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "data/bytes.h"
#include "data/ids.h"

namespace data {

// Leaves out the closing zero: a name takes 13 bytes in a record, +0 to +12, and the next field
// starts at +13.
inline constexpr std::size_t kNameLength = 12;
inline constexpr int kSquadSlots = 30;

// ClubRecord, 76 bytes.
class ClubRecord {
 public:
  static constexpr std::size_t kSize = kClubRecordSize;
  explicit ClubRecord(uint8_t* at) : at_(at) {}

  uint8_t* bytes() const { return at_; }
  std::span<uint8_t, kSize> image() const { return std::span<uint8_t, kSize>(at_, kSize); }
  std::span<uint8_t, kNameLength> name() const { return std::span<uint8_t, kNameLength>(at_, kNameLength); }  // +0
  // Always 12 characters, padding included, so it does not compare equal to a shorter text without
  // its trailing spaces.
  std::string name_text() const { return std::string(reinterpret_cast<const char*>(at_), kNameLength); }
  void set_name(std::string_view name) const;                                    // space padded, +12 = 0
  // slot must be 0-29: slot 29 is at +71, and 30 would land on the formation byte at +73.
  PlayerRef player(int slot) const { return PlayerRef(read_word(at_ + 13 + 2 * slot)); }  // +13 30 x u16 players
  void set_player(int slot, PlayerRef ref) const { write_word(at_ + 13 + 2 * slot, ref.value); }
  uint8_t& formation() const { return at_[73]; }                                 // +73 u8
  Word league_position() const { return Word(at_ + 74); }                        // +74 u16

 private:
  uint8_t* at_;
};

// PlayerRecord, 42 bytes; also the record of the player data file.
class PlayerRecord {
 public:
  static constexpr std::size_t kSize = kPlayerRecordSize;
  static constexpr uint8_t kContracted = 0x80;
  explicit PlayerRecord(uint8_t* at) : at_(at) {}

  uint8_t* bytes() const { return at_; }
  std::span<uint8_t, kNameLength> name() const { return std::span<uint8_t, kNameLength>(at_, kNameLength); }  // +0
  std::string name_text() const { return std::string(reinterpret_cast<const char*>(at_), kNameLength); }
  void set_name(std::string_view name) const;                    // space padded, +12 = 0
  uint8_t& position() const { return at_[13]; }                  // +13 u8 Position
  uint8_t& status() const { return at_[14]; }                    // +14 u8 PlayerStatus
  uint8_t& age() const { return at_[15]; }                       // +15 u8
  // Counts inches up from 5'4": 0 is 5'4", 8 is 6' and 16 is the N/A entry.
  uint8_t& height() const { return at_[16]; }                    // +16 u8 HeightNames index
  uint8_t& side() const { return at_[17]; }                      // +17 u8 Side
  Word contract_games() const { return Word(at_ + 18); }         // +18 u16
  uint8_t& contract_rate() const { return at_[20]; }             // +20 u8
  uint8_t& speed() const { return at_[21]; }                     // +21 u8
  uint8_t& fitness() const { return at_[22]; }                   // +22 u8
  uint8_t& tackling() const { return at_[23]; }                  // +23 u8
  uint8_t& heading() const { return at_[24]; }                   // +24 u8
  uint8_t& shooting() const { return at_[25]; }                  // +25 u8
  uint8_t& control() const { return at_[26]; }                   // +26 u8
  Word season_goals() const { return Word(at_ + 27); }           // +27 u16
  Word season_games() const { return Word(at_ + 29); }           // +29 u16
  Word career_goals() const { return Word(at_ + 31); }           // +31 u16
  Word career_games() const { return Word(at_ + 33); }           // +33 u16
  uint8_t& morale() const { return at_[35]; }                    // +35 u8; +36 4 reserved bytes
  uint8_t& bookings() const { return at_[40]; }                  // +40 u8
  uint8_t& flags() const { return at_[41]; }                     // +41 u8, bit 7 contracted

  bool contracted() const { return at_[41] & kContracted; }
  // Changes bit 7 alone; the other seven bits of the byte keep their values.
  void set_contracted(bool on) const {
    at_[41] = static_cast<uint8_t>(on ? (at_[41] | kContracted) : (at_[41] & ~kContracted));
  }

 private:
  uint8_t* at_;
};

// Position codes.
enum Position : uint8_t {
  // Same order as kPositionNames, so kStriker, 9, finds "STRIKER". The codes are stored in the
  // records: a new one in the middle would change what existing data means.
  kNoPosition = 0, kGoalkeeper, kLeftBack, kRightBack, kCentreDefender, kLeftMidfield,
  kCentreMidfield, kRightMidfield, kLeftWing, kStriker, kRightWing,
};

// PlayerStatus codes.
enum Status : uint8_t { kAvailable = 0, kPicked = 1, kAvailableToo = 2, kReserved = 3, kInjured = 4, kSuspended = 5 };

}  // namespace data
