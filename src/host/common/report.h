#pragma once
// How a host tells the player about a data file the game could not load in full.

#include <ostream>
#include <string_view>

namespace host {

// One line, "gaffer: " and the message with any line breaks made spaces.
void report_data_file_problem(std::ostream& out, std::string_view message);

}  // namespace host
