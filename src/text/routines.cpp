#include "text/routines.h"

#include "data/pickers.h"
#include "data/player_card.h"
#include "shell/screens.h"
#include "text/format.h"

namespace text {

void call_routine(game::Game& g, Routine routine) {
  switch (routine) {
    case Routine::ClearTextArea: shell::clear_text_area(g); break;
    case Routine::PrintClubName: print_club_name(g); break;
    case Routine::PrintFormationName: print_formation_name(g); break;
    case Routine::ChooseTeam: data::choose_team(g); break;
    case Routine::ChoosePlayer: data::choose_player(g); break;
    case Routine::PrintPlayerName: data::print_player_name(g); break;
    case Routine::PrintStatusText: data::print_status_text(g); break;
    case Routine::PrintHeightText: data::print_height_text(g); break;
    case Routine::PrintSideText: data::print_side_text(g); break;
    case Routine::PrintPositionText: data::print_position_text(g); break;
    case Routine::PrintPlayerWages: data::print_player_wages(g); break;
  }
}

}  // namespace text
