/*
 * Binds the two squad screens to their draw routines, click zones and handlers. The screen runner
 * uses the index of the clicked zone to pick the handler, so each list needs one entry per zone in
 * zone order, the way back to the hub first.
 */
#include "season/squad_screens.h"

#include "season/record.h"
#include "squad/change_position.h"
#include "squad/choose_formation.h"
#include "squad/formation_screen.h"
#include "squad/injury_list.h"
#include "squad/pick_list.h"
#include "squad/reserve_game.h"
#include "squad/squad_screen.h"

namespace season {

namespace {

constexpr shell::Handler kSquadHandlers[] = {back_to_hub, squad::reserve_game, squad::injury_list,
                                             squad::view_player};
constexpr shell::Handler kFormationHandlers[] = {back_to_hub, squad::choose_formation, squad::pick_players,
                                                 squad::change_position};

}  // namespace

// The top bar and the first three buttons.
const shell::ScreenDescriptor kSquadScreen{squad::draw_squad_screen, shell::ZoneTable(shell::kHeaderZones, 4),
                                           kSquadHandlers};
// Cut to four of the six header zones, so a click on the last two buttons matches nothing and the
// wait goes on.
const shell::ScreenDescriptor kFormationScreen{squad::draw_formation_screen, shell::ZoneTable(shell::kHeaderZones, 4),
                                               kFormationHandlers};

}  // namespace season
