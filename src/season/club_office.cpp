#include "season/finances.h"
#include "season/record.h"

namespace season {

namespace {

using shell::ScreenResult;

// The purchase flag that this screen also clears comes with the transfer market.
void draw_club_office(game::Game& g) {
  shell::draw_header_strip(g, 5);
  shell::clear_text_area(g);
}

ScreenResult back_to_hub(game::Game&) { return shell::leave_with(draw_manager_record); }
// Buying, selling and contract talks come with the transfer market; until then these buttons stay.
ScreenResult not_yet(game::Game&) { return shell::kStay; }

constexpr shell::Handler kClubOfficeHandlers[] = {back_to_hub, finances_screen, loan_screen, not_yet, not_yet, not_yet};

}  // namespace

const shell::ScreenDescriptor kClubOfficeScreen{draw_club_office, shell::kHeaderZones, kClubOfficeHandlers};

}  // namespace season
