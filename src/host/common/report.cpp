/*
 * Keeps the program's name in a single string, shared by the setter and the message prefix, and
 * writes data file complaints behind that prefix.
 */
#include "host/common/report.h"

#include <string>
#include <utility>

namespace host {

namespace {

std::string& name() {
  static std::string program = "gaffer";
  return program;
}

}  // namespace

void set_program_name(std::string program) { name() = std::move(program); }
const std::string& program_name() { return name(); }
std::string message_start() { return name() + ": "; }

void report_data_file_problem(std::ostream& out, std::string_view message) {
  std::string line(message);
  for (char& c : line) {
    // A CR LF pair becomes two spaces.
    if (c == '\n' || c == '\r') c = ' ';
  }
  out << message_start() << line << "\n";
}

}  // namespace host
