#include "program/start_up.h"

#include "season/league_table.h"
#include "shell/startup.h"
#include "text/layout.h"

namespace program {

namespace {

// The built-in fixture sets, each followed by its return games.
void build_league_fixtures(game::Game& g) {
  g.league_fixtures = season::built_in_fixtures();
  season::build_return_sets(g.league_fixtures);
}

}  // namespace

void start_up(game::Game& g, session::Session& session) {
  shell::start_up(g);
  // The host can read the title's text as soon as it is shown.
  session.publish_font(g.display.font, text::kCharacterMap);
  shell::finish_start_up(g);
  build_league_fixtures(g);
}

}  // namespace program
