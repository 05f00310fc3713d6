/*
 * Runs the choice of formation as a loop over a diagram drawn once at the start. Each pass names
 * the present formation and asks whether to change it; YES leads to a click on one of the six
 * cells, whose index is stored in the current club's record, and the next pass shows the new name.
 * An answer other than YES ends the loop.
 */
#include "squad/choose_formation.h"

#include "display/display.h"
#include "text/layout.h"
#include "text/script.h"

namespace squad {

namespace {

// A zone's place in this array is the answer that comes back, so YES must stay first to match
// kYes.
constexpr shell::ClickZone kYesNoZones[] = {{0, 78, 112, 86}, {0, 96, 112, 104}};
constexpr int kYes = 0;

// Formations 0-2 on the top row of the diagram, 3-5 below.
constexpr shell::ClickZone kFormationCells[] = {
    {56, 49, 119, 112},  {120, 49, 183, 112},  {184, 49, 247, 112},
    {56, 113, 119, 176}, {120, 113, 183, 176}, {184, 113, 247, 176},
};

void ask_change(game::Game& g) {
  text::draw_layout(g, text::Script()
                           .at(14, 33).text("PRESENT FORMATION: ").call(text::Routine::PrintFormationName)
                           .at(0, 60).text("CHANGE?")
                           .at(3, 78).text("YES")
                           .at(4, 96).text("NO")
                           .bytes());
}

// Spaces over the question; the diagram stays.
void blank_question(game::Game& g) {
  // The heading is 19 characters, so 24 spaces also cover a formation name of up to five.
  text::draw_layout(g, text::Script()
                           .at(14, 33).repeat(' ', 24)
                           .at(0, 60).repeat(' ', 7)
                           .at(3, 78).repeat(' ', 3)
                           .at(4, 96).repeat(' ', 2)
                           .bytes());
}

}  // namespace

shell::ScreenResult choose_formation(game::Game& g) {
  shell::clear_text_area(g);
  display::draw_formation_diagram(g);
  for (;;) {
    ask_change(g);
    const int answer = shell::wait_for_zone(g, kYesNoZones).zone;
    blank_question(g);
    if (answer != kYes) return shell::kStay;
    // This prompt covers columns 11 to 26. The next pass prints its heading over columns 7 to 25
    // and the name from 26, so the prompt needs no wipe of its own.
    text::draw_layout(g, text::Script().at(22, 33).text("SELECT FORMATION").bytes());
    const int cell = shell::wait_for_zone(g, kFormationCells).zone;
    // The cell number is the formation code itself, 0 to 5, the same index the name lookup uses.
    g.current_club().formation() = static_cast<uint8_t>(cell);
  }
}

}  // namespace squad
