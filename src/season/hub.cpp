/*
 * Steps the managed club through the season's calendar and links the hub to its child screens.
 * play_next_game repeats calendar_pass until a number brings the managed club a game or the run
 * stops. A pass looks up the code of the current number, runs its handler and moves the number on.
 * Handlers report through g.season.no_game_for_manager, which is set before each one runs. Only
 * after a played game do the accounts, the money check and the weekly update follow, in that
 * order.
 */
#include "season/hub.h"

#include "data/squad.h"
#include "season/club_office.h"
#include "season/cup_games.h"
#include "season/finances.h"
#include "season/fixtures_screen.h"
#include "season/league_round.h"
#include "season/record.h"
#include "season/season_end.h"
#include "season/squad_screens.h"
#include "season/weekly_update.h"
#include "shell/ask.h"
#include "text/layout.h"
#include "text/script.h"

namespace season {

namespace {

// Counted on from 1; the values must match the numbers written in kSeasonCalendar.
enum CalendarCode : uint8_t {
  kCharityShield = 1, kLeagueRound, kLeagueCupGame, kUefaCupGame, kEfaCupGame, kEuropeanCupGame, kFaCupGame, kEndMarker
};

// Before a league round: watch it (SHORT or FULL) or have it decided at once.
void ask_how_to_play(game::Game& g) {
  text::print_centred(g, 60, "PLAY YOUR GAME:-");
  const shell::Answer answers[] = {{"IMMEDIATELY", 78}, {"SHORT", 96}, {"FULL", 114}};
  // The cases are positions in answers, so reordering that list changes what each choice does.
  switch (shell::ask(g, answers)) {
    case 0: g.season.watch_game = 0; break;
    case 1: g.season.watch_game = 1; g.season.watch_length = season::kShortWatch; break;
    default: g.season.watch_game = 1; g.season.watch_length = season::kFullWatch; break;
  }
}

void play_calendar_game(game::Game& g, uint8_t code) {
  switch (code) {
    case kCharityShield: play_charity_shield(g); break;
    case kLeagueRound: play_league_round(g); break;
    case kLeagueCupGame: play_cup_game(g, Cup::LeagueCup); break;
    case kUefaCupGame: play_cup_game(g, Cup::UefaCup); break;
    case kEfaCupGame: play_cup_game(g, Cup::EfaCup); break;
    case kEuropeanCupGame: play_cup_game(g, Cup::EuropeanCup); break;
    case kFaCupGame: play_cup_game(g, Cup::FaCup); break;
    default: break;
  }
}

enum class Pass { NoGame, Played, Stopped };

// Stopped means play_next_game must do nothing more, whether the team was short or the season has
// ended. The player count comes before any counter changes, so a refused press leaves the calendar
// where it was.
Pass calendar_pass(game::Game& g) {
  data::World& w = g.world;
  shell::clear_text_area(g);
  if (data::count_picked(w, w.managed()) < 11) {
    text::print_centred(g, 60, "YOU NEED 11 PLAYERS");
    return Pass::Stopped;
  }
  // A game number past the season (only a damaged game could hold one) ends it.
  if (w.game_number() >= kSeasonGames) {
    end_season(g);
    return Pass::Stopped;
  }
  w.games_processed() += 1;
  // Assume no game; a handler that plays one must clear this, as play_league_round does, or the
  // pass counts as NoGame and the accounts are skipped.
  g.season.no_game_for_manager = true;
  const uint8_t code = kSeasonCalendar[static_cast<uint16_t>(w.game_number())];
  // Cleared on each pass so that the answer given for an earlier league round doesn't carry over
  // to a game where nothing is asked.
  g.season.watch_game = 0;
  if (code == kLeagueRound) ask_how_to_play(g);
  play_calendar_game(g, code);
  // The stored number counts from 0, so game 1 is entry 0. It moves on after the handler, which
  // still sees the number being played.
  w.game_number() += 1;
  if (w.game_number() == kSeasonGames) {
    // No accounts and no weekly update for the season's last number.
    end_season(g);
    return Pass::Stopped;
  }
  clamp_attributes(g);
  w.reserve_game_played() = 0;
  return g.season.no_game_for_manager ? Pass::NoGame : Pass::Played;
}


shell::ScreenResult fixtures(game::Game& g) {
  shell::run_screen(g, kFixturesScreen);
  return shell::kStay;
}

shell::ScreenResult club_office(game::Game& g) {
  shell::run_screen(g, kClubOfficeScreen);
  return shell::kStay;
}

shell::ScreenResult squad_screen(game::Game& g) {
  shell::run_screen(g, kSquadScreen);
  return shell::kStay;
}

shell::ScreenResult formation_screen(game::Game& g) {
  shell::run_screen(g, kFormationScreen);
  return shell::kStay;
}

// The top bar goes back to the main menu, which draws itself again.
constexpr shell::Handler kHubHandlers[] = {shell::end_screen, fixtures, club_office, squad_screen, formation_screen,
                                           play_next_game};

}  // namespace

// Code 2 stands here 38 times, once for each fixture set, so a full season brings league_round
// back to 0. Adding or removing a league round breaks that match.
const uint8_t kSeasonCalendar[kSeasonGames + 1] = {
    1, 2, 2, 2, 3, 2, 2, 2, 4, 5, 6, 2,  // games 1-12
    3, 2, 4, 5, 6, 2, 3, 2, 4, 5, 6, 2,  // 13-24
    2, 3, 4, 5, 6, 2, 2, 4, 2, 2, 4, 2,  // 25-36
    7, 2, 2, 3, 2, 2, 4, 2, 7, 4, 2, 2,  // 37-48
    2, 4, 5, 6, 3, 2, 2, 3, 2, 2, 4, 5,  // 49-60
    6, 2, 7, 2, 3, 2, 2, 4, 5, 6, 2, 2,  // 61-72
    4, 5, 6, 7, 2, 2, 2, 4, 7, 4, 5, 6,  // 73-84
    kEndMarker,
};

const shell::ScreenDescriptor kSeasonHub{draw_manager_record, shell::kHeaderZones, kHubHandlers};

shell::ScreenResult play_next_game(game::Game& g) {
  // Numbers without a game of the managed club pass on in the same press.
  Pass pass;
  // The loop ends because each NoGame pass raises game_number, and reaching kSeasonGames returns
  // Stopped.
  do pass = calendar_pass(g);
  while (pass == Pass::NoGame);
  if (pass == Pass::Stopped) return shell::kStay;
  book_game_finances(g);
  // sack_for_money does not return, so a sacked manager gets no record page or weekly update.
  if (g.world.system_flags() & data::kMoneyRanOut) sack_for_money(g);
  draw_manager_record(g);
  weekly_squad_update(g);
  return shell::kStay;
}

}  // namespace season
