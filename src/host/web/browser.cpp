/*
 * Carries calls and data between the game's C++ and the page's `Gaffer` object. Each public
 * function turns its arguments into plain numbers and pointers for a small JavaScript stub, which
 * reads or writes the program's memory through the `HEAP` views and calls `Gaffer`. Events and
 * screen questions come back through buffers that the C++ side owns and the page fills during the
 * call. Only the frame wait is asynchronous; the other stubs return without yielding to the
 * browser.
 */
#include "host/web/browser.h"

#include <emscripten.h>

#include <string>
#include <vector>

namespace host::web::browser {

namespace {

constexpr std::size_t kLongestQuestion = 80;  // characters: wider than the screen's 40

// clang-format off
EM_ASYNC_JS(void, page_wait_for_frame, (double deadline_ms, int still), {
  await Gaffer.waitForFrame(deadline_ms, still != 0);
});
// `HEAP32` is indexed in 4-byte elements, so a byte address is shifted right by 2: address 4096 is
// element 1024.
EM_JS(int, page_take_events, (int32_t* into, int capacity), {
  return Gaffer.takeEvents(HEAP32, into >> 2, capacity);
});
EM_JS(void, page_show_picture, (const uint8_t* rgba, const int32_t* rects, int count), {
  Gaffer.showPicture(HEAPU8.buffer, rgba, HEAP32.subarray(rects >> 2, (rects >> 2) + count * 4));
});
EM_JS(void, page_save_drives, (), {
  Gaffer.saveDrives();
});
EM_JS(void, page_add_key, (const char* code, int usage), {
  Gaffer.addKey(UTF8ToString(code), usage);
});
EM_JS(void, page_set_unsaved_changes, (int unsaved), {
  Gaffer.unsavedChanges = unsaved != 0;
});
// The two callbacks write straight into the caller's buffers, so they are good only until this
// call returns. `stringToUTF8` cuts the text to `capacity` bytes, its closing zero included.
EM_JS(int, page_take_screen_question, (char* text, int capacity, int32_t* numbers), {
  return Gaffer.takeScreenQuestion((t) => stringToUTF8(t, text, capacity),
                                   (i, n) => { HEAP32[(numbers >> 2) + i] = n; });
});
EM_JS(void, page_answer_screen_question, (int place, const char* text), {
  Gaffer.answerScreenQuestion(place, UTF8ToString(text));
});
EM_JS(void, page_answer_picture_question, (const uint8_t* rgba, int size), {
  Gaffer.answerPictureQuestion(HEAPU8.subarray(rgba, rgba + size));
});
EM_JS(void, page_report, (const char* message), {
  Gaffer.report(UTF8ToString(message));
});
EM_JS(void, page_game_ended, (int status), {
  Gaffer.gameEnded(status);
});
EM_JS(void, page_show_mark, (const char* text), {
  Gaffer.showMark(UTF8ToString(text));
});
EM_JS(void, page_show_hint, (const char* text), {
  Gaffer.showHint(UTF8ToString(text));
});
EM_JS(int, page_take_recording_request, (), {
  return Gaffer.takeRecordingRequest() ? 1 : 0;
});
// `slice` copies where `subarray` only gives a view, so the page can keep the recording after the
// caller's bytes are freed.
EM_JS(void, page_offer_recording, (const uint8_t* bytes, int size), {
  Gaffer.offerRecording(HEAPU8.slice(bytes, bytes + size));
});
// clang-format on

}  // namespace

double now_ms() { return emscripten_get_now(); }

void wait_for_frame(double deadline_ms, bool still) { page_wait_for_frame(deadline_ms, still ? 1 : 0); }

std::size_t take_events(std::span<int32_t> into) {
  const int got = page_take_events(into.data(), static_cast<int>(into.size()));
  // A negative count must not reach the cast, where it would become a huge size.
  return got > 0 ? static_cast<std::size_t>(got) : 0;
}

void show_picture(std::span<const uint8_t> rgba, std::span<const Rect> changed) {
  // x, y, w, h of each rectangle, as the page reads them.
  static std::vector<int32_t> numbers;
  // The static vector keeps its capacity through `clear`, so showing a picture seldom allocates.
  numbers.clear();
  for (const Rect& r : changed) numbers.insert(numbers.end(), {r.x, r.y, r.w, r.h});
  page_show_picture(rgba.data(), numbers.data(), static_cast<int>(changed.size()));
}

void save_drives() { page_save_drives(); }

// A `string_view` need not end in a zero, which `UTF8ToString` looks for; the temporary string
// adds one and lives until the call is over.
void add_key(std::string_view code, int usage) { page_add_key(std::string(code).c_str(), usage); }

void set_unsaved_changes(bool unsaved) { page_set_unsaved_changes(unsaved ? 1 : 0); }

std::optional<ScreenQuestion> take_screen_question() {
  std::string text(kLongestQuestion + 1, '\0');
  int32_t numbers[3] = {};
  const int kind = page_take_screen_question(text.data(), static_cast<int>(text.size()), numbers);
  // A kind outside 1 to 3 means nothing is asked, which ends the caller's loop over questions.
  if (kind < static_cast<int>(ScreenQuestion::Kind::Find) || kind > static_cast<int>(ScreenQuestion::Kind::Picture)) {
    return std::nullopt;
  }
  // The buffer starts as all zeros, so a question that writes no text gets length 0 here.
  text.resize(text.find('\0'));
  return ScreenQuestion{static_cast<ScreenQuestion::Kind>(kind), text, numbers[0], numbers[1], numbers[2]};
}

void answer_find(int place) { page_answer_screen_question(place, ""); }

// Read shares Find's answer function and fills the unused place with -1, the number a Find without
// a match also sends.
void answer_read(std::string_view text) { page_answer_screen_question(-1, std::string(text).c_str()); }

void answer_picture(std::span<const uint8_t> rgba) {
  page_answer_picture_question(rgba.data(), static_cast<int>(rgba.size()));
}

void report(std::string_view message) { page_report(std::string(message).c_str()); }

void game_ended(int status) { page_game_ended(status); }

void show_mark(std::string_view text) { page_show_mark(std::string(text).c_str()); }

void show_hint(std::string_view text) { page_show_hint(std::string(text).c_str()); }

bool take_recording_request() { return page_take_recording_request() != 0; }

void offer_recording(std::span<const uint8_t> bytes) {
  page_offer_recording(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace host::web::browser
