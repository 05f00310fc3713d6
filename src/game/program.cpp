#include "game/program.h"

namespace game {

int run_program(pc::Machine& machine) {
  machine.set_video_mode(0x0D);
  for (;;) machine.wait_vertical_retrace();
}

}  // namespace game
