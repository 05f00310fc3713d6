/*
 * Resets both byte images to their starting state: everything is zeroed, then names, formations
 * and morale are written over the zeros through the record views. Whatever is not written
 * afterwards stays 0, so squads start empty and the game variables start at 0. The zeroing has to
 * come first, since it would wipe anything set before it.
 */
#include "data/initial_data.h"

#include <algorithm>
#include <string_view>

namespace data {

namespace {

// Position in the list is the club index, so the first 20 entries must stay the first division:
// LIVERPOOL is 0, MAN CITY 19, BARCELONA 20.
constexpr std::string_view kClubNames[kClubCount] = {
    // First division.
    "LIVERPOOL", "ARSENAL", "NOTTS FOREST", "EVERTON", "MAN UNITED", "TOTTENHAM", "NORWICH CITY", "COVENTRY",
    "MILLWALL", "DERBY COUNTY", "WIMBLEDON", "QPR", "SOUTHAMPTON", "SHEFF WED", "ASTON VILLA", "CHARLTON",
    "CHELSEA", "CRYSTAL PAL", "LUTON", "MAN CITY",
    // The European clubs of the cup draws.
    "BARCELONA", "LEGIA WARSAW", "CELTIC", "A.C MILAN", "G. ZURICH", "MALMO", "ANDERLECHT", "AJAX", "GLENTORAN",
    "ST. ETIENNE", "REAL MADRID", "DUKLA PRAGUE", "INTER MILAN", "DYNAMO KIEV", "VALENCIA", "ABERDEEN", "BENFICA",
    "S. LEIGE", "JUVENTUS", "B. MUNICH", "FC PORTO", "FC BRUGES", "RAPID VIENNA", "ROMA", "FEYENOORD",
    "UJPEST DOZSA", "COLOGNE", "RANGERS", "FC MAGDEBURG", "FERENCVAROS", "GORNIK ZABRE", "SAMPDORIA",
    "GOTHENBURG", "RED STAR", "VIDEOTON", "MARSEILLE", "CARDIFF CITY", "D. MOSCOW", "SV HAMBURG", "DUNDEE UTD",
};

constexpr std::string_view kLowerDivisionNames[kLowerDivisionNameCount] = {
    "BLACKBURN", "OXFORD", "BIRMINGHAM", "READING", "NORTHAMPTON", "GRIMSBY", "LINCOLN", "HARTLEPOOL", "ROTHERHAM",
    "WEST BROM", "PLYMOUTH", "IPSWICH", "YORK", "BURNLEY", "HALIFAX", "SOUTHEND", "WEST HAM", "OLDHAM", "PORTVALE",
};

constexpr uint8_t kNoFormation = 6;  // names no formation: the card prints nothing for it
constexpr uint8_t kStartingFormation = 1;
constexpr uint8_t kStartingMorale = 75;

}  // namespace

void set_initial_world(World& world) {
  world.club_block.fill(0);
  world.players.fill(0);
  const ClubRecord none = world.no_club();
  none.set_name("N/A");
  none.formation() = kNoFormation;
  for (const ClubIndex i : all_clubs()) {
    world.club(i).set_name(kClubNames[i.value]);
    world.club(i).formation() = kStartingFormation;
  }
  for (int i = 0; i < kLowerDivisionNameCount; ++i) {
    uint8_t* name = world.lower_division_name(i);
    std::fill(name, name + kNameLength, static_cast<uint8_t>(' '));
    // Unlike set_name, this copy does not cut the name and writes no zero after it: a text over 12
    // characters would run into the next name.
    std::copy(kLowerDivisionNames[i].begin(), kLowerDivisionNames[i].end(), name);
  }
  // Starts at 0, not 1 as all_records() does, so the dummy record is filled in too.
  for (const RecordNumber r : records(0, kLastPlayerRecord)) {
    world.record(r).set_name("");
    world.record(r).morale() = kStartingMorale;
  }
}

}  // namespace data
