#include "host/window/question_watch.h"

#include <dirent.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace host::window {

namespace {

constexpr auto kLookEvery = std::chrono::milliseconds(20);

// The parent named in /proc/PID/stat (its fourth field, after the name in brackets,
// which may itself hold brackets and spaces); 0 when it cannot be read.
pid_t parent_of(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return 0;
  const auto name_end = line.rfind(')');
  if (name_end == std::string::npos || name_end + 4 > line.size()) return 0;
  // ") S 1234 ...": the state, then the parent.
  return static_cast<pid_t>(std::atoi(line.c_str() + name_end + 4));
}

}  // namespace

std::vector<pid_t> child_processes() {
  std::vector<pid_t> found;
  DIR* proc = ::opendir("/proc");
  if (!proc) return found;
  const pid_t self = ::getpid();
  while (const dirent* entry = ::readdir(proc)) {
    char* end = nullptr;
    const long pid = std::strtol(entry->d_name, &end, 10);
    if (pid <= 0 || *end != '\0') continue;
    if (parent_of(static_cast<pid_t>(pid)) == self) found.push_back(static_cast<pid_t>(pid));
  }
  ::closedir(proc);
  return found;
}

namespace {

// SIGKILL: a fork shares the program's handlers, which only take a note. Through a
// pidfd, taken before the child is looked at again, so that the pid cannot have gone to
// another process between the look and the signal. (By system call: glibc 2.36's
// header declares its wrappers without C linkage.) Kernels older than 5.3 have none.
void end_child(pid_t pid) {
  const long fd = ::syscall(SYS_pidfd_open, pid, 0);
  if (fd < 0 && errno != ENOSYS) return;
  if (parent_of(pid) == ::getpid()) {
    if (fd < 0) {
      ::kill(pid, SIGKILL);
    } else {
      ::syscall(SYS_pidfd_send_signal, static_cast<int>(fd), SIGKILL, nullptr, 0);
    }
  }
  if (fd >= 0) ::close(static_cast<int>(fd));
}

}  // namespace

QuestionWatch::QuestionWatch(std::function<int()> stop) : stop_(std::move(stop)) {
  if (!stop_) return;
  before_ = child_processes();
  thread_ = std::thread([this] { watch(); });
}

QuestionWatch::~QuestionWatch() {
  if (!thread_.joinable()) return;
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    done_ = true;
  }
  answered_.notify_all();
  thread_.join();
}

// Until the question returns; once a signal has come, every look ends what the question
// has started (it may not have started it yet when the signal comes).
void QuestionWatch::watch() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!answered_.wait_for(lock, kLookEvery, [this] { return done_; })) {
    if (stop_() == 0) continue;
    for (const pid_t pid : child_processes()) {
      if (std::find(before_.begin(), before_.end(), pid) == before_.end()) end_child(pid);
    }
  }
}

}  // namespace host::window
