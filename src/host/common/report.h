#pragma once
// How the player is told about a data file the game could not load in full, and
// how every message of the program starts.

#include <ostream>
#include <string>
#include <string_view>

namespace host {

// The program's own name, as it was started ("soccer-ega"); "gaffer" until it is set.
void set_program_name(std::string name);
const std::string& program_name();
// "NAME: ", the start of every message the program writes.
std::string message_start();

// One line, message_start() and the message with any line breaks made spaces.
void report_data_file_problem(std::ostream& out, std::string_view message);

}  // namespace host
