#pragma once
// A native question (SDL's message box) holds the program until it is answered: SDL
// shows it from a process of its own (under X11 a fork, under Wayland zenity) and waits
// for that through any signal. A signal that asks the program to end must not wait for
// the player, so while the question is open a thread watches for one and, once it
// comes, ends the processes started since the question opened; the question then
// returns unanswered and the program ends.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include <sys/types.h>

namespace host::window {

class QuestionWatch {
 public:
  // `stop` gives the signal that asks the program to end (0 if none); it is asked from
  // the watch's own thread, every few milliseconds, until the watch goes.
  explicit QuestionWatch(std::function<int()> stop);
  ~QuestionWatch();
  QuestionWatch(const QuestionWatch&) = delete;
  QuestionWatch& operator=(const QuestionWatch&) = delete;

 private:
  void watch();

  std::function<int()> stop_;
  std::vector<pid_t> before_;  // the children there were before the question
  std::mutex mutex_;
  std::condition_variable answered_;
  bool done_ = false;
  std::thread thread_;
};

// The processes this one has started that still run (or have ended unwaited for).
std::vector<pid_t> child_processes();

}  // namespace host::window
