// SOCCER.DAT: the player records 1-635, 42 bytes each. Records 1-445 are the
// squads of the twenty first-division clubs in club order (25 players each for
// clubs 0-4, 23 for 5-9, 21 for 10-14, 20 for 15-19); the rest are the transfer
// pools, whose records only need a name, for a new game makes up the rest.
//
// A new game picks the first eleven of every squad and lines them up 4-3-3, so
// each squad starts with a goalkeeper and the ten outfield positions in order.
// It also keeps a squad's ages, heights, sides and contracts, and the first
// club's speeds, so those are chosen here with the season in mind: ages spread so
// the squad does not all retire together, contracts from 20 to 120 games so the
// players do not all leave at once, and wage rates that the gate money can pay.
#include <array>
#include <fstream>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "builders.h"
#include "random.h"

namespace assets {
namespace {

constexpr int kRecords = 635, kRecordSize = 42, kSquadRecords = 445;
constexpr int kNameLength = 12;

enum Position : std::uint8_t {
  kGoalkeeper = 1, kLeftBack, kRightBack, kCentreBack, kLeftMidfield, kCentreMidfield, kRightMidfield,
  kLeftWing, kStriker, kRightWing,
};
enum Side : std::uint8_t { kLeftFoot, kRightFoot, kBothFeet };

// The first eleven, in the order a 4-3-3 takes them.
constexpr std::array<Position, 11> kFirstEleven = {kGoalkeeper,    kLeftBack,       kCentreBack,    kCentreBack,
                                                   kRightBack,     kLeftMidfield,   kCentreMidfield, kRightMidfield,
                                                   kLeftWing,      kStriker,        kRightWing};
// The rest of a squad, most needed first: the smaller squads stop earlier.
constexpr std::array<Position, 14> kCover = {kGoalkeeper,     kCentreBack,    kLeftBack,   kCentreMidfield, kStriker,
                                             kRightBack,      kLeftMidfield,  kRightMidfield, kLeftWing, kRightWing,
                                             kCentreBack,     kStriker,       kCentreMidfield, kCentreBack};

int squad_size(int club) { return club < 5 ? 25 : club < 10 ? 23 : club < 15 ? 21 : 20; }

std::vector<std::string> read_lines(const std::filesystem::path& path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    if (!line.empty() && line[0] != '#') lines.push_back(line);
  }
  return lines;
}

class Names {
 public:
  explicit Names(const std::filesystem::path& assets) : random_(635) {
    surnames_ = read_lines(assets / "surnames.txt");
    for (const std::string& surname : surnames_)
      if (surname.size() > kNameLength - 2 || surname.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZ") != std::string::npos)
        throw std::runtime_error("surnames.txt: bad surname " + surname);
    // Shuffle once, so neighbouring records do not share a letter of the alphabet.
    for (std::size_t i = surnames_.size() - 1; i > 0; --i)
      std::swap(surnames_[i], surnames_[static_cast<std::size_t>(random_.between(0, static_cast<int>(i)))]);
    for (const std::string& line : read_lines(assets / "initials.txt")) {
      std::istringstream words(line);
      char letter = 0;
      int weight = 0;
      words >> letter >> weight;
      if (letter < 'A' || letter > 'Z' || weight <= 0) throw std::runtime_error("initials.txt: bad line " + line);
      initials_.insert(initials_.end(), static_cast<std::size_t>(weight), letter);
    }
  }

  // The next name; `avoid` holds surnames already in the same squad.
  std::string next(std::set<std::string>& avoid) {
    for (std::size_t tries = 0; tries < surnames_.size() * 4; ++tries) {
      const std::string& surname = surnames_[cursor_++ % surnames_.size()];
      if (avoid.count(surname)) continue;
      for (int attempt = 0; attempt < 8; ++attempt) {
        const char initial = initials_[static_cast<std::size_t>(random_.between(0, static_cast<int>(initials_.size()) - 1))];
        std::string name = std::string(1, initial) + "." + surname;
        if (used_.insert(name).second) {
          avoid.insert(surname);
          return name;
        }
      }
    }
    throw std::runtime_error("ran out of player names: add surnames");
  }

 private:
  Random random_;
  std::vector<std::string> surnames_;
  std::vector<char> initials_;
  std::set<std::string> used_;
  std::size_t cursor_ = 0;
};

struct Record {
  std::array<std::uint8_t, kRecordSize> bytes{};

  explicit Record(const std::string& name) {
    for (int i = 0; i < kNameLength; ++i)
      bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i < static_cast<int>(name.size()) ? name[static_cast<std::size_t>(i)] : ' ');
    bytes[12] = 0;   // +12 terminator
    bytes[35] = 75;  // +35 morale
  }
  void byte(int offset, int value) { bytes[static_cast<std::size_t>(offset)] = static_cast<std::uint8_t>(value); }
  void word(int offset, int value) {
    byte(offset, value & 0xFF);
    byte(offset + 1, (value >> 8) & 0xFF);
  }
};

int age_for(Random& random, Position position) {
  const int roll = random.between(0, 99);
  if (roll < 7) return random.between(17, 18);
  if (roll < 17) return random.between(19, 20);
  if (roll < 88) return random.between(21, 30);
  return random.between(31, position == kGoalkeeper ? 34 : 33);
}

int height_for(Random& random, Position position) {  // 0 = 5'4", 14 = 6'6"
  switch (position) {
    case kGoalkeeper: return random.between(9, 14);
    case kCentreBack: return random.between(8, 14);
    case kStriker: return random.between(5, 13);
    case kLeftWing: case kRightWing: return random.between(1, 8);
    default: return random.between(3, 10);
  }
}

int side_for(Random& random, Position position) {
  const bool two_footed = random.percent(15);
  switch (position) {
    case kLeftBack: case kLeftMidfield: case kLeftWing: return two_footed ? kBothFeet : kLeftFoot;
    case kRightBack: case kRightMidfield: case kRightWing: return two_footed ? kBothFeet : kRightFoot;
    default: return two_footed ? kBothFeet : random.percent(25) ? kLeftFoot : kRightFoot;
  }
}

// Wages per game are skill x rate (x2 from 21, x4 from 23): the bigger clubs pay
// more, youngsters less.
int rate_for(Random& random, int club, int age) {
  const int top = club < 5 ? 5 : club < 15 ? 4 : 3;
  const int bottom = club < 5 ? 3 : club < 10 ? 2 : 1;
  return age <= 20 ? random.between(1, bottom + 1) : random.between(bottom, top);
}

// Only the first club keeps these at a new game; the others are drawn afresh.
int speed_for(Random& random, Position position) {
  switch (position) {
    case kGoalkeeper: return random.between(45, 65);
    case kCentreBack: return random.between(52, 78);
    case kLeftWing: case kRightWing: case kStriker: return random.between(66, 92);
    default: return random.between(58, 86);
  }
}

Record squad_player(Random& random, const std::string& name, int club, Position position) {
  Record record(name);
  const int age = age_for(random, position);
  record.byte(13, position);                           // +13 position
  record.byte(15, age);                                // +15 age
  record.byte(16, height_for(random, position));       // +16 height
  record.byte(17, side_for(random, position));         // +17 side
  record.word(18, random.between(20, 120));            // +18 contract_games
  record.byte(20, rate_for(random, club, age));        // +20 contract_rate
  record.byte(21, speed_for(random, position));        // +21 speed
  return record;
}

}  // namespace

Bytes build_players(const Sources& sources) {
  Names names(sources.dir);
  Random random(1989);
  Bytes bytes;
  const auto add = [&](const Record& record) { bytes.insert(bytes.end(), record.bytes.begin(), record.bytes.end()); };
  for (int club = 0; club < 20; ++club) {
    std::set<std::string> squad;
    for (int slot = 0; slot < squad_size(club); ++slot) {
      const Position position = slot < 11 ? kFirstEleven[static_cast<std::size_t>(slot)] : kCover[static_cast<std::size_t>(slot - 11)];
      add(squad_player(random, names.next(squad), club, position));
    }
  }
  if (bytes.size() != static_cast<std::size_t>(kSquadRecords * kRecordSize)) throw std::logic_error("squads miscounted");
  std::set<std::string> none;
  for (int record = kSquadRecords + 1; record <= kRecords; ++record) add(Record(names.next(none)));
  return bytes;
}

}  // namespace assets
