#pragma once
// The routines that layout scripts call by number (opcode 05): the only calls that go
// from a lower layer of the game to the layers above it. The program fills them in
// once, the same for every game it or a test runs.

#include <array>

namespace game {

struct Game;
using Hook = void (*)(Game&);

struct Links {
  std::array<Hook, 16> script_routines{};
};

}  // namespace game
