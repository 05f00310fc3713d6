#include "random_player.h"

#include "data/squad.h"

#include "host/common/picture.h"
#include "host/common/screen_text.h"
#include "pc/machine.h"
#include "screen/frame.h"
#include "text/layout.h"

namespace autoplay {

namespace {

constexpr int kFramesPerClick = 4;
// "2", "5", Enter: a name or a number every field takes.
constexpr uint8_t kTypedKeys[] = {0x03, 0x06, 0x1C};

int line_y(int line) { return screen::middle(screen::text_line(line)).y; }

}  // namespace

RandomPlayer::RandomPlayer(uint32_t seed, std::function<void()> on_frame, const session::Session& session)
    : random_(seed), on_frame_(std::move(on_frame)), session_(session) {}

std::optional<host::TextPlace> RandomPlayer::find(std::string_view text) const {
  return host::find_text(picture_, host::published_font(session_, machine_->adapter()), text);
}

bool RandomPlayer::shows(std::string_view text) const { return find(text).has_value(); }

void RandomPlayer::queue_picks() {
  data::World& w = game_->world;
  const data::ClubRecord club = w.managed();
  int picked = data::count_picked(w, club);
  for (int s = 0; s < data::squad_size(club) && picked < 11; ++s) {
    if (w.player(club.player(s)).status() != data::kAvailable) continue;
    queued_.push_back({s < 15 ? 40 : 200, line_y(3 + s % 15)});
    ++picked;
  }
  queued_.push_back({160, line_y(1)});  // leave the list
  queued_.push_back(top_bar());          // back to the hub
}

RandomPlayer::Click RandomPlayer::choose(pc::Machine& machine) {
  machine_ = &machine;
  picture_ = host::displayed_picture(machine.display());
  auto below = [this](int n) { return static_cast<int>(random_() % static_cast<uint32_t>(n)); };
  if (pick_when_listed_ && shows("PLAYERS PICKED =")) {
    pick_when_listed_ = false;
    queue_picks();
  }
  if (!queued_.empty()) {
    const Click next = queued_.front();
    queued_.pop_front();
    return next;
  }
  // Quitting would end the run; a restart now and then is part of the game.
  if (shows("QUIT PROGRAM?")) return {160, line_y(8)};
  if (shows("RE-START GAME. ARE YOU SURE?")) return {160, line_y(below(20) == 0 ? 6 : 8)};
  // A watched game is some 16,000 frames: watch one SHORT game in twelve, so that five
  // seasons see a dozen or so and still run in reasonable time.
  if (shows("PLAY YOUR GAME:-")) return {160, line_y(below(12) == 0 ? 9 : 7)};
  if (game_ && shows("YOU NEED 11 PLAYERS")) {
    // From the hub: the formation screen, then its pick list.
    pick_when_listed_ = true;
    queued_.push_back({94, 17});  // button 2: the pick list
    return {218, 17};             // button 4: the formation screen
  }
  if (before_load_) {
    if (shows("INSERT DISK INTO DRIVE")) {
      if (const auto place = find("LOAD GAME")) {
        before_load_();
        ++loads_;
        return {place->x + 8, place->y + 4};
      }
    }
    // Now and then back to the main menu (the top bar from any screen; NO if it asks
    // to quit), then its LOAD.
    if (load_next_) {
      load_next_ = false;
      return {94, 17};
    }
    if (below(20) == 0) {
      for (int i = 0; i < 3; ++i) queued_.push_back(top_bar());
      load_next_ = true;
      return top_bar();
    }
  }
  const int roll = below(100);
  if (roll < 35) return {280, 17};                         // NEXT GAME on the hub
  if (roll < 50) return {32 + 62 * below(4), 17};          // the other buttons
  if (roll < 53) return top_bar();                          // the top bar: back
  return {below(320), line_y(1 + below(18))};              // a text line, anywhere on it
}

void RandomPlayer::retrace(pc::Machine& machine) {
  ++frame_;
  machine.set_elapsed_us(frame_ * 1'000'000 / 60);
  if (on_frame_) on_frame_();
  pc::MouseDriver& mouse = machine.mouse();
  switch (phase_++) {
    case 0: {
      machine_ = &machine;
      if (game_ && (game_->world.system_flags() & data::kMatchRunning)) {
        // Nothing is asked during a match: pick up and send players anywhere.
        mouse.host_move(static_cast<int>(random_() % 320), static_cast<int>(random_() % 120));
        mouse.host_button(0, true);
        break;
      }
      picture_ = host::displayed_picture(machine.display());
      if (shows("TYPE NEW TEXT") || shows("KEY IN DATA FOR")) {
        held_key_ = kTypedKeys[keys_typed_++ % 3];
        machine.keyboard().press(held_key_, false);
        break;
      }
      const Click c = choose(machine);
      mouse.host_move(c.x, c.y);
      mouse.host_button(0, true);
      break;
    }
    case 2:
      if (held_key_) {
        machine.keyboard().release(held_key_, false);
        held_key_ = 0;
      } else {
        mouse.host_button(0, false);
      }
      break;
    default: break;
  }
  if (phase_ == kFramesPerClick) phase_ = 0;
}

}  // namespace autoplay
