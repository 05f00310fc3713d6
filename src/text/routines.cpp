#include "text/routines.h"

namespace text {

void call_routine(game::Game& g, Routine routine) {
  const auto number = static_cast<std::size_t>(routine);
  // A number that names no routine calls nothing.
  if (number < g.links.script_routines.size() && g.links.script_routines[number]) g.links.script_routines[number](g);
}

}  // namespace text
