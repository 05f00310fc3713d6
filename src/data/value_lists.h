#pragma once
// The texts of the coded fields, as lists of zero-terminated strings laid end to end.

#include <string_view>

namespace data {

using namespace std::string_view_literals;

inline constexpr std::string_view kPositionNames =
    "N/A\0GOALKEEPER\0L.BACK\0R.BACK\0C.DEFENDER\0L.MIDFIELD\0C.MIDFIELD\0R.MIDFIELD\0L.WING\0STRIKER\0R.WING\0"sv;
inline constexpr std::string_view kStatusNames =
    "AVAILABLE\0PICKED\0AVAILABLE\0RESERVED\0INJURED\0SUSPENDED\0"sv;
inline constexpr std::string_view kStatusShortNames = " AVA\0PICK\0 AVA\0RESE\0INJU\0SUSP\0"sv;
// 5'4" to 6'7" by inches; six feet is written without an inch mark.
inline constexpr std::string_view kHeightNames =
    "5'4\"\0" "5'5\"\0" "5'6\"\0" "5'7\"\0" "5'8\"\0" "5'9\"\0" "5'10\"\0" "5'11\"\0" "6'\0"
    "6'1\"\0" "6'2\"\0" "6'3\"\0" "6'4\"\0" "6'5\"\0" "6'6\"\0" "6'7\"\0" "N/A\0"sv;
inline constexpr std::string_view kSideNames = "LEFT\0RIGHT\0BOTH\0"sv;
inline constexpr std::string_view kFormationNames = "4-2-4\0" "4-3-3\0" "4-4-2\0" "5-3-2\0" "5-4-1\0" "4-5-1\0"sv;

struct FormationShape {
  int defenders, midfielders, forwards;
};
inline constexpr FormationShape kFormationShapes[6] = {{4, 2, 4}, {4, 3, 3}, {4, 4, 2}, {5, 3, 2}, {5, 4, 1}, {4, 5, 1}};

}  // namespace data
