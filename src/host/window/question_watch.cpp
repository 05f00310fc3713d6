#include "host/window/question_watch.h"

#include <dirent.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

namespace host::sdl {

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

// A fork that has not run another program since has the same executable as this one.
bool runs_this_program(pid_t pid) {
  std::error_code a, b;
  const auto mine = std::filesystem::read_symlink("/proc/self/exe", a);
  const auto theirs = std::filesystem::read_symlink("/proc/" + std::to_string(pid) + "/exe", b);
  return !a && !b && mine == theirs;
}

std::vector<pid_t> children() {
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

// Through a pidfd, taken before the child is looked at again: the pid cannot have gone
// to another process between the look and the signal. (By system call: glibc 2.36's
// header declares its wrappers without C linkage.) Kernels older than 5.3 have none.
bool end_child(pid_t pid) {
  const long fd = ::syscall(SYS_pidfd_open, pid, 0);
  if (fd < 0 && errno != ENOSYS) return false;
  bool ended = false;
  if (parent_of(pid) == ::getpid() && runs_this_program(pid)) {
    ended = fd < 0 ? ::kill(pid, SIGKILL) == 0
                   : ::syscall(SYS_pidfd_send_signal, static_cast<int>(fd), SIGKILL, nullptr, 0) == 0;
  }
  if (fd >= 0) ::close(static_cast<int>(fd));
  return ended;
}

}  // namespace

int end_forked_copies() {
  int ended = 0;
  for (const pid_t pid : children()) {
    if (end_child(pid)) ++ended;
  }
  return ended;
}

QuestionWatch::QuestionWatch(std::function<int()> stop) : stop_(std::move(stop)) {
  if (stop_) thread_ = std::thread([this] { watch(); });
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
// has forked (it may not have forked yet when the signal comes).
void QuestionWatch::watch() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (!answered_.wait_for(lock, kLookEvery, [this] { return done_; })) {
    if (stop_() != 0) end_forked_copies();
  }
}

}  // namespace host::sdl
