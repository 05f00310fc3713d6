#pragma once
// The few things the web host asks of the page (page/page.js), each one small
// JavaScript function. Only browser.cpp knows it runs in a browser. The page never
// calls into the game while it waits: what the page asks is answered at a retrace.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "host/common/viewport.h"

namespace host::web::browser {

// Milliseconds on the page's monotonic clock.
double now_ms();
// Yields to the browser until an animation frame comes at or after `deadline_ms`
// (less a little, so that a 60 Hz display's frames are not missed by a hair). With
// `still`, the picture has not changed for a while: a timer to the deadline does, which
// spares the browser drawing frames that show nothing new, and the player's input
// ends it at once.
void wait_for_frame(double deadline_ms, bool still);
// Moves the events queued since the last call into `into`, six numbers an event;
// returns how many numbers it wrote.
std::size_t take_events(std::span<int32_t> into);
// Puts the `changed` rectangles of 320x200 RGBA pixels on the canvas: one picture
// shown. The pixels stay where they are until the next call.
void show_picture(std::span<const uint8_t> rgba, std::span<const Rect> changed);
// Copies the drive folders to the browser's storage (after any copy under way).
void save_drives();
// Tells the page the USB usage ID of a KeyboardEvent.code the PC keyboard has: the page
// hands those keys to the game and keeps them from the browser.
void add_key(std::string_view code, int usage);
// Whether the game in play has changed since it was last saved or loaded (the page asks
// before the tab closes).
void set_unsaved_changes(bool unsaved);
// What the page asks about the screen (for its tests of the page): where a text is
// shown, what `count` characters from (x, y) on read, or the whole picture (to check
// what the page shows against).
struct ScreenQuestion {
  enum class Kind { Find = 1, Read = 2, Picture = 3 } kind;
  std::string text;  // Find
  int x = 0, y = 0, count = 0;  // Read
};
std::optional<ScreenQuestion> take_screen_question();
// Find: y * 320 + x of the first character, or -1 when it is not shown.
void answer_find(int place);
void answer_read(std::string_view text);
// Picture: the whole 320x200 picture, RGBA.
void answer_picture(std::span<const uint8_t> rgba);
// A message for the player beside the picture (a data file that did not load).
void report(std::string_view message);
// The game ended with `status`: the page offers to start it again.
void game_ended(int status);
// The mark the page shows over the picture ("Paused", "Fast forward 4x"); empty: none.
void show_mark(std::string_view text);
// What the watched game waits for the player to do, for the status line; empty: nothing.
void show_hint(std::string_view text);
// True once each time the player asked for the session's recording.
bool take_recording_request();
// Hands the page a recording to save as a file.
void offer_recording(std::span<const uint8_t> bytes);

}  // namespace host::web::browser
