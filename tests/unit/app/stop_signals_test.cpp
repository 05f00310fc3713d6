// The signals that end a run: one that whoever started the program left waiting,
// blocked, reaches it; a SIGHUP that nohup ignored stays ignored.

#include <gtest/gtest.h>
#include <signal.h>

#include "app/stop_signals.h"

namespace {

TEST(StopSignals, ABlockedSignalWaitingGetsThroughAndAnIgnoredHangUpStaysIgnored) {
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  struct sigaction hang_up_before {};
  ASSERT_EQ(::sigaction(SIGHUP, &ignore, &hang_up_before), 0);
  sigset_t term;
  sigemptyset(&term);
  sigaddset(&term, SIGTERM);
  ASSERT_EQ(::sigprocmask(SIG_BLOCK, &term, nullptr), 0);
  ASSERT_EQ(::raise(SIGTERM), 0);  // blocked: it waits, and would otherwise end the test
  ASSERT_EQ(app::stop_signal(), 0);

  app::catch_stop_signals();
  EXPECT_EQ(app::stop_signal(), SIGTERM);
  struct sigaction hang_up {};
  ASSERT_EQ(::sigaction(SIGHUP, nullptr, &hang_up), 0);
  EXPECT_EQ(hang_up.sa_handler, SIG_IGN);
  sigset_t blocked;
  ASSERT_EQ(::sigprocmask(SIG_BLOCK, nullptr, &blocked), 0);
  EXPECT_FALSE(sigismember(&blocked, SIGTERM));
  ::sigaction(SIGHUP, &hang_up_before, nullptr);
}

}  // namespace
