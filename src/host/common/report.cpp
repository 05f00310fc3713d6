/*
 * Edits a copy of the message, each break character becoming one space, so CR LF leaves two.
 */
#include "host/common/report.h"

#include <string>

namespace host {

void report_data_file_problem(std::ostream& out, std::string_view message) {
  std::string line(message);
  for (char& c : line) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  out << "gaffer: " << line << "\n";
}

}  // namespace host
