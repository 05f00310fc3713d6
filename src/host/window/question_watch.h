#pragma once
// A native question (SDL's message box) holds the program until it is answered: SDL
// shows it from a process of its own and waits for that, taking no signal for an
// answer. A signal that asks the program to end must not wait for the player, so while
// the question is open a thread watches for one and, once it comes, ends the
// question's process; the question then returns unanswered and the program ends.

#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace host::sdl {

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
  std::mutex mutex_;
  std::condition_variable answered_;
  bool done_ = false;
  std::thread thread_;
};

// Ends (SIGKILL: they share the program's handlers, which only take a note) the
// processes this one has forked and that still run as copies of it, which are the
// question's; returns how many.
int end_forked_copies();

}  // namespace host::sdl
