// The names a save writes its new file under, and the test start-up clears files by:
// every name a save can give passes it, and nothing else.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "saves/temporary_names.h"

namespace {

TEST(TemporaryNames, NumbersMakeFourUpperCaseHexDigits) {
  const std::pair<uint16_t, const char*> cases[] = {
      {0x0000, "GAME0000.$$$"}, {0x0009, "GAME0009.$$$"}, {0x000A, "GAME000A.$$$"},
      {0x1234, "GAME1234.$$$"}, {0xBEEF, "GAMEBEEF.$$$"}, {0xFFFF, "GAMEFFFF.$$$"}};
  for (const auto& [n, name] : cases) EXPECT_EQ(saves::temporary_name(n), name) << n;
}

TEST(TemporaryNames, EveryNameASaveGivesIsTemporaryAndNoTwoAreTheSame) {
  std::set<std::string> names;
  for (int n = 0; n < saves::kTemporaryNames; ++n) {
    const std::string name = saves::temporary_name(static_cast<uint16_t>(n));
    EXPECT_TRUE(saves::is_temporary_name(name)) << name;
    names.insert(name);
  }
  EXPECT_EQ(names.size(), static_cast<std::size_t>(saves::kTemporaryNames));
}

TEST(TemporaryNames, ThePlayersOwnFilesAreNot) {
  const char* others[] = {"GAME.$$$",     "NOTES.$$$",    "GAME000.$$$",  "GAME00000.$$$", "GAME000G.$$$",
                          "GAME00ff.$$$", "game0000.$$$", "GAME0000.$$",  "GAME0000.TMP",  "GAME0000.$$$$",
                          "XGAM0000.$$$", "GAME 000.$$$", "GAME-001.$$$", "GAME0000$$$$", "",
                          "GAME.DAT"};
  for (const char* name : others) EXPECT_FALSE(saves::is_temporary_name(name)) << name;
}

}  // namespace
