#pragma once
// The game's time as a real-time host gives it: the real clock, standing while the
// player has paused, running at a multiple of real time while he fast-forwards. At the
// fastest speed it does not follow the real clock at all: the host moves it on a frame
// at a time, as fast as frames can be made.

#include <cstdint>
#include <optional>

namespace host {

inline constexpr int kFastest = 0;  // a speed: as fast as the machine can
// The 200-line modes refresh at 60 Hz: the game's frame, in every host.
inline constexpr uint64_t kFrameRate = 60;
inline constexpr uint64_t kFrameUs = (1'000'000 + kFrameRate - 1) / kFrameRate;  // 16667, rounded up

class GameClock {
 public:
  explicit GameClock(uint64_t real_us = 0) : anchor_real_(real_us) {}

  // The game's time at real time `real_us`.
  uint64_t now(uint64_t real_us) const;
  bool paused() const { return paused_; }
  int speed() const { return speed_; }

  void set_paused(bool paused, uint64_t real_us);
  // 1 (real time), 2, 4 or kFastest.
  void set_speed(int speed, uint64_t real_us);
  // Puts the game's time at `game_us` from real time `real_us` on (the fastest speed's
  // frame steps; a replay taking up its own time after a gap).
  void set_game_time(uint64_t game_us, uint64_t real_us);
  // Real microseconds from `real_us` until the game's time reaches `game_us`: 0 when it
  // has; nullopt while it stands (paused, or at the fastest speed, where only the host
  // moves it).
  std::optional<uint64_t> real_wait(uint64_t game_us, uint64_t real_us) const;
  // A replay keeps to the recording's own time, `recording_us`: after a gap in it (the
  // recorder's computer asleep, its page hidden) or a delay in playing it, the game's
  // time takes up the recording's from where it is rather than rushing to catch up.
  void follow_recording(uint64_t recording_us, uint64_t real_us);

 private:
  void anchor(uint64_t real_us);

  uint64_t anchor_real_;
  uint64_t anchor_game_ = 0;
  int speed_ = 1;
  bool paused_ = false;
};

// The start of the 60 Hz frame after the one `game_us` is in.
uint64_t next_frame_start(uint64_t game_us);

}  // namespace host
