#pragma once
// The card that shows one result: the two clubs, the score and the scorers.

#include <cstdint>
#include <span>

#include "game/game.h"

namespace season {

// Draws the scorers, prints the card under the caller's heading and waits for a click.
void show_result_card(game::Game& g, const season::FixturePair& pair, std::span<const uint8_t> heading);

}  // namespace season
