// The close question's watch: a signal that asks the program to end ends the process
// the question waits on (as SDL's does, retrying its wait whatever signal comes), and
// nothing else: no process while no signal has come, no child running another program.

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

TEST(QuestionWatch, ASignalEndsTheQuestionsProcessSoItsWaitReturns) {
  std::atomic<int> signal{0};
  const pid_t child = waiting_copy();
  ASSERT_GT(child, 0);
  int status = 0;
  {
    const host::sdl::QuestionWatch watch([&] { return signal.load(); });
    signal = SIGTERM;
    status = wait_through_signals(child);
  }
  ASSERT_TRUE(WIFSIGNALED(status)) << status;
  EXPECT_EQ(WTERMSIG(status), SIGKILL);
}

// The watch must have looked several times, finding no signal, and ended nothing.
TEST(QuestionWatch, WithoutASignalTheQuestionStays) {
  std::atomic<int> looks{0};
  const pid_t child = waiting_copy();
  ASSERT_GT(child, 0);
  {
    const host::sdl::QuestionWatch watch([&] {
      ++looks;
      return 0;
    });
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (looks < 5 && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(5ms);
  }
  EXPECT_GE(looks.load(), 5);
  int status = 0;
  EXPECT_EQ(::waitpid(child, &status, WNOHANG), 0) << "the child ended: " << status;
  ::kill(child, SIGKILL);
  ::waitpid(child, &status, 0);
}

TEST(QuestionWatch, AChildRunningAnotherProgramIsNoQuestionsAndStays) {
  const pid_t child = ::fork();
  if (child == 0) {
    ::execl("/bin/sleep", "sleep", "600", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ASSERT_GT(child, 0);
  // Until the exec is done: the child's program is no longer this one.
  const auto deadline = std::chrono::steady_clock::now() + 60s;
  char exe[256] = {};
  const std::string link = "/proc/" + std::to_string(child) + "/exe";
  while (std::chrono::steady_clock::now() < deadline) {
    const ssize_t n = ::readlink(link.c_str(), exe, sizeof exe - 1);
    if (n > 0 && std::string(exe, static_cast<std::size_t>(n)).find("sleep") != std::string::npos) break;
    std::this_thread::sleep_for(5ms);
  }
  ASSERT_NE(std::string(exe).find("sleep"), std::string::npos) << "the child never ran sleep: " << exe;
  EXPECT_EQ(host::sdl::end_forked_copies(), 0);
  int status = 0;
  EXPECT_EQ(::waitpid(child, &status, WNOHANG), 0) << "the child ended: " << status;
  ::kill(child, SIGKILL);
  ::waitpid(child, &status, 0);
}

}  // namespace
