#include "app/stop_signals.h"

#include <atomic>
#include <csignal>

namespace app {

namespace {

// Set by the handler and read by the run, also from the window's question watch on a
// thread of its own: a lock-free atomic is safe for both.
std::atomic<int> g_stop_signal{0};
static_assert(std::atomic<int>::is_always_lock_free);

extern "C" void note_stop(int signal) { g_stop_signal.store(signal, std::memory_order_relaxed); }

constexpr int kStopSignals[] = {SIGTERM, SIGINT, SIGHUP};

}  // namespace

void catch_stop_signals() {
  struct sigaction action {};
  action.sa_handler = note_stop;
  sigemptyset(&action.sa_mask);
  // Calls the signal lands in go on; the run sees the note at its next frame or wait.
  action.sa_flags = SA_RESTART;
  sigset_t ours;
  sigemptyset(&ours);
  for (const int s : kStopSignals) {
    struct sigaction before {};
    // A SIGHUP ignored by whoever started the program (nohup) stays ignored.
    if (s == SIGHUP && ::sigaction(s, nullptr, &before) == 0 && before.sa_handler == SIG_IGN) continue;
    ::sigaction(s, &action, nullptr);
    sigaddset(&ours, s);
  }
  // Blocked by whoever started the program, they would never reach it (nor one that is
  // already waiting for it).
  ::sigprocmask(SIG_UNBLOCK, &ours, nullptr);
}

int stop_signal() { return g_stop_signal.load(std::memory_order_relaxed); }

}  // namespace app
