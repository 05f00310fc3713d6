// recording_time FILE: the game time a recorded session covers, in seconds (its last
// clock step), so that a test can tell how long the recording takes played at 1x.
//
// Exit status: 0, or 2 when the file is not a whole recording.

#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <string>
#include <vector>

#include "host/record/session_file.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: recording_time FILE\n";
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string error;
  const auto recording = host::record::parse_recording(bytes, error);
  if (!recording || !recording->end) {
    std::cerr << argv[1] << ": " << (recording ? recording->problem : error) << "\n";
    return 2;
  }
  uint64_t clock_us = 0;
  for (const auto& event : recording->events) {
    if (event.kind == host::record::Event::Kind::Clock) clock_us = event.clock_us;
  }
  std::printf("%.1f\n", static_cast<double>(clock_us) / 1e6);
  return 0;
}
