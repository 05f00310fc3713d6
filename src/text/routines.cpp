#include "text/routines.h"

#include "data/pickers.h"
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
  }
}

}  // namespace text
