// The accounts of each game, the finances screen, the loan screen and the club office.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "data/money.h"
#include "season/club_office.h"
#include "season/finances.h"
#include "season/loan.h"
#include "season/record.h"
#include "support/season_rig.h"
#include "display/ega/ega_pages.h"

namespace {

using season::Account;

// Checks how each game is booked into the accounts and the money, and how the finances, loan and
// club office screens show or change those figures. The Finances fixture sets up a league
// position, a squad and a random seed, runs book_game_finances, and reads the accounts back from
// the world. The loan and office tests build their own rigs, whose script supplies the clicks, and
// compare the world and the pictures taken on the way. Money, loan and accounts are kept in
// thousands of pounds in 16 bits, while wages are summed in pounds first.
class Finances : public ::testing::Test {
 protected:
  Finances() : s_("wait 100000\n") {}
  uint16_t account(Account a) { return s_.w().game_accounts(a); }
  // The manager's game at home or away, the managed club at league position `position`.
  void book(bool home, uint16_t position, uint16_t seed) {
    s_.w().club(data::ClubIndex(0)).league_position() = position;
    // The managed club is club 0, and which side of the first pair it stands on decides whether
    // the game is booked as home or away.
    s_.g().season.round_results[0] = home ? season::FixturePair{data::ClubIndex(0), data::ClubIndex(5), 1, 1}
                                            : season::FixturePair{data::ClubIndex(5), data::ClubIndex(0), 1, 1};
    s_.g().random_state = seed;
    season::book_game_finances(s_.g());
  }
  // The managed squad becomes `count` players whose wages are skill average x 40 x rate / 10 pounds.
  void squad_of(int count, uint8_t skill_average = 0, uint8_t rate = 0) {
    // The club and player records are handles into the world: const fixes which record is meant,
    // and the writes below still change the game's data.
    const data::ClubRecord club = s_.w().club(data::ClubIndex(0));
    for (int slot = 0; slot < data::kSquadSlots; ++slot) {
      // Slots past count are emptied, so no player of an earlier squad adds to the wages.
      club.set_player(slot, slot < count ? data::ref_of(data::RecordNumber(200 + slot)) : data::kNoPlayer);
    }
    for (int slot = 0; slot < count; ++slot) {
      const data::PlayerRecord p = s_.w().player(club.player(slot));
      p.age() = 25;
      // With all four skills equal, their average is exactly skill_average and no rounding enters
      // the wage.
      p.tackling() = p.heading() = p.shooting() = p.control() = skill_average;
      p.contract_rate() = rate;
    }
  }
  season_test::SeasonRig s_;
};

// Each set lists the full range of receipts for its position and venue, in thousands. Comparing
// whole sets over 200 seeds requires every listed value to turn up and no other.
TEST_F(Finances, GateReceiptsFollowTheLeaguePositionAndTheVenue) {
  const struct {
    bool home;
    uint16_t position;
    std::set<uint16_t> gates;
  } cases[] = {{true, 1, {54, 76, 120}}, {false, 1, {21, 42, 63}}, {true, 20, {16, 19, 25}}, {false, 20, {2, 4, 6}}};
  for (const auto& c : cases) {
    std::set<uint16_t> gates, adverts, food, police;
    for (uint16_t seed = 1; seed <= 200; ++seed) {
      // Reset for each seed, far from both zero and the top, so the plain sum checked below is not
      // cut off at either end.
      s_.w().money() = 5000;
      book(c.home, c.position, seed);
      gates.insert(account(season::kGateReceipt));
      adverts.insert(account(season::kAdverts));
      food.insert(account(season::kFood));
      police.insert(account(season::kPolice));
      EXPECT_EQ(account(season::kGround), c.home ? 2 : 0);
      EXPECT_EQ(account(season::kIncome),
                account(season::kGateReceipt) + account(season::kAdverts) + account(season::kFood));
      EXPECT_EQ(account(season::kExpenses), account(season::kWagesTotal) + account(season::kGround) +
                                                account(season::kPolice) + account(season::kLoanInterest));
      // The money changes by exactly the booked totals: income of 60 and expenses of 10 would turn
      // 5000 into 5050.
      EXPECT_EQ(s_.w().money(), 5000 + account(season::kIncome) - account(season::kExpenses));
    }
    EXPECT_EQ(gates, c.gates) << c.position << (c.home ? " home" : " away");
    if (c.home) {
      EXPECT_EQ(adverts, (std::set<uint16_t>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
      EXPECT_EQ(food, (std::set<uint16_t>{1, 2, 3, 4, 5}));
      EXPECT_EQ(police, (std::set<uint16_t>{2, 3, 4}));
    } else {
      // Away from home the gate is the whole income, and ground and police cost nothing.
      EXPECT_EQ(adverts, std::set<uint16_t>{0});
      EXPECT_EQ(food, std::set<uint16_t>{0});
      EXPECT_EQ(police, std::set<uint16_t>{0});
    }
  }
}

TEST_F(Finances, WagesAreAddedInPoundsThenRoundedDownToThousands) {
  const struct {
    int players;
    uint8_t skill_average, rate;  // wages of each: skill average x 4 x rate pounds
    uint16_t thousands;
  } cases[] = {
      {1, 249, 1, 0},    // 996 pounds cost nothing
      {2, 150, 1, 1},    // 2 x 600: one thousand, though each alone is less
      {3, 249, 1, 2},    // 2988
      {30, 249, 1, 29},  // 29880
      {12, 150, 10, 6},  // 12 x 6000 = 72000 pounds, kept in 16 bits: 6464
      {0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    // The squad is rebuilt for each case, so the 12 players of one case do not share the bill with
    // the 30 of the case before.
    squad_of(c.players, c.skill_average, c.rate);
    book(false, 10, 3);
    // The skill is widened to int because a uint8_t would print as a character.
    EXPECT_EQ(account(season::kWagesTotal), c.thousands) << c.players << " x " << int{c.skill_average};
  }
}

// The interest is the loan divided by 32 and rounded down: 3200 gives 100, and 31 gives 0.
TEST_F(Finances, TheLoanCostsAThirtySecondEveryGameHomeOrAway) {
  for (const bool home : {true, false}) {
    s_.w().loan() = 3200;
    s_.w().money() = 1000;
    book(home, 10, 11);
    EXPECT_EQ(account(season::kLoanInterest), 100);
    s_.w().loan() = 31;
    book(home, 10, 11);
    EXPECT_EQ(account(season::kLoanInterest), 0);
  }
}

// Covers both ends of the 16-bit money: a shortfall stops at 0 and raises a flag, and a surplus
// stops at kMoneyMax.
TEST_F(Finances, MoneyRunsOutAtDebtAndNeverWrapsPastItsTop) {
  squad_of(30, 249, 1);  // 29 thousand a game
  s_.w().money() = 5;
  // Even with the best gate, 5 + 6 - 29 falls at least 18 short.
  book(false, 20, 1);  // at most 6 thousand in
  EXPECT_EQ(s_.w().money(), 0);
  EXPECT_TRUE(s_.w().system_flags() & data::kMoneyRanOut);
  EXPECT_EQ(account(season::kWagesTotal), 29);  // the accounts stay as computed

  squad_of(0);
  // The flag was raised by the shortfall above and has to be cleared for the check below to mean
  // anything.
  s_.w().system_flags() = 0;
  s_.w().money() = 65530;
  book(true, 1, 1);
  EXPECT_EQ(s_.w().money(), data::kMoneyMax);
  EXPECT_FALSE(s_.w().system_flags() & data::kMoneyRanOut);

  s_.w().money() = 65000;
  // 66000 does not fit in 16 bits and would wrap round to 464.
  data::add_money(s_.g().world, 1000);
  EXPECT_EQ(s_.w().money(), data::kMoneyMax);
  s_.w().money() = 100;
  data::add_money(s_.g().world, 500);
  EXPECT_EQ(s_.w().money(), 600);
}

TEST_F(Finances, TheFinancesScreenShowsTheLastGamesFigures) {
  s_.w().games_processed() = 17;
  const uint16_t figures[] = {54, 7, 3, 64, 12, 2, 4, 100, 118};
  for (int a = 0; a < 9; ++a) s_.w().game_accounts(a) = figures[a];
  // Zero must print as a bare 0 without the three zeros of the thousands. Income still reads
  // 64000, though the parts now add up to 57, so the screen shows the stored total.
  s_.w().game_accounts(season::kAdverts) = 0;
  s_.w().money() = 1234;
  season::finances_screen(s_.g());
  const struct {
    int row;
    std::string text;
  } rows[] = {{24, "GAME NUMBER:17"},       {42, "GATE RECEIPT   :54000"}, {51, "ADVERTS        :0"},
              {60, "FOOD           :3000"}, {78, "INCOME         :64000"}, {96, "WAGES          :12000"},
              {105, "GROUND         :2000"}, {114, "POLICE         :4000"}, {123, "LOAN           :100000"},
              {141, "EXPENSES       :118000"}, {159, "MONEY AVAILABLE:1234000"}};
  // One cell more than the text is read and must be blank, which catches a stray digit after the
  // figure.
  for (const auto& r : rows) EXPECT_EQ(s_.text_at(0, r.row, static_cast<int>(r.text.size()) + 1), r.text + " ");
}

// The loan screen driven by clicks: line 8 YES, line 10 NO; the chooser's lines
// 5 +50000, 7 +10000, 9 OK, 11 -10000, 13 -50000.
struct LoanCase {
  // Also becomes the end of the test's name, so it must be unique and made of letters, digits or
  // underscores.
  const char* name;
  // All in thousands, so a click on +50000 adds 50.
  uint16_t loan, ceiling, money;
  const char* clicks;
  uint16_t loan_after, money_after;
};

// Found by the test library through the type's namespace; without it a failing case would be
// printed as raw bytes.
void PrintTo(const LoanCase& c, std::ostream* os) { *os << c.name; }

class LoanScreen : public ::testing::TestWithParam<LoanCase> {};

TEST_P(LoanScreen, ChangesTheLoanAndTheMoneyTogether) {
  const LoanCase& c = GetParam();
  season_test::SeasonRig s(std::string(c.clicks) + "wait 100000\n");
  s.w().loan() = c.loan;
  s.w().loan_ceiling() = c.ceiling;
  s.w().money() = c.money;
  // The loan screen does not ask its caller to leave, whichever way the questions were answered.
  EXPECT_FALSE(season::loan_screen(s.g()).leave);
  EXPECT_EQ(s.w().loan(), c.loan_after);
  EXPECT_EQ(s.w().money(), c.money_after);
  EXPECT_EQ(s.text_at(0, 60, 39), std::string(39, ' '));  // the text area is left clear
}

// The amount is cut after each click, not at OK. "Raised" runs 50, 100, 110, 100, 110.
// "NeverBelowNothing" goes from 10 to 0 instead of -40. "MoneyStopsAtItsTop" cuts 50 to 35, the
// room left above 65500, and the loan grows by the same 35. When repaying, 150 is cut to the 120
// in hand.
INSTANTIATE_TEST_SUITE_P(
    Cases, LoanScreen,
    ::testing::Values(
        LoanCase{"Raised", 0, 42000, 2000, "line 8\nline 5\nline 5\nline 7\nline 11\nline 7\nline 9\n", 110, 2110},
        LoanCase{"LinesBetweenChoicesMeanNothing", 0, 42000, 2000, "line 9\nline 8\nline 6\nline 7\nline 9\n", 10,
                 2010},
        LoanCase{"NeverBelowNothing", 0, 42000, 2000, "line 8\nline 7\nline 13\nline 9\n", 0, 2000},
        LoanCase{"AtTheCeilingNothingMore", 4000, 4000, 100, "line 8\nline 5\nline 7\nline 9\n", 4000, 100},
        LoanCase{"UpToTheCeiling", 3980, 4000, 100, "line 8\nline 5\nline 9\n", 4000, 120},
        LoanCase{"MoneyStopsAtItsTop", 0, 42000, 65500, "line 8\nline 5\nline 9\n", 35, 65535},
        LoanCase{"NoLoanNoSecondQuestion", 0, 42000, 2000, "line 10\n", 0, 2000},
        LoanCase{"Repaid", 500, 42000, 2000, "line 10\nline 8\nline 5\nline 5\nline 11\nline 9\n", 410, 1910},
        LoanCase{"RepaidOnlyWhatTheMoneyPays", 500, 42000, 120, "line 10\nline 8\nline 5\nline 5\nline 5\nline 9\n",
                 380, 0},
        LoanCase{"NotRepaid", 500, 42000, 2000, "line 10\nline 10\n", 500, 2000}),
    [](const ::testing::TestParamInfo<LoanCase>& param) { return std::string(param.param.name); });

TEST(LoanScreenText, ShowsTheLoanTheCeilingTheQuestionsAndTheRunningAmount) {
  // Each F2 stores a picture: the question about raising the loan, the question about lowering it,
  // and the chooser after two clicks on +10000.
  season_test::SeasonRig s("key F2\nline 10\nkey F2\nline 8\nline 7\nline 7\nkey F2\nline 9\nwait 100000\n");
  s.w().loan() = 300;
  s.w().loan_ceiling() = 14000;
  s.w().money() = 900;
  season::loan_screen(s.g());
  ASSERT_EQ(s.snapshots().pictures.size(), 3u);
  const auto at = [&](int shot, int x, int y, int n) {
    return test::read_cells(s.snapshots().pictures[static_cast<std::size_t>(shot)], s.g(), x, y, n);
  };
  EXPECT_EQ(at(0, 0, 24, 22), "CURRENT LOAN   :300000");
  EXPECT_EQ(at(0, 0, 42, 24), "MAXIMUM ALLOWED:14000000");
  EXPECT_EQ(at(0, 0, 60, 38), "  DO YOU WISH TO INCREASE YOUR LOAN?  ");
  EXPECT_EQ(at(0, 34, 87, 3), "YES");
  EXPECT_EQ(at(0, 36, 105, 2), "NO");
  EXPECT_EQ(at(1, 0, 60, 38), "  DO YOU WISH TO DECREASE YOUR LOAN?  ");
  EXPECT_EQ(at(1, 0, 24, 22), std::string(22, ' '));  // no figures the second time
  EXPECT_EQ(at(2, 0, 42, 39), std::string(13, ' ') + "BY HOW MUCH?" + std::string(14, ' '));
  EXPECT_EQ(at(2, 24, 60, 6), "+50000");
  EXPECT_EQ(at(2, 20, 69, 2), "UP");
  EXPECT_EQ(at(2, 24, 78, 6), "+10000");
  // The running amount stands beside OK and is what OK will apply, here taking the loan from 300
  // to 280.
  EXPECT_EQ(at(2, 24, 96, 20), "OK        20000     ");
  EXPECT_EQ(at(2, 24, 114, 6), "-10000");
  EXPECT_EQ(at(2, 16, 123, 4), "DOWN");
  EXPECT_EQ(at(2, 24, 132, 6), "-50000");
  EXPECT_EQ(s.w().loan(), 280);
}

// Runs the real screen from the office into the finances and out by the top bar, then checks
// directly the handlers the script does not reach.
TEST(ClubOffice, ButtonsOpenFinancesAndLoanAndTheTopBarLeadsBackToTheHub) {
  season_test::SeasonRig s("button 1\nkey F2\ntopbar\nwait 100000\n");
  s.w().games_processed() = 9;
  shell::run_screen(s.g(), season::kClubOfficeScreen);
  ASSERT_EQ(s.snapshots().pictures.size(), 1u);
  EXPECT_EQ(test::read_cells(s.snapshots().pictures[0], s.g(), 0, 24, 13), "GAME NUMBER:9");
  EXPECT_TRUE(s.rig().page_shows(display::ega::kCompositionPage, "MANAGERS RECORD"));
  const shell::ScreenResult back = season::kClubOfficeScreen.handlers[0](s.g());
  // The handler does not draw the hub itself but hands back the function that will.
  EXPECT_EQ(back.continuation, season::draw_manager_record);
  EXPECT_EQ(season::kClubOfficeScreen.handlers[2], season::loan_screen);
}

}  // namespace
