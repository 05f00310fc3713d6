/*
 * Prints recorded events and recording ends as words in test failures. GoogleTest finds PrintTo
 * through the argument's namespace, so both overloads must stay in host::record.
 */
#pragma once
// How a failed check shows a recording's events: "retrace 5: key 1C down", not bytes.

#include <ostream>

#include "host/record/session_file.h"

namespace host::record {

inline void PrintTo(const Event& e, std::ostream* out) {
  *out << "retrace " << e.retrace << ": ";
  switch (e.kind) {
    case Event::Kind::Clock: *out << "clock " << e.clock_us; break;
    // An extended code 48h pressed prints as "key E0 48 down". Hex mode sticks to a stream, so
    // std::dec restores it for whatever is printed next.
    case Event::Kind::Key:
      *out << "key " << (e.extended ? "E0 " : "") << std::hex << int{e.code} << std::dec << (e.down ? " down" : " up");
      break;
    case Event::Kind::Move: *out << "move " << e.x << " " << e.y; break;
    case Event::Kind::Button: *out << "button " << int{e.code} << (e.down ? " down" : " up"); break;
  }
}

inline void PrintTo(const End& e, std::ostream* out) {
  *out << "end after retrace " << e.last_retrace << (e.by_host ? " by the host" : " by the game") << ", status "
       << e.status;
}

}  // namespace host::record
