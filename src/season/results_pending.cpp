// Placeholders while the results are being written; this file goes when they land.
#include "season/league.h"
#include "season/results.h"

namespace season {

const uint8_t kRoundOrder[kFixtureSets] = {};
int team_rating(game::Game&, int) { return 0; }
uint16_t team_strength(game::Game&, int) { return 0; }
void prepare_match(game::Game&, uint8_t, uint8_t, game::FixturePair&) {}
void simulate_result(game::Game&) {}
uint16_t pick_scorer(game::Game&, int) { return 0; }
void show_result_card(game::Game&, const game::FixturePair&, std::span<const uint8_t>) {}
void play_league_round(game::Game&) {}
void record_league_result(game::Game&, const game::MatchRecord&) {}
void show_league_table(game::Game&, Table) {}

}  // namespace season
