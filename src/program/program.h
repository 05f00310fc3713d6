#pragma once
// The whole program as the machine runs it: start-up, the game, shutdown.

#include "pc/machine.h"
#include "session/session.h"

namespace program {

// Runs the game on `machine` until it ends, telling the host through `session` what it
// needs to know; returns the process exit status.
int run_program(pc::Machine& machine, session::Session& session);
// The same, however it ends: the game's own end, DOS's terminate or the host's exit
// (its window closed, its script done). Tells the session the exit status.
int run_to_exit(pc::Machine& machine, session::Session& session);

}  // namespace program
