#pragma once
// The world tables as two byte images: the club block (no_club, the 60 clubs, the
// lower-division names and every game variable) and the player database. The saved
// game is these two images; every variable is reached through its offset.

#include <array>
#include <cstdint>
#include <optional>

#include "data/bytes.h"
#include "data/ids.h"
#include "data/records.h"

namespace data {

inline constexpr int kLowerDivisionNameCount = 19;
// Record ranges of the squads and the three pools.
inline constexpr int kFirstOtherDivisions = 446, kLastOtherDivisions = 485;
inline constexpr int kFirstForeign = 486, kLastForeign = 525;
inline constexpr int kFirstSchoolBoy = 576, kLastSchoolBoy = 635;

// Offsets within the club block.
namespace at {
inline constexpr std::size_t kNoClub = 0;                  // 76 ClubRecord "N/A"
inline constexpr std::size_t kClubTable = kClubTablePlace; // 60 x 76
inline constexpr std::size_t kLowerDivisionNames = 4636;   // 19 x 12
inline constexpr std::size_t kCompetitionFlags = 4864;     // u8
inline constexpr std::size_t kSystemFlags = 4865;          // u8
inline constexpr std::size_t kGamesProcessed = 4866;       // u16
inline constexpr std::size_t kGameNumber = 4868;           // u16
inline constexpr std::size_t kLeagueRound = 4870;          // u16
inline constexpr std::size_t kManagedClub = 4872;          // u8
inline constexpr std::size_t kManagedClubRecord = 4873;    // u16, a place in this block
inline constexpr std::size_t kReserveGamePlayed = 4875;    // u8
inline constexpr std::size_t kCupBase = 4876;              // 5 x u16
inline constexpr std::size_t kYear = 4886;                 // u16
inline constexpr std::size_t kYearsInCharge = 4888;        // u16
inline constexpr std::size_t kLeagueWins = 4890;           // u16
inline constexpr std::size_t kCupsWon = 4892;              // 6 x u16
inline constexpr std::size_t kCupGameIndex = 4904;         // 6 x u16
inline constexpr std::size_t kCharityOpponent = 4916;      // u8
inline constexpr std::size_t kMoney = 4917;                // u16
inline constexpr std::size_t kLoan = 4919;                 // u16
inline constexpr std::size_t kLoanCeiling = 4921;          // u16
inline constexpr std::size_t kGameAccounts = 4923;         // 9 x u16
inline constexpr std::size_t kHomeTable = 4941;            // 20 TableRows of 8 x u16
inline constexpr std::size_t kAwayTable = 5261;
inline constexpr std::size_t kFullTable = 5581;
inline constexpr std::size_t kCupResults = 5901;           // 45 x u16
inline constexpr std::size_t kCupResultEnd = 5991;         // 5 x u16, places in this block
inline constexpr std::size_t kPoolCursorOther = 6001;      // u8
inline constexpr std::size_t kPoolCursorForeign = 6002;    // u8
inline constexpr std::size_t kPoolCursorReserved = 6003;   // u8, no meaning
inline constexpr std::size_t kPoolCursorSchool = 6004;     // u8
}  // namespace at

inline constexpr std::size_t kClubBlockSize = 6005;
inline constexpr std::size_t kPlayerDatabaseSize = kPlayerRecordCount * PlayerRecord::kSize;

// system_flags bits.
inline constexpr uint8_t kGameTouched = 0x01;
inline constexpr uint8_t kTextEntryWaiting = 0x10;
inline constexpr uint8_t kMatchRunning = 0x20;
inline constexpr uint8_t kMousePresent = 0x40;
inline constexpr uint8_t kMoneyRanOut = 0x80;

// competition_flags bits.
inline constexpr uint8_t kLeagueCupFlag = 0x80;
inline constexpr uint8_t kFaCupFlag = 0x40;
inline constexpr uint8_t kCharityShieldFlag = 0x20;
inline constexpr uint8_t kEuropeanCupFlag = 0x10;
inline constexpr uint8_t kEfaCupFlag = 0x08;
inline constexpr uint8_t kUefaCupFlag = 0x04;

struct World {
  std::array<uint8_t, kClubBlockSize> club_block{};
  std::array<uint8_t, kPlayerDatabaseSize> players{};

  uint8_t& byte(std::size_t offset) { return club_block[offset]; }
  Word word(std::size_t offset) { return Word(&club_block[offset]); }

  // Club index 0-59; `no_club` sits in front of the table.
  ClubRecord club(ClubIndex index) { return ClubRecord(&club_block[place_of(index).value]); }
  ClubRecord no_club() { return ClubRecord(&club_block[at::kNoClub]); }
  // A club by its place in the club block, if it is one.
  std::optional<ClubRecord> club_at(ClubPlace place);

  // A reference that would reach past the database shows the dummy record 0.
  PlayerRecord player(PlayerRef ref) {
    return PlayerRecord(&players[ref.value + PlayerRecord::kSize <= players.size() ? ref.value : 0]);
  }
  PlayerRecord record(RecordNumber number) { return player(ref_of(number)); }

  uint8_t* lower_division_name(int i) { return &club_block[at::kLowerDivisionNames + 12 * static_cast<std::size_t>(i)]; }

  // Game variables.
  uint8_t& competition_flags() { return byte(at::kCompetitionFlags); }
  uint8_t& system_flags() { return byte(at::kSystemFlags); }
  Word games_processed() { return word(at::kGamesProcessed); }
  Word game_number() { return word(at::kGameNumber); }
  Word league_round() { return word(at::kLeagueRound); }
  IdField<ClubIndex> managed_club() { return IdField<ClubIndex>(&club_block[at::kManagedClub]); }
  IdField<ClubPlace> managed_club_record() { return IdField<ClubPlace>(&club_block[at::kManagedClubRecord]); }
  uint8_t& reserve_game_played() { return byte(at::kReserveGamePlayed); }
  Word cup_base(int cup) { return word(at::kCupBase + 2 * static_cast<std::size_t>(cup)); }
  Word year() { return word(at::kYear); }
  Word years_in_charge() { return word(at::kYearsInCharge); }
  Word league_wins() { return word(at::kLeagueWins); }
  Word cups_won(int i) { return word(at::kCupsWon + 2 * static_cast<std::size_t>(i)); }
  Word cup_game_index(int i) { return word(at::kCupGameIndex + 2 * static_cast<std::size_t>(i)); }
  IdField<ClubIndex> charity_opponent() { return IdField<ClubIndex>(&club_block[at::kCharityOpponent]); }
  Word money() { return word(at::kMoney); }
  Word loan() { return word(at::kLoan); }
  Word loan_ceiling() { return word(at::kLoanCeiling); }
  Word game_accounts(int i) { return word(at::kGameAccounts + 2 * static_cast<std::size_t>(i)); }
  Word cup_result_end(int i) { return word(at::kCupResultEnd + 2 * static_cast<std::size_t>(i)); }
  uint8_t& pool_cursor_other() { return byte(at::kPoolCursorOther); }
  uint8_t& pool_cursor_foreign() { return byte(at::kPoolCursorForeign); }
  uint8_t& pool_cursor_school() { return byte(at::kPoolCursorSchool); }

  ClubRecord managed() { return club(managed_club()); }
};

}  // namespace data
