#pragma once
// A host that plays the game at random: every few frames it clicks a header
// button, the top bar or a text line, chosen by a seeded generator, as a restless
// manager would. It answers the quit question NO so that the run goes on, and when
// the next game needs eleven picked players it goes and picks them. Where the game
// asks for a name or a number it types 25 and Enter. It watches a league game now
// and then, sending players about the pitch at random.

#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <random>
#include <string_view>

#include "game/game.h"
#include "host/common/picture.h"
#include "host/common/screen_text.h"
#include "pc/host.h"
#include "screen/frame.h"
#include "session/session.h"

namespace autoplay {

class RandomPlayer : public pc::Host {
 public:
  // `on_frame` runs at every retrace with the game, for the test's checks; the screen is
  // read in the font the game published to `session`.
  RandomPlayer(uint32_t seed, std::function<void()> on_frame, const session::Session& session);
  void retrace(pc::Machine& machine) override;
  uint64_t frames() const { return frame_; }
  void set_game(game::Game& g) { game_ = &g; }
  // Loading often: the main menu's LOAD where another button would be chosen, and a
  // LOAD prompt answered on its LOAD GAME line, once `before_load` has put a file in place.
  void prefer_loading(std::function<void()> before_load) { before_load_ = std::move(before_load); }
  uint64_t loads() const { return loads_; }

 private:
  struct Click {
    int x, y;
  };
  static Click top_bar() { return {screen::middle(screen::kTopBar).x, screen::middle(screen::kTopBar).y}; }
  Click choose(pc::Machine& machine);
  // Clicks on the pick list for AVAILABLE players until eleven are picked.
  void queue_picks();
  bool shows(std::string_view text) const;
  std::optional<host::TextPlace> find(std::string_view text) const;

  std::mt19937 random_;
  std::function<void()> on_frame_;
  const session::Session& session_;
  game::Game* game_ = nullptr;
  pc::Machine* machine_ = nullptr;
  host::Picture picture_{};  // the screen as choose() found it
  uint64_t frame_ = 0;
  int phase_ = 0;  // frames into the current click: down 2, up 2
  std::deque<Click> queued_;  // a short plan that goes before random choices
  bool pick_when_listed_ = false;
  int keys_typed_ = 0;
  uint8_t held_key_ = 0;  // the scan code pressed in this click's frames, 0 for a click
  std::function<void()> before_load_;
  bool load_next_ = false;  // the main menu's LOAD is the next click
  uint64_t loads_ = 0;
};

}  // namespace autoplay
