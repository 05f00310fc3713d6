// The close question's watch: a signal that asks the program to end ends the process
// the question waits on (as SDL's does, retrying its wait whatever signal comes), a
// fork or another program, and nothing else: no process while no signal has come, no
// child that was there before the question.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <string>
#include <thread>

#include "host/window/question_watch.h"

namespace {

using namespace std::chrono_literals;

// A fork of this program that waits for ever, as the question's process waits for an answer.
pid_t waiting_copy() {
  const pid_t pid = ::fork();
  if (pid == 0) {
    for (;;) ::pause();
  }
  return pid;
}

// The child's end as the question waits for it: through every signal. A child still
// there after a generous deadline is ended here and reported.
int wait_through_signals(pid_t pid) {
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  int status = 0;
  for (;;) {
    const pid_t got = ::waitpid(pid, &status, WNOHANG);
    if (got == pid) return status;
    if (got < 0 && errno != EINTR) return -1;
    if (std::chrono::steady_clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      ADD_FAILURE() << "the child " << pid << " was still waiting 60 s on";
      return -1;
    }
    std::this_thread::sleep_for(5ms);
  }
}

// A child running another program, as zenity shows SDL's question under Wayland.
pid_t other_program() {
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::execl("/bin/sleep", "sleep", "600", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  return pid;
}

TEST(QuestionWatch, ASignalEndsTheQuestionsProcessSoItsWaitReturns) {
  for (pid_t (*question)() : {waiting_copy, other_program}) {
    std::atomic<int> signal{0};
    int status = 0;
    {
      const host::window::QuestionWatch watch([&] { return signal.load(); });
      const pid_t child = question();
      ASSERT_GT(child, 0);
      signal = SIGTERM;
      status = wait_through_signals(child);
    }
    ASSERT_TRUE(WIFSIGNALED(status)) << status;
    EXPECT_EQ(WTERMSIG(status), SIGKILL);
  }
}

// The watch must have looked several times, finding no signal, and ended nothing; nor,
// once a signal has come, a child that was there before the question opened.
TEST(QuestionWatch, WithoutASignalTheQuestionStaysAndAChildFromBeforeStaysAlways) {
  std::atomic<int> looks{0};
  std::atomic<int> signal{0};
  const pid_t before = waiting_copy();
  ASSERT_GT(before, 0);
  pid_t question = 0;
  int status = 0;
  {
    const host::window::QuestionWatch watch([&] {
      ++looks;
      return signal.load();
    });
    question = waiting_copy();
    ASSERT_GT(question, 0);
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (looks < 5 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(5ms);
    EXPECT_GE(looks.load(), 5);
    EXPECT_EQ(::waitpid(question, &status, WNOHANG), 0) << "the question ended with no signal: " << status;
    signal = SIGINT;
    status = wait_through_signals(question);
  }
  EXPECT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(::waitpid(before, &status, WNOHANG), 0) << "the child from before the question ended: " << status;
  ::kill(before, SIGKILL);
  ::waitpid(before, &status, 0);
}

}  // namespace
