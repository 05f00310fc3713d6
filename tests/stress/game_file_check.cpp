// game_file_check FILE...: exit 0 when every file is a saved game that the game loads
// (the checks of the load button), else names each one that is not and exits 1.

#include <cstdio>
#include <fstream>
#include <iterator>
#include <vector>

#include "data/game_file.h"

int main(int argc, char** argv) {
  int bad = 0;
  for (int i = 1; i < argc; ++i) {
    std::ifstream in(argv[i], std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    if (!data::read_game_file(bytes, data::kEgaBase)) {
      std::printf("not a sound save: %s (%zu bytes)\n", argv[i], bytes.size());
      ++bad;
    }
  }
  return bad == 0 ? 0 : 1;
}
