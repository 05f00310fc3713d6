#pragma once
// All the state of one run of the game: the world tables, each layer's state, and the
// machine and session it runs in. No subsystem keeps state of its own, so a test
// builds a fresh game in one line; each layer declares its state in its own folder
// (display/state/, shell/state/, text/state/, match/state/, season/state/).

#include "data/world.h"
#include "display/state/display_state.h"
#include "game/kept_game.h"
#include "game/links.h"
#include "match/state/match_state.h"
#include "pc/machine.h"
#include "season/state/season_state.h"
#include "session/session.h"
#include "shell/state/shell_state.h"
#include "text/state/text_state.h"

namespace game {

struct Game {
  Game(pc::Machine& machine, session::Session& session);
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  pc::Machine& pc;
  session::Session& session;  // what the host hears beside the PC
  data::World world;
  display::DisplayState display;
  shell::InputState input;
  text::TextState text;
  shell::StartupState startup;
  text::Focus focus;
  shell::RandomState random_state = shell::kFirstRandomState;
  match::KickLengths kick_length{};
  season::LeagueFixtureTable league_fixtures{};
  season::SeasonState season;
  Links links;  // the layout scripts' routines, as the program connects them
  KeptGame kept;  // the game as last saved, loaded or started, for the program to compare
  match::MatchState match;  // the match view; some of it lasts from game to game

  data::ClubRecord current_club();
  data::PlayerRecord current_player() { return world.player(focus.current_player); }
  bool mouse_present() { return world.system_flags() & data::kMousePresent; }
};

}  // namespace game
