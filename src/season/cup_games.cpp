#include "season/cup_games.h"

#include "season/cup_tables.h"
#include "season/result_card.h"
#include "season/simulate.h"
#include "shell/random.h"
#include "shell/screens.h"
#include "text/layout.h"
#include "text/script.h"

namespace season {

namespace {

constexpr int kHeadingX = 2;
constexpr int kHeadingRow = 33;
constexpr int kMessageRow = 141;
using data::kAwayWin;

void print_heading(game::Game& g, const std::string& heading) {
  shell::clear_text_area(g);
  text::draw_layout(g, text::Script().at(kHeadingX, kHeadingRow).text(heading).bytes());
}

// Plays one game into the first entry of round_results; a random opponent strength
// is drawn at or above the current floor.
season::FixturePair& play_game(game::Game& g, data::ClubIndex home, data::ClubIndex away, bool random_strength) {
  season::FixturePair& pair = g.season.round_results[0];
  data::MatchRecord& match = g.season.match;
  prepare_match(g, data::number_of(home), data::number_of(away), pair);
  if (random_strength) {
    const uint16_t strength = shell::draw_until(g, [&] { return shell::random_percent(g); },
                                                [&](uint16_t s) { return s >= g.season.strength_floor; });
    (home == g.world.managed_club() ? match.away_strength : match.home_strength) = strength;
  }
  simulate_result(g);
  pair.home_goals = match.home_goals;
  pair.away_goals = match.away_goals;
  return pair;
}

void add_opponent_goal(game::Game& g, const CupGame& game, season::FixturePair& pair) {
  if (game.venue == kAway) {
    ++g.season.match.home_goals;
    ++pair.home_goals;
  } else {
    ++g.season.match.away_goals;
    ++pair.away_goals;
  }
}

// The result list of a damaged saved game may point anywhere: only a place inside
// the cup's own list is written.
void append_result(game::Game& g, data::CupList list, const season::FixturePair& pair) {
  const std::size_t start = data::cup_list_offset(list);
  const std::size_t end = start + 2 * static_cast<std::size_t>(data::kCupListGames[list]);
  const std::size_t at = g.world.cup_result_end(list);
  if (at < start || at >= end || (at - start) % 2 != 0) return;
  g.world.byte(at) = pair.home_goals;
  g.world.byte(at + 1) = pair.away_goals;
  g.world.cup_result_end(list) = static_cast<uint16_t>(at + 2);
}

void apply_outcome(game::Game& g, const CupInfo& info, const CupGame& game, season::FixturePair& pair) {
  const CupOutcome outcome = judge_cup_game(game, game.round == info.last_round, pair);
  if (outcome.opponent_goal) add_opponent_goal(g, game, pair);
  if (!outcome.message.empty()) text::print_centred(g, kMessageRow, outcome.message);
  if (outcome.verdict == CupVerdict::Out) g.world.competition_flags() &= static_cast<uint8_t>(~info.flag);
}

}  // namespace

CupOutcome judge_cup_game(const CupGame& game, bool final, const season::FixturePair& played) {
  if (game.venue == kFirstLegHome) return {};  // a two-legged round is decided by the second leg alone
  const bool away = game.venue == kAway;
  const int ours = away ? played.away_goals : played.home_goals;
  const int theirs = away ? played.home_goals : played.away_goals;
  const bool final_at_home = final && !away;
  if (ours > theirs) return {CupVerdict::Through, false, final_at_home ? "YOU WON THE FINAL!" : ""};
  return {CupVerdict::Out, ours == theirs, final_at_home ? "YOU LOST THE FINAL" : "YOU ARE OUT OF THIS CUP"};
}

void play_cup_game(game::Game& g, Cup cup) {
  const CupInfo& info = cup_info(cup);
  if ((g.world.competition_flags() & info.flag) == 0) return;
  // A damaged saved game may count past the cup's last game or draw an opponent
  // outside the club table (or the club itself): then there is no game to play.
  const std::optional<CupGame> game = cup_game_at(cup, cup_game_index(g, cup));
  if (!game) return;
  const std::optional<data::ClubIndex> opponent = cup_opponent(g, cup, game->round);
  if (!opponent) return;
  g.season.no_game_for_manager = false;
  g.season.strength_floor = info.strength_floor;
  print_heading(g, cup_heading(cup, cup_game_index(g, cup)));
  const data::ClubIndex managed = g.world.managed_club();
  // The FA cup's home games are played against the opponent's own strength.
  const bool random_strength = !(cup == Cup::FaCup && game->venue == kSingleHome);
  season::FixturePair& pair = game->venue == kAway ? play_game(g, *opponent, managed, random_strength)
                                                 : play_game(g, managed, *opponent, random_strength);
  apply_outcome(g, info, *game, pair);
  show_result_card(g, pair, {});
  cup_game_index(g, cup) += 1;
  append_result(g, info.list, pair);
}

void play_charity_shield(game::Game& g) {
  if ((g.world.competition_flags() & data::kCharityShieldFlag) == 0) return;
  const data::ClubIndex managed = g.world.managed_club();
  const data::ClubIndex opponent = g.world.charity_opponent();
  // Only a damaged saved game names no proper opponent; there is no game then.
  if (!data::in_table(opponent) || opponent == managed) return;
  g.season.no_game_for_manager = false;
  print_heading(g, "CHARITY SHIELD GAME BETWEEN:");
  // No floor of its own: the one of the club's latest cup game stands.
  const season::FixturePair& pair = play_game(g, managed, opponent, true);
  if (g.season.match.result == kAwayWin) g.world.competition_flags() &= static_cast<uint8_t>(~data::kCharityShieldFlag);
  show_result_card(g, pair, {});
}

void choose_charity_opponent(game::Game& g) {
  const int wanted = g.world.managed().league_position() == 1 ? 2 : 1;
  for (const data::ClubIndex club : data::first_division()) {
    if (g.world.club(club).league_position() == wanted) {
      g.world.charity_opponent() = club;
      return;
    }
  }
}

}  // namespace season
