// The change menu's editors: which line of the card changes which item, the
// entries and lists behind them, and the club name.

#include <gtest/gtest.h>

#include <functional>

#include "roster/editing.h"
#include "support/saved_game_rig.h"

namespace {

// Club 0 from the list, then the first player of its squad.
constexpr const char* kChooseFirstPlayer = "line 4 20\nwait 3\nline 3 20\nwait 3\n";
constexpr const char* kExit = "\nwait 3\nline 18 280\nwait 100000\n";

// One change made through the card: the script that makes it, the item to read back and the value
// it must then have.
struct Edit {
  const char* clicks;
  std::function<int(const data::PlayerRecord&)> field;
  int value;
};

// These readers give every item the same shape, a plain int taken from a record, so that one table
// can hold them all.
int age(const data::PlayerRecord& p) { return p.age(); }
int speed(const data::PlayerRecord& p) { return p.speed(); }
int height(const data::PlayerRecord& p) { return p.height(); }
int side(const data::PlayerRecord& p) { return p.side(); }
int fitness(const data::PlayerRecord& p) { return p.fitness(); }
int morale(const data::PlayerRecord& p) { return p.morale(); }
int tackling(const data::PlayerRecord& p) { return p.tackling(); }
int heading(const data::PlayerRecord& p) { return p.heading(); }
int shooting(const data::PlayerRecord& p) { return p.shooting(); }
int control(const data::PlayerRecord& p) { return p.control(); }

TEST(PlayerDetails, EachLineOfTheCardChangesItsItem) {
  const Edit edits[] = {
      {"line 3 20\nwait 3\ntype 16\nkey ENTER", age, 16},
      {"line 3 300\nwait 3\ntype 0\nkey ENTER", age, 0},
      {"line 9 40\nwait 3\ntype 55\nkey ENTER", speed, 55},
      {"line 9 87\nwait 3\ntype 99\nkey ENTER", speed, 99},
      {"line 9 100\nwait 3\nline 2 170", height, 1},
      {"line 9 183\nwait 3\nline 16 170", height, 15},
      {"line 9 200\nwait 3\nline 3 170", side, 0},
      {"line 9 184\nwait 3\nline 5 170", side, 2},
      {"line 10 87\nwait 3\ntype 12\nkey ENTER", fitness, 12},
      {"line 10 88\nwait 3\ntype 34\nkey ENTER", morale, 34},
      {"line 12 200\nwait 3\ntype 41\nkey ENTER", tackling, 41},  // "TEAM FORMATION :"
      {"line 13 200\nwait 3\ntype 42\nkey ENTER", heading, 42},   // "PLAYER POSITION:"
      {"line 14 20\nwait 3\ntype 43\nkey ENTER", shooting, 43},
      {"line 15 250\nwait 3\ntype 7\nkey ENTER", control, 7},     // "CLICK ON DATA"
  };
  for (const Edit& e : edits) {
    // Each edit gets a new game, so no change carries over into the next case.
    test::SavedGameRig s(std::string(kChooseFirstPlayer) + e.clicks + kExit);
    const data::PlayerRef ref = s.w().club(data::ClubIndex(0)).player(0);
    // Every item starts at 77, so that each change shows.
    const data::PlayerRecord p = s.w().player(ref);
    // The record is a view of the game's own memory: assigning through it changes the player, and
    // after the edit it shows the new values.
    p.age() = p.speed() = p.height() = p.side() = p.fitness() = p.morale() = 77;
    p.tackling() = p.heading() = p.shooting() = p.control() = 77;
    const shell::ScreenResult result = roster::edit_player_details(s.g());
    EXPECT_TRUE(result.leave) << e.clicks;
    EXPECT_EQ(e.field(p), e.value) << e.clicks;
  }
}

TEST(PlayerDetails, LinesWithoutAnItemAndAnAbandonedNameChangeNothing) {
  test::SavedGameRig s(std::string(kChooseFirstPlayer) +
                       "line 2\nwait 3\nline 4\nwait 3\nline 8\nwait 3\nline 11\nwait 3\nline 16\nwait 3\n"
                       "line 17\nwait 3\nline 1 20\nwait 3\ntype XYZ\nkey ESC" + kExit);
  const data::PlayerRecord p = s.w().player(s.w().club(data::ClubIndex(0)).player(0));
  // A real copy is needed, since the record would show the changed bytes after the edit and
  // compare equal to itself.
  const std::vector<uint8_t> before(p.bytes(), p.bytes() + data::PlayerRecord::kSize);
  roster::edit_player_details(s.g());
  EXPECT_EQ(std::vector<uint8_t>(p.bytes(), p.bytes() + data::PlayerRecord::kSize), before);
}

TEST(PlayerDetails, ANewNameIsTheTypedLettersFilledWithSpacesAndTheCardShowsTheNewWorth) {
  test::SavedGameRig s(std::string(kChooseFirstPlayer) + "line 1 200\nwait 3\ntype ABC\nkey ENTER\nwait 3\n" +
                       "line 3 20\nwait 3\ntype 16\nkey ENTER\nwait 3\nline 18 280\nwait 100000\n");
  const data::PlayerRecord p = s.w().player(s.w().club(data::ClubIndex(0)).player(0));
  // A starting age other than the typed 16, so that the worth has to be worked out for a changed
  // player.
  p.age() = 25;
  roster::edit_player_details(s.g());
  // The name field is twelve characters wide: three letters and nine spaces.
  EXPECT_EQ(p.name_text(), "ABC         ");
  // The byte after those twelve must still be zero.
  EXPECT_EQ(p.bytes()[12], 0);
  EXPECT_EQ(s.g().focus.current_worth, 0);  // worked out again for the card at 16
  EXPECT_TRUE(s.shows("NAME:ABC"));
}

TEST(TeamNames, ATypedNameReplacesTheClubsAndEscKeepsIt) {
  // The last case has no ENTER and types fourteen letters: the name is taken with its first
  // twelve, and M and N are left out.
  struct Case {
    const char* keys;
    const char* name;
  } cases[] = {{"type REDS\nkey ENTER", "REDS        "}, {"type XY\nkey ESC", "ARSENAL     "},
               {"type ABCDEFGHIJKLMN", "ABCDEFGHIJKL"}};
  for (const Case& c : cases) {
    test::SavedGameRig s(std::string("line 5 20\nwait 3\n") + c.keys + "\nwait 100000\n");
    const shell::ScreenResult result = roster::edit_team_name(s.g());
    EXPECT_TRUE(result.leave);
    EXPECT_EQ(s.w().club(data::ClubIndex(1)).name_text(), c.name) << c.keys;
    // Holds for the full twelve letters too: the name must not run over into the byte behind it.
    EXPECT_EQ(s.w().club(data::ClubIndex(1)).image()[12], 0) << c.keys;
  }
}

}  // namespace
