/*
 * Opens the file once, writes zero counts straight away, then rewrites both lines from the start
 * at each write, flushing for readers.
 */
#include "host/window/frame_stats.h"

#include <cinttypes>

namespace host::window {

FrameStats::FrameStats(const std::string& file) {
  if (!file.empty()) file_.reset(std::fopen(file.c_str(), "w"));
  write();
}

void FrameStats::write() const {
  if (!file_) return;
  std::rewind(file_.get());
  std::fprintf(file_.get(), "retraces %" PRIu64 "\npictures %" PRIu64 "\n", retraces_, pictures_);
  std::fflush(file_.get());
}

}  // namespace host::window
