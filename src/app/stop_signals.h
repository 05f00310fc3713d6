#pragma once
// SIGTERM, SIGINT and SIGHUP ask the run to end: a desktop's logout or shutdown sends
// SIGTERM and waits only a few seconds. The handler only notes the signal; every host
// looks at the note in its frames and waits and ends the session with 128 + the signal,
// so that a recording is closed and the drives are let go as on any other end.

namespace app {

// From now on for the rest of the run (before SDL starts, so that SDL keeps its own
// away): the three are unblocked, and a SIGHUP that was ignored when the program started
// (nohup) stays ignored.
void catch_stop_signals();
// The signal that asked the run to end (0 if none).
int stop_signal();

}  // namespace app
