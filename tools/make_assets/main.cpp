// Placeholder until the asset builder lands: writes files of the right sizes.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const std::filesystem::path out = argv[2];
  std::filesystem::create_directories(out);
  const std::pair<const char*, std::size_t> files[] = {{"TITLE.EGA", 32000}, {"SOCCER.EGA", 32000}, {"PITCH.EGA", 32000}, {"GRAPHICS.EGA", 25119}, {"FONT.EGA", 424}, {"PLAYER.EGA", 9280}, {"SOCCER.DAT", 26670}};
  for (const auto& [name, size] : files) {
    std::vector<char> bytes(size, 0);
    std::ofstream(out / name, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(size));
  }
  return 0;
}
