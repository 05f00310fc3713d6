#pragma once
// How the tables name a club (index, number, place) and a player (reference, record
// number). Each is its own type, kept in the width the tables store it in, so that
// one can only become another through the conversion that says which way it goes.

#include <compare>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace data {

inline constexpr int kClubCount = 60;
inline constexpr int kFirstDivision = 20;
inline constexpr int kPlayerRecordCount = 636;  // record 0 holds no player
inline constexpr int kLastPlayerRecord = 635;

// The club block opens with no_club, one record in front of the 60 of the table.
inline constexpr uint16_t kClubRecordSize = 76;
inline constexpr uint16_t kClubTablePlace = kClubRecordSize;
inline constexpr uint16_t kPlayerRecordSize = 42;

// 0-59 in the club table; 0-19 is the first division.
struct ClubIndex {
  uint8_t value = 0;
  constexpr ClubIndex() = default;
  explicit constexpr ClubIndex(int v) : value(static_cast<uint8_t>(v)) {}
  friend constexpr auto operator<=>(const ClubIndex&, const ClubIndex&) = default;
};

// Index + 1: 1-20 in the league fixture sets, and what the cup tables count in.
struct ClubNumber {
  uint8_t value = 0;
  constexpr ClubNumber() = default;
  explicit constexpr ClubNumber(int v) : value(static_cast<uint8_t>(v)) {}
  friend constexpr auto operator<=>(const ClubNumber&, const ClubNumber&) = default;
};

// The offset of a club's record in the club block; 0 is no_club.
struct ClubPlace {
  uint16_t value = 0;
  constexpr ClubPlace() = default;
  explicit constexpr ClubPlace(int v) : value(static_cast<uint16_t>(v)) {}
  friend constexpr auto operator<=>(const ClubPlace&, const ClubPlace&) = default;
};

// 42 x the record number, the offset of the record in the database; 0 is no player.
// Squads and the focus hold these.
struct PlayerRef {
  uint16_t value = 0;
  constexpr PlayerRef() = default;
  explicit constexpr PlayerRef(int v) : value(static_cast<uint16_t>(v)) {}
  friend constexpr auto operator<=>(const PlayerRef&, const PlayerRef&) = default;
};

// 1-635, a player's record in the database.
struct RecordNumber {
  uint16_t value = 0;
  constexpr RecordNumber() = default;
  explicit constexpr RecordNumber(int v) : value(static_cast<uint16_t>(v)) {}
  friend constexpr auto operator<=>(const RecordNumber&, const RecordNumber&) = default;
};

// The saved game holds them as they are: no type may add a byte.
static_assert(sizeof(ClubIndex) == 1 && sizeof(ClubNumber) == 1);
static_assert(sizeof(ClubPlace) == 2 && sizeof(PlayerRef) == 2 && sizeof(RecordNumber) == 2);

inline constexpr ClubPlace kNoClubPlace{};
inline constexpr PlayerRef kNoPlayer{};

constexpr ClubNumber number_of(ClubIndex i) { return ClubNumber(i.value + 1); }
constexpr ClubIndex index_of(ClubNumber n) { return ClubIndex(n.value - 1); }
constexpr ClubPlace place_of(ClubIndex i) { return ClubPlace(kClubTablePlace + kClubRecordSize * i.value); }
// The index of the table record at a place; no_club and places between records have none.
constexpr std::optional<ClubIndex> index_at(ClubPlace p) {
  if (p.value < kClubTablePlace || (p.value - kClubTablePlace) % kClubRecordSize != 0) return std::nullopt;
  const int index = (p.value - kClubTablePlace) / kClubRecordSize;
  if (index >= kClubCount) return std::nullopt;
  return ClubIndex(index);
}

constexpr PlayerRef ref_of(RecordNumber r) { return PlayerRef(kPlayerRecordSize * r.value); }
constexpr RecordNumber record_of(PlayerRef p) { return RecordNumber(p.value / kPlayerRecordSize); }

// Only damaged data holds an index outside the table.
constexpr bool in_table(ClubIndex i) { return i.value < kClubCount; }
constexpr bool in_first_division(ClubIndex i) { return i.value < kFirstDivision; }
// A reference to one of the 635 players: not 0, on a record boundary, inside the database.
constexpr bool is_player(PlayerRef p) {
  return p != kNoPlayer && p.value % kPlayerRecordSize == 0 && p.value / kPlayerRecordSize <= kLastPlayerRecord;
}

// A run of consecutive indexes or record numbers, for the loops over them.
template <class Id>
class IdRange {
 public:
  class Iterator {
   public:
    explicit constexpr Iterator(int at) : at_(at) {}
    constexpr Id operator*() const { return Id(at_); }
    constexpr Iterator& operator++() {
      ++at_;
      return *this;
    }
    friend constexpr bool operator==(const Iterator&, const Iterator&) = default;

   private:
    int at_;
  };
  constexpr IdRange(int first, int last) : first_(first), last_(last) {}
  constexpr Iterator begin() const { return Iterator(first_); }
  constexpr Iterator end() const { return Iterator(last_ + 1); }

 private:
  int first_, last_;
};

constexpr IdRange<ClubIndex> all_clubs() { return {0, kClubCount - 1}; }
constexpr IdRange<ClubIndex> first_division() { return {0, kFirstDivision - 1}; }
// Records first to last, both included.
constexpr IdRange<RecordNumber> records(int first, int last) { return {first, last}; }
constexpr IdRange<RecordNumber> all_records() { return records(1, kLastPlayerRecord); }

}  // namespace data
