#pragma once
// What the window says: its title, which tells the two builds apart on a desktop that
// shows both, the note the title carries for a while, and the question asked before a
// close would lose the game in play. No SDL here, so it is unit-tested.

#include <array>
#include <string>
#include <string_view>

#include "pc/machine.h"

namespace host::sdl {

inline std::string window_title(pc::Adapter adapter) {
  return adapter == pc::Adapter::Cga ? "Gaffer (CGA)" : "Gaffer";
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

}  // namespace host::sdl
