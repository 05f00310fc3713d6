// signal_waiting SIGNAL PROGRAM ARGS...: runs PROGRAM with SIGNAL (a number) already
// sent to it and waiting, blocked, as whoever started it might leave one. A program
// that takes the signal must see it as soon as it can: for a test that needs the signal
// inside a run that would otherwise end too soon to be sure of catching it.

#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: signal_waiting SIGNAL PROGRAM ARGS...\n");
    return 2;
  }
  const int signal = std::atoi(argv[1]);
  sigset_t blocked;
  sigemptyset(&blocked);
  if (signal <= 0 || sigaddset(&blocked, signal) != 0 || sigprocmask(SIG_BLOCK, &blocked, nullptr) != 0) {
    std::fprintf(stderr, "signal_waiting: no signal %s\n", argv[1]);
    return 2;
  }
  // Blocked, it waits: the mask and the waiting signal both go on into the program.
  if (kill(getpid(), signal) != 0) return 2;
  execvp(argv[2], argv + 2);
  std::perror(argv[2]);
  return 2;
}
