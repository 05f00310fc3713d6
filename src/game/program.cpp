/*
 * Builds the whole game state on the heap, then starts, runs and shuts down.
 */
#include "game/program.h"

#include <memory>

#include "game/game.h"
#include "shell/startup.h"

namespace game {

int run_program(pc::Machine& machine) {
  const auto g = std::make_unique<Game>(machine);
  shell::start_up(*g);
  shell::run_game(*g);
  shell::shut_down(*g);
  return 0;
}

}  // namespace game
