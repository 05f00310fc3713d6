#include "data/game_file.h"

#include <algorithm>

#include "data/cup_lists.h"

namespace data {

namespace {

constexpr int kClubRecordsSaved = kClubCount + 1;  // no_club and the table
constexpr uint8_t kPoolUnused = 0xFF;
// Bytes 01h-0Ch are the opcodes of layout scripts.
constexpr uint8_t kFirstOpcode = 0x01;
constexpr uint8_t kFirstCharacter = 0x0D;
constexpr std::size_t kCursorPlaces[3] = {at::kPoolCursorOther, at::kPoolCursorForeign, at::kPoolCursorSchool};
constexpr int kPoolSizes[3] = {40, 40, 60};

// The club block as the file holds it.
using ClubBlock = const uint8_t*;
// The six places the positions stand for: managed_club_record, then the five list ends.
using Places = std::array<uint16_t, 6>;

std::size_t list_start(int list) { return data::cup_list_offset(list); }
std::size_t list_capacity(int list) { return 2 * static_cast<std::size_t>(data::kCupListGames[list]); }
std::size_t end_place(int list) { return at::kCupResultEnd + 2 * static_cast<std::size_t>(list); }
std::size_t club_place_of(std::size_t record) { return at::kNoClub + ClubRecord::kSize * record; }

// Positions are written as base + place; 16-bit sums wrap as the machine's do.
uint16_t as_position(uint16_t base, std::size_t place) { return static_cast<uint16_t>(base + place); }

// Club names are drawn as layout scripts: an opcode among their 13 bytes would move
// the text cursor or call a routine. Nothing the game writes puts one there.
bool prints_as_text(const uint8_t* name, std::size_t length) {
  return std::none_of(name, name + length, [](uint8_t b) { return b >= kFirstOpcode && b < kFirstCharacter; });
}

bool clubs_are_sound(ClubBlock block) {
  for (int record = 0; record < kClubRecordsSaved; ++record) {
    const std::size_t place = club_place_of(static_cast<std::size_t>(record));
    if (!prints_as_text(&block[place], kNameLength + 1)) return false;
    for (int slot = 0; slot < kSquadSlots; ++slot) {
      const PlayerRef ref(read_word(&block[place + 13 + 2 * static_cast<std::size_t>(slot)]));
      if (ref != kNoPlayer && !is_player(ref)) return false;
    }
  }
  // Promotion swaps these into the first division.
  return prints_as_text(&block[at::kLowerDivisionNames], kLowerDivisionNameCount * kNameLength);
}

bool pools_are_sound(ClubBlock block) {
  for (int pool = 0; pool < 3; ++pool) {
    const uint8_t cursor = block[kCursorPlaces[pool]];
    if (cursor != kPoolUnused && cursor >= kPoolSizes[pool]) return false;
  }
  return true;
}

// The next free entry of a list by its contents: the first game not played yet.
std::size_t free_entry_of(ClubBlock block, int list) {
  std::size_t place = list_start(list);
  const std::size_t end = place + list_capacity(list);
  while (place < end && read_word(&block[place]) != data::kNotPlayed) place += 2;
  return place;
}

// A file of the other build carries that build's base.
uint16_t other_base(uint16_t base) { return base == kEgaBase ? kCgaBase : kEgaBase; }

// The places of the six positions; nullopt when one points outside its target.
std::optional<Places> places_of(ClubBlock block, uint16_t base) {
  const ClubIndex managed(block[at::kManagedClub]);
  if (!in_first_division(managed)) return std::nullopt;
  Places places{place_of(managed).value};
  const uint16_t written = read_word(&block[at::kManagedClubRecord]);
  if (written == as_position(other_base(base), places[0])) {
    // The other build's file: the places follow from what the lists hold.
    for (int list = 0; list < 5; ++list) places[1 + static_cast<std::size_t>(list)] = static_cast<uint16_t>(free_entry_of(block, list));
    return places;
  }
  if (written != as_position(base, places[0])) return std::nullopt;
  for (int list = 0; list < 5; ++list) {
    const uint16_t place = static_cast<uint16_t>(read_word(&block[end_place(list)]) - base);
    const std::size_t start = list_start(list);
    if (place < start || place > start + list_capacity(list) || (place - start) % 2 != 0) return std::nullopt;
    places[1 + static_cast<std::size_t>(list)] = place;
  }
  return places;
}

}  // namespace

std::vector<uint8_t> game_file_image(World& world, uint16_t base) {
  std::vector<uint8_t> file(kGameFileSize, 0);
  std::copy(world.club_block.begin(), world.club_block.end(), file.begin());
  write_word(&file[at::kManagedClubRecord], as_position(base, static_cast<ClubPlace>(world.managed_club_record()).value));
  for (int list = 0; list < 5; ++list) write_word(&file[end_place(list)], as_position(base, world.cup_result_end(list)));
  const auto players = std::span(world.players).subspan(PlayerRecord::kSize, kSavedPlayersSize);
  std::copy(players.begin(), players.end(), file.begin() + kClubBlockSize);
  return file;
}

std::optional<SavedGame> read_game_file(std::span<const uint8_t> file, uint16_t base) {
  // Only the two blocks are read: a longer file's tail means nothing. Player names
  // are drawn character by character and may hold any byte, as the player data may.
  if (file.size() < kGameFileSize) return std::nullopt;
  const std::optional<Places> places = places_of(file.data(), base);
  if (!places || !clubs_are_sound(file.data()) || !pools_are_sound(file.data())) return std::nullopt;
  std::optional<SavedGame> saved(std::in_place);
  std::copy_n(file.begin(), kClubBlockSize, saved->club_block.begin());
  std::copy_n(file.begin() + kClubBlockSize, kSavedPlayersSize, saved->players.begin());
  write_word(&saved->club_block[at::kManagedClubRecord], (*places)[0]);
  for (int list = 0; list < 5; ++list) write_word(&saved->club_block[end_place(list)], (*places)[1 + static_cast<std::size_t>(list)]);
  return saved;
}

void install_saved_game(World& world, const SavedGame& saved) {
  // The bits that describe this run of the program (the mouse found at start-up, a match
  // or a text entry under way) stay this run's: in a file they mean nothing, and a match
  // said to be running would keep the menus from drawing or waiting as they should.
  constexpr uint8_t kThisRun = kMousePresent | kMatchRunning | kTextEntryWaiting;
  const uint8_t this_run = world.system_flags() & kThisRun;
  world.club_block = saved.club_block;
  world.system_flags() = static_cast<uint8_t>((world.system_flags() & ~kThisRun) | this_run);
  std::copy(saved.players.begin(), saved.players.end(), world.players.begin() + PlayerRecord::kSize);
}

}  // namespace data
