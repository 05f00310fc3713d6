/*
 * Prints the card of the current player from a script of labels, positions, field offsets and
 * routine calls. The script names where each value is found, and the values are read when it is
 * drawn. Stored indexes become words through the print functions below. The worth must already be
 * in the focus when the card is shown, while the wages are computed during the printing.
 */
#include "roster/player_card.h"

#include <vector>

#include "roster/pickers.h"
#include "data/value_lists.h"
#include "text/format.h"
#include "text/layout.h"
#include "text/script.h"

namespace roster {

namespace {

using text::Routine;

// Byte offsets of the numeric fields in a data::PlayerRecord.
constexpr uint8_t kAgeField = 15;
constexpr uint8_t kContractGamesField = 18;
constexpr uint8_t kSpeedField = 21;
constexpr uint8_t kFitnessField = 22;
constexpr uint8_t kTacklingField = 23;
constexpr uint8_t kHeadingField = 24;
constexpr uint8_t kShootingField = 25;
constexpr uint8_t kControlField = 26;
// The goal and game counts take two bytes each, 27-28, 29-30, 31-32 and 33-34, which is why morale
// follows at 35. They must be printed as words; as a byte, only half of the count would be read.
constexpr uint8_t kSeasonGoalsField = 27;
constexpr uint8_t kSeasonGamesField = 29;
constexpr uint8_t kCareerGoalsField = 31;
constexpr uint8_t kCareerGamesField = 33;
constexpr uint8_t kMoraleField = 35;
constexpr bool kWord = true;
constexpr bool kByte = false;

std::vector<uint8_t> build_card_script() {
  text::Script s;
  s.call(Routine::ClearTextArea)
      .at(0, 24).text("NAME:").call(Routine::PrintPlayerName)
      .at(42, 24).text("TEAM:").call(Routine::PrintClubName)
      .at(0, 33).text("STATUS:").call(Routine::PrintStatusText)
      .at(40, 33).text("WORTH:").variable(true, text::kCurrentWorthVariable)
      .at(0, 42).text("AGE:").player_field(kAgeField, kByte)
      .text(" CONTRACT:").player_field(kContractGamesField, kWord)
      .at(40, 42).text("WAGES:").call(Routine::PrintPlayerWages)
      .at(0, 51).text("GAMES PLAYED THIS SEASON:").player_field(kSeasonGamesField, kWord)
      .at(30, 60).text("IN CAREER:").player_field(kCareerGamesField, kWord)
      .at(0, 69).text("GOALS SCORED THIS SEASON:").player_field(kSeasonGoalsField, kWord)
      .at(30, 78).text("IN CAREER:").player_field(kCareerGoalsField, kWord)
      .at(0, 96).text("SPEED:").player_field(kSpeedField, kByte)
      .at(22, 96).text("HEIGHT:").call(Routine::PrintHeightText)
      .at(48, 96).text("SIDE:").call(Routine::PrintSideText)
      .at(0, 105).text("FITNESS:").player_field(kFitnessField, kByte)
      .at(22, 105).text("MORALE:").player_field(kMoraleField, kByte)
      .at(0, 123).text("TACKLING:").player_field(kTacklingField, kByte)
      .at(24, 123).text("TEAM FORMATION :").call(Routine::PrintFormationName)
      .at(0, 132).text("HEADING :").player_field(kHeadingField, kByte)
      .at(24, 132).text("PLAYER POSITION:").call(Routine::PrintPositionText)
      .at(0, 141).text("SHOOTING:").player_field(kShootingField, kByte)
      .at(0, 150).text("CONTROL :").player_field(kControlField, kByte);
  // Copied out because the script is local and the card has to outlive it.
  const auto bytes = s.bytes();
  return {bytes.begin(), bytes.end()};
}

// Entry `value` of a value list; a value outside the list prints nothing.
void print_list_entry(game::Game& g, std::string_view list, uint8_t value) {
  text::print_text(g, text::nth_string(list, value));
}

}  // namespace

void show_player_card(game::Game& g) {
  // Built on the first call and kept: it holds no value of a particular player, so the same bytes
  // serve whoever is current.
  static const std::vector<uint8_t> card = build_card_script();
  text::draw_layout(g, card);
}

// The text printer takes an offset into the player block, not a pointer: a record 80 bytes in
// gives 80, and its name starts at its first byte. The 16-bit cast needs the block to stay within
// 65536 bytes.
void print_player_name(game::Game& g) {
  const auto offset = static_cast<uint16_t>(g.current_player().bytes() - g.world.players.data());
  text::print_db_string(g, offset);
}

void print_status_text(game::Game& g) { print_list_entry(g, data::kStatusNames, g.current_player().status()); }
void print_height_text(game::Game& g) { print_list_entry(g, data::kHeightNames, g.current_player().height()); }
void print_side_text(game::Game& g) { print_list_entry(g, data::kSideNames, g.current_player().side()); }
void print_position_text(game::Game& g) { print_list_entry(g, data::kPositionNames, g.current_player().position()); }

void print_player_wages(game::Game& g) {
  // Computed here so that the card is right even when the caller has renewed only the worth;
  // current_wages is overwritten as a side effect.
  compute_wages(g);
  text::print_number(g, g.focus.current_wages);
}

}  // namespace roster
