#pragma once
// Players walk one pixel a frame to their targets; a player on the ball sends it on
// in his direction for his side's kick length.

#include <cstdint>

#include "game/game.h"
#include "match/tables.h"

namespace match {

struct Heading {
  uint8_t direction;  // 0-8
  int sx;
  int sy;
};

Heading direction_to_target(const MatchObject& o);
// One step of a moving player; returns the sequence now in use.
uint16_t step_toward_target(MatchObject& o);
void move_players(game::Game& g);
void move_ball(game::Game& g);
// Whether player object `n` is on the ball; on true the ball takes his direction.
bool check_touch(game::Game& g, int n);
void give_ball_to_side(game::Game& g, int n);
bool all_arrived(game::Game& g);
// A random outfield slot 1-10.
int pick_outfield_player(game::Game& g);
bool near_ball(game::Game& g, const MatchObject& player);
void keep_inside_touchlines(MatchObject& player);
void set_side_targets(game::Game& g, uint8_t side, const KickOffLayout& layout, int offset);

// The object number of a side's slot, and the side of a player object.
constexpr int object_of(uint8_t side, int slot) { return (side == kManagedSide ? kFirstManaged : kFirstOpponent) + slot; }
constexpr uint8_t side_of(int n) { return n < kFirstOpponent ? kManagedSide : kOpponentSide; }
// Sets a target and sets the player walking.
void send_to(MatchObject& o, int x, int y);

}  // namespace match
