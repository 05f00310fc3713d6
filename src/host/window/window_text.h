#pragma once
// What the window says: its title, which tells the two builds apart on a desktop that
// shows both, the note the title carries for a while, and the question asked before a
// close would lose the game in play. No SDL here, so it is unit-tested.

#include <array>
#include <string>
#include <string_view>

#include "pc/machine.h"

namespace host::window {

inline std::string window_title(pc::Adapter adapter) {
  return std::string(pc::describe(adapter).window_title);
}

// What the title says beside the game's name: a replay, paused or fast, and what the
// watched game waits for the player to do.
struct TitleStatus {
  bool replay = false;
  bool paused = false;
  int speed = 1;  // 2, 4, or 0 as fast as it goes
  std::string_view hint;
};

inline std::string status_title(std::string_view title, const TitleStatus& s) {
  std::string t(title);
  if (s.replay) t += " - replay";
  if (s.paused) {
    t += " - paused (Pause or F9 goes on)";
  } else if (s.speed != 1) {
    t += s.speed == 0 ? " - fast forward (max)" : " - fast forward (" + std::to_string(s.speed) + "x)";
  }
  if (!s.hint.empty()) t += " - " + std::string(s.hint);
  return t;
}

// The title while it names a new screenshot.
inline std::string screenshot_note(std::string_view title, std::string_view file) {
  return std::string(title) + " - screenshot saved: " + std::string(file);
}

// The close question's answers. Enter and Space are clicks in the game, so a player who
// presses one just as the question comes up must not lose the season: Enter and Esc
// both go on playing, and only the Quit button itself quits.
struct CloseAnswer {
  const char* label;
  bool quits;
  bool on_enter;
  bool on_escape;
};
inline constexpr std::array<CloseAnswer, 2> kCloseAnswers{{
    {"Go on playing", false, true, true},
    {"Quit", true, false, false},
}};

inline std::string close_question_title(std::string_view title) { return std::string(title) + ": quit?"; }

}  // namespace host::window
