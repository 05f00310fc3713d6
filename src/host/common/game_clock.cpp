/*
 * Works out game time on demand from an anchor, one real time paired with one game time, and the
 * speed. Pause and speed changes move the anchor first, so time already passed keeps its old rate.
 */
#include "host/common/game_clock.h"

namespace host {

uint64_t GameClock::now(uint64_t real_us) const {
  if (paused_ || speed_ == kFastest || real_us <= anchor_real_) return anchor_game_;
  return anchor_game_ + (real_us - anchor_real_) * static_cast<uint64_t>(speed_);
}

void GameClock::anchor(uint64_t real_us) {
  // Must come before anchor_real_ moves, since now() measures from the old anchor.
  anchor_game_ = now(real_us);
  anchor_real_ = real_us;
}

void GameClock::set_paused(bool paused, uint64_t real_us) {
  anchor(real_us);
  paused_ = paused;
}

void GameClock::set_speed(int speed, uint64_t real_us) {
  anchor(real_us);
  speed_ = speed == 2 || speed == 4 || speed == kFastest ? speed : 1;
}

void GameClock::set_game_time(uint64_t game_us, uint64_t real_us) {
  anchor_game_ = game_us;
  anchor_real_ = real_us;
}

std::optional<uint64_t> GameClock::real_wait(uint64_t game_us, uint64_t real_us) const {
  const uint64_t at = now(real_us);
  if (at >= game_us) return 0;
  if (paused_ || speed_ == kFastest) return std::nullopt;
  const auto speed = static_cast<uint64_t>(speed_);
  // Rounded up so the wait is never short: 10 us at speed 4 gives 13 / 4 = 3.
  return (game_us - at + speed - 1) / speed;
}

void GameClock::follow_recording(uint64_t recording_us, uint64_t real_us) {
  constexpr uint64_t kLongestGapUs = 1'000'000;
  constexpr uint64_t kLongestLagUs = 100'000;
  const uint64_t game = now(real_us);
  if (recording_us > game + kLongestGapUs || game > recording_us + kLongestLagUs) set_game_time(recording_us, real_us);
}

uint64_t next_frame_start(uint64_t game_us) {
  const uint64_t frame = game_us * kFrameRate / 1'000'000 + 1;
  // Rounding up puts the start inside its own frame: from 0 it gives 16667, while 16666 would
  // still count as frame 0.
  return (frame * 1'000'000 + kFrameRate - 1) / kFrameRate;
}

}  // namespace host
