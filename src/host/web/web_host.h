#pragma once
// The browser's host: the picture on the page's canvas at 4:3, the page's keys, pointer
// and gamepad as the PC's keyboard and mouse, one retrace per animation frame at 60 Hz
// (paused, or faster while the player fast-forwards), and the drive folders copied to
// the browser's storage after every change. Its frames are paced by the frame pacer
// (host/common/frame_pacer.h), as the window's are.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "host/common/frame_pacer.h"
#include "host/common/shown_page.h"
#include "host/common/waiting_hint.h"
#include "host/web_input/page_input.h"
#include "host/web_input/page_picture.h"
#include "pc/host.h"
#include "session/session.h"

namespace host::web {

class WebHost : public pc::Host, FrameWaits {
 public:
  // The session tells whether closing the tab would lose changes, the font to answer
  // the page's questions about the screen with, what a watched game waits for, and the
  // game's end. Fast forward runs at `fast_forward` (2, 4 or kFastest).
  explicit WebHost(session::Session& session, int fast_forward = 4);
  void retrace(pc::Machine& machine) override;
  void drive_changed(pc::Machine& machine) override;
  // A recording plays in front of the page, on drives of its own (never copied to the
  // browser's storage): the page's keys only pause and fast-forward it.
  void follow_recording(std::optional<uint64_t> recorded_us) override;

  // What the page's download of the session's recording hands over.
  void set_recording(std::function<std::vector<uint8_t>()> recording) { recording_ = std::move(recording); }

 private:
  // The pacer's clock and sleeps: the browser's frames, or a timer the page's input ends.
  uint64_t now_us() override;
  bool sleep(const Sleep& sleep) override;
  void take_input();
  void controls_changed();
  // Puts the picture's changes on the page; false when the shown memory is as it was.
  bool present(const pc::Machine& machine);
  void answer_page(const pc::Machine& machine);

  session::Session& session_;
  web_input::PageInput input_;
  ShownPage shown_;
  web_input::PagePicture picture_;  // what the page shows
  WaitingHint hint_;
  FramePacer pacer_;
  pc::Machine* machine_ = nullptr;  // the machine whose retrace is under way
  std::vector<int32_t> events_;
  std::function<std::vector<uint8_t>()> recording_;
  bool unsaved_changes_ = false;  // as the page was last told
};

}  // namespace host::web
