#pragma once
// For the benchmarks: the window's count of retraces (frames the game had) and of
// pictures (frames in which changed pixels were handed to the display), kept in a file
// that a benchmark reads while the game runs (GAFFER_FRAME_STATS=FILE). The file is
// written again in place; the counts only grow, so no old digit is left behind.

#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>

namespace host::window {

class FrameStats {
 public:
  // Counts nothing and writes nothing when `file` is empty or cannot be made.
  explicit FrameStats(const std::string& file);

  bool on() const { return file_ != nullptr; }
  void count_retrace() { ++retraces_; }
  void count_picture() { ++pictures_; }
  // "retraces N\npictures M\n" into the file, at once.
  void write() const;

 private:
  struct Close {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  std::unique_ptr<std::FILE, Close> file_;
  uint64_t retraces_ = 0;
  uint64_t pictures_ = 0;
};

}  // namespace host::window
