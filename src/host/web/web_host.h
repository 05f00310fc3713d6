#pragma once
// The browser's host: the picture on the page's canvas at 4:3, the page's keys and
// pointer as the PC's keyboard and mouse, one retrace per animation frame at 60 Hz,
// and the drive folders copied to the browser's storage after every change.

#include <cstdint>
#include <vector>

#include "host/common/shown_page.h"
#include "host/web_input/page_input.h"
#include "pc/host.h"
#include "session/session.h"

namespace host::web {

class WebHost : public pc::Host {
 public:
  // The session tells whether closing the tab would lose changes, the font to answer
  // the page's questions about the screen with, and the game's end.
  explicit WebHost(session::Session& session);
  void retrace(pc::Machine& machine) override;
  void drive_changed(pc::Machine& machine) override;
  void data_file_problem(std::string_view message) override;

 private:
  void advance_clock(pc::Machine& machine);
  void take_input(pc::Machine& machine);
  bool present(const pc::Machine& machine);
  void answer_page(const pc::Machine& machine);

  session::Session& session_;
  PageInput input_;
  ShownPage shown_;
  std::vector<int32_t> events_;
  std::vector<uint8_t> rgba_;
  double last_real_ms_;
  double next_frame_ms_;
  uint64_t elapsed_us_ = 0;
  int unchanged_frames_ = 0;  // retraces since the picture last changed
  bool unsaved_changes_ = false;  // as the page was last told
};

}  // namespace host::web
