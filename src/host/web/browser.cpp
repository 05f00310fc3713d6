#include "host/web/browser.h"

#include <emscripten.h>

#include <string>

namespace host::web::browser {

namespace {

constexpr std::size_t kLongestQuestion = 80;  // characters: wider than the screen's 40

// clang-format off
EM_ASYNC_JS(void, page_wait_for_frame, (double deadline_ms), {
  await Gaffer.waitForFrame(deadline_ms);
});
EM_JS(int, page_take_events, (int32_t* into, int capacity), {
  return Gaffer.takeEvents(HEAP32, into >> 2, capacity);
});
EM_JS(void, page_show_picture, (const uint8_t* rgba, int size), {
  Gaffer.showPicture(HEAPU8.subarray(rgba, rgba + size));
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
EM_JS(int, page_take_text_question, (char* into, int capacity), {
  return Gaffer.takeTextQuestion((text) => stringToUTF8(text, into, capacity));
});
EM_JS(void, page_answer_text_question, (int place), {
  Gaffer.answerTextQuestion(place);
});
EM_JS(void, page_report, (const char* message), {
  Gaffer.report(UTF8ToString(message));
});
EM_JS(void, page_game_ended, (int status), {
  Gaffer.gameEnded(status);
});
// clang-format on

}  // namespace

double now_ms() { return emscripten_get_now(); }

void wait_for_frame(double deadline_ms) { page_wait_for_frame(deadline_ms); }

std::size_t take_events(std::span<int32_t> into) {
  const int got = page_take_events(into.data(), static_cast<int>(into.size()));
  return got > 0 ? static_cast<std::size_t>(got) : 0;
}

void show_picture(std::span<const uint8_t> rgba) { page_show_picture(rgba.data(), static_cast<int>(rgba.size())); }

void save_drives() { page_save_drives(); }

void add_key(std::string_view code, int usage) { page_add_key(std::string(code).c_str(), usage); }

void set_unsaved_changes(bool unsaved) { page_set_unsaved_changes(unsaved ? 1 : 0); }

std::optional<std::string> take_text_question() {
  std::string text(kLongestQuestion + 1, '\0');
  const int length = page_take_text_question(text.data(), static_cast<int>(text.size()));
  if (length < 0) return std::nullopt;
  text.resize(static_cast<std::size_t>(length));
  return text;
}

void answer_text_question(int place) { page_answer_text_question(place); }

void report(std::string_view message) { page_report(std::string(message).c_str()); }

void game_ended(int status) { page_game_ended(status); }

}  // namespace host::web::browser
