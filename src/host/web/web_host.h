#pragma once
// The browser's host: the picture on the page's canvas at 4:3, the page's keys, pointer
// and gamepad as the PC's keyboard and mouse, one retrace per animation frame at 60 Hz
// (paused, or faster while the player fast-forwards), and the drive folders copied to
// the browser's storage after every change. Or a recording played back: the machine
// gets the recording's clock and input at each retrace, at the recording's own pace,
// and the page's keys only pause and fast-forward it.

#include <cstdint>
#include <functional>
#include <vector>

#include "host/common/game_clock.h"
#include "host/common/shown_page.h"
#include "host/common/waiting_hint.h"
#include "host/record/replay.h"
#include "host/web_input/page_input.h"
#include "host/web_input/page_picture.h"
#include "pc/host.h"
#include "session/session.h"

namespace host::web {

class WebHost : public pc::Host {
 public:
  // The session tells whether closing the tab would lose changes, the font to answer
  // the page's questions about the screen with, what a watched game waits for, and the
  // game's end. Fast forward runs at `fast_forward` (2, 4 or kFastest). With `replay`,
  // plays that back on drives of its own, which are never copied to the browser's storage.
  explicit WebHost(session::Session& session, int fast_forward = 4, record::Replay* replay = nullptr);
  void retrace(pc::Machine& machine) override;
  void drive_changed(pc::Machine& machine) override;

  // What the page's download of the session's recording hands over.
  void set_recording(std::function<std::vector<uint8_t>()> recording) { recording_ = std::move(recording); }

 private:
  uint64_t real_us() const;
  void advance_clock(pc::Machine& machine);
  void take_input(pc::Machine& machine);
  void controls_changed();
  void wait_while_paused(pc::Machine& machine);
  // What every retrace does, live or replayed, once the machine has its input: the
  // hint, the picture, the page's questions, and the pause.
  void show_retrace(pc::Machine& machine);
  void replay_retrace(pc::Machine& machine);
  void pace_replay();
  // Puts the picture's changes on the page; false when the shown memory is as it was.
  bool present(const pc::Machine& machine);
  void answer_page(const pc::Machine& machine);

  session::Session& session_;
  record::Replay* replay_;
  PageInput input_;
  ShownPage shown_;
  PagePicture picture_;  // what the page shows
  WaitingHint hint_;
  GameClock clock_;
  std::vector<int32_t> events_;
  std::function<std::vector<uint8_t>()> recording_;
  int fast_forward_;
  bool paused_ = false;
  uint64_t last_real_us_;
  uint64_t elapsed_us_ = 0;
  uint64_t last_present_us_ = 0;  // real time the picture was last put on the page
  uint64_t last_yield_us_ = 0;    // and the browser last had a frame, running as fast as it goes
  int unchanged_frames_ = 0;      // retraces since the picture last changed
  uint64_t catch_up_frames_ = 0;  // frames slept through, still to be given to the game
  bool unsaved_changes_ = false;  // as the page was last told
};

}  // namespace host::web
