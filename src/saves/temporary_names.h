#pragma once
// The names a save writes its new file under before it takes GAME.DAT's place. Start-up
// removes files of these names left by a save that never finished, and no others.

#include <cstdint>
#include <string>
#include <string_view>

namespace saves {

inline constexpr int kTemporaryNames = 0x10000;

// GAME0000.$$$ to GAMEFFFF.$$$: n in four upper-case hexadecimal digits.
std::string temporary_name(uint16_t n);

// True for exactly the names temporary_name gives.
bool is_temporary_name(std::string_view name);

}  // namespace saves
