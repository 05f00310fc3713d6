#pragma once
// The whole program as the machine runs it: start-up, the game, shutdown.

#include "pc/machine.h"

namespace program {

// Runs the game on `machine` until it ends; returns the process exit status.
int run_program(pc::Machine& machine);

}  // namespace program
