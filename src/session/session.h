#pragma once
// What the program tells the host it runs on, beside the PC itself: whether a close
// would lose changes to the game in play, the font to read the screen with, what the
// game stands waiting for the player to do, the data files it could not load, and the
// game's end. The app makes one and hands it to both; the program writes, the host reads.

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <utility>

namespace session {

// What a watched game stands waiting for: nothing moves until the manager sends a player.
enum class Wait : uint8_t {
  Nothing,    // play goes on by itself
  GoalKick,   // the ball lies on his goal-kick spot
  KickOff,    // the ball lies on the centre spot after the kick-off walk
  LooseBall,  // the ball lies still elsewhere and no one goes for it
};

class Session {
 public:
  Session() = default;
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;

  // The program answers while a game runs; without an answer, a close loses nothing.
  void set_unsaved_changes_query(std::function<bool()> query) { unsaved_changes_ = std::move(query); }
  bool has_unsaved_changes() const { return unsaved_changes_ && unsaved_changes_(); }

  // Asked by the host at a retrace; without an answer, the game waits for nothing.
  void set_wait_query(std::function<Wait()> query) { wait_ = std::move(query); }
  Wait waiting() const { return wait_ ? wait_() : Wait::Nothing; }

  // Asked by the host at a retrace: the game waits in a menu for input, and until it
  // comes no frame changes anything, so the host may sleep until it does.
  void set_menu_wait_query(std::function<bool()> query) { menu_wait_ = std::move(query); }
  bool menu_waits() const { return menu_wait_ && menu_wait_(); }

  // The font the game loaded, so that a host can read text off the screen.
  void publish_font(std::span<const uint8_t> glyphs, std::string_view characters) {
    font_glyphs_ = glyphs;
    font_characters_ = characters;
  }
  std::span<const uint8_t> font_glyphs() const { return font_glyphs_; }
  std::string_view font_characters() const { return font_characters_; }

  // A data file was missing or short at start-up; the game goes on regardless. The
  // listener (the app's, or a host's) tells the player, one message a file.
  void set_data_file_listener(std::function<void(std::string_view message)> listener) {
    data_file_listener_ = std::move(listener);
  }
  void report_data_file_problem(std::string_view message) const {
    if (data_file_listener_) data_file_listener_(message);
  }

  // The game has ended with this exit status; a host may say so or offer another game.
  void set_end_listener(std::function<void(int status)> listener) { end_listener_ = std::move(listener); }
  void end(int status) {
    end_status_ = status;
    if (end_listener_) end_listener_(status);
  }
  std::optional<int> end_status() const { return end_status_; }

 private:
  std::function<bool()> unsaved_changes_;
  std::function<Wait()> wait_;
  std::function<bool()> menu_wait_;
  std::span<const uint8_t> font_glyphs_;
  std::string_view font_characters_;
  std::function<void(std::string_view)> data_file_listener_;
  std::function<void(int)> end_listener_;
  std::optional<int> end_status_;
};

}  // namespace session
