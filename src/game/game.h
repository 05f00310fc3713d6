#pragma once
// All the state of one run of the game: the world tables, the loaded files, the
// screen and input state, and the machine it runs on. No subsystem keeps state of
// its own, so a test builds a fresh game in one line; the display and the match
// declare theirs in their own folders (display/state/, match/state/).

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/world.h"
#include "display/state/display_state.h"
#include "game/kept_game.h"
#include "game/links.h"
#include "match/state/match_state.h"
#include "pc/machine.h"
#include "session/session.h"

namespace game {

struct InputState {
  uint8_t scan_code = 0;
  uint8_t key_state = 0;
  uint16_t pointer_x = 0;
  uint16_t pointer_y = 0;
  // A menu waits for a click: until input comes, no frame changes anything.
  bool waiting_for_click = false;
};

struct TextState {
  uint16_t cursor = 0;        // 40 x pixel row + character column
  uint16_t number_width = 0;  // 0 = no fill
  // Sub-scripts that scripts pull in by number (opcode 02).
  std::vector<std::vector<uint8_t>> sub_scripts;
};

struct StartupState {
  uint8_t two_drives = 0;
  uint8_t startup_drive = 0;
  uint8_t save_drive = 0;
  pc::Machine::InterruptHandler old_keyboard_vector;
  std::string insert_disk_text = "INSERT DISK INTO DRIVE A:";
  std::string change_drive_text = "CHANGE DRIVE TO B:";
};

// The club and player in focus, read by scripts and field printers.
struct Focus {
  data::ClubPlace current_club;    // kNoClubPlace shows no_club
  data::PlayerRef current_player;
  uint16_t current_worth = 0;
  uint16_t current_wages = 0;
};

// One game as shown and kept: the two clubs and their goals.
struct FixturePair {
  data::ClubIndex home;
  data::ClubIndex away;
  uint8_t home_goals = 0;
  uint8_t away_goals = 0;
  bool operator==(const FixturePair&) const = default;
};

// The single game being played, handed to the result simulation or the match view.
struct MatchRecord {
  data::ClubIndex home;
  uint16_t home_strength = 0;  // 0-100
  uint8_t home_goals = 0;
  data::ClubIndex away;
  uint16_t away_strength = 0;
  uint8_t away_goals = 0;
  uint8_t result = 0;  // 1 home win, 2 draw, 3 away win
};

// How long a watched game lasts: the values of SeasonState::watch_length.
inline constexpr uint8_t kShortWatch = 2;
inline constexpr uint8_t kFullWatch = 0;

// Working values of the season's calendar passes; none of them is saved.
struct SeasonState {
  bool no_game_for_manager = false;
  uint8_t watch_game = 0;    // 1: the manager's league game is watched in the match view
  uint8_t watch_length = kFullWatch;
  std::array<FixturePair, 10> round_results{};  // entry 0 is the cup and charity shield game
  int manager_pair = 0;
  MatchRecord match;
  uint16_t strength_floor = 0;  // lowest random strength of a cup opponent
  bool final_table_flag = false;
  std::array<data::PlayerRef, 10> scorer_lines{};  // five home, five away
  uint16_t amount_limit = 0;   // the loan screen's chooser
  uint16_t chosen_amount = 0;
  bool purchase_pending = false;  // a bought player's contract is being negotiated
};

// The league's 38 fixture sets of 10 pairs (home, away), by club number.
using LeagueFixtureTable = std::array<std::array<std::array<data::ClubNumber, 2>, 10>, 38>;

struct Game {
  Game(pc::Machine& machine, session::Session& session);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  pc::Machine& pc;
  session::Session& session;  // what the host hears beside the PC
  data::World world;
  display::DisplayState display;
  InputState input;
  TextState text;
  StartupState startup;
  Focus focus;
  uint16_t random_state = 0x3797;
  std::array<uint8_t, 2> kick_length{};  // per side of the match view; side 0 is the manager's
  LeagueFixtureTable league_fixtures{};
  SeasonState season;
  Links links;  // the layout scripts' routines, as the program connects them
  KeptGame kept;  // the game as last saved, loaded or started, for the program to compare
  match::MatchState match;  // the match view; some of it lasts from game to game

  data::ClubRecord current_club();
  data::PlayerRecord current_player() { return world.player(focus.current_player); }
  bool mouse_present() { return world.system_flags() & data::kMousePresent; }
};

}  // namespace game
