#include "program/program.h"

#include <memory>

#include "game/game.h"
#include "program/links.h"
#include "shell/startup.h"

namespace program {

int run_program(pc::Machine& machine) {
  const auto g = std::make_unique<game::Game>(machine);
  connect(*g);
  shell::start_up(*g);
  shell::run_game(*g);
  shell::shut_down(*g);
  return 0;
}

}  // namespace program
