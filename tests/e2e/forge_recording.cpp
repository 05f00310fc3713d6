// forge_recording KIND IN OUT [ARGS]: writes OUT, a recording that starts as IN does
// (its header and saved games) and goes on as no game writes one, each record's CRC
// right, for the tests and benchmarks of what a replay takes:
//   span LAST        one chunk covering retraces 0 to LAST, and the end mark there
//   idle MIB         chunks of 60 retraces, a clock step and a pointer move in each,
//                    until OUT is MIB MiB; its host ended it
//   events MIB       chunks that hold nothing but pointer moves, each as large as a
//                    record may be, until OUT is MIB MiB; its host ended it
//   names NAME NAME  two saved files on drive A: so named instead of IN's, then IN's chunks
//   build NAME       IN's header saying it was recorded by the build NAME, then IN's records
//
// Exit status: 0, or 2 when IN is no recording or the arguments are wrong.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/record/session_file.h"

namespace {

using host::record::End;
using host::record::Event;

constexpr uint64_t kMiB = 1024 * 1024;
constexpr uint64_t kLargestPayload = 64 * kMiB - 16;

class Out {
 public:
  explicit Out(const char* path) : file_(path, std::ios::binary) {}
  void put(const std::vector<uint8_t>& bytes) {
    file_.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    size_ += bytes.size();
  }
  void put(const std::string& text) { put(std::vector<uint8_t>(text.begin(), text.end())); }
  uint64_t size() const { return size_; }
  bool ok() const { return file_.good(); }

 private:
  std::ofstream file_;
  uint64_t size_ = 0;
};

Event move(uint64_t retrace, int x, int y) { return {.retrace = retrace, .kind = Event::Kind::Move, .x = x, .y = y}; }

// Chunks of `events_of(first)` one after the other until `out` holds `bytes`, then the end mark.
template <typename Events>
void chunks_until(Out& out, uint64_t bytes, Events events_of) {
  uint64_t first = 0;
  uint64_t clock = 0;
  do {
    const std::vector<Event> events = events_of(first);
    out.put(host::record::encode_chunk(first, first + host::record::kChunkRetraces - 1, events, clock));
    for (const Event& e : events) {
      if (e.kind == Event::Kind::Clock) clock = e.clock_us;
    }
    first += host::record::kChunkRetraces;
  } while (out.size() < bytes);
  out.put(host::record::encode_end({first - 1, true, 0}));
}

void put_varint(std::vector<uint8_t>& out, uint64_t v) {
  for (; v >= 0x80; v >>= 7) out.push_back(static_cast<uint8_t>(v | 0x80));
  out.push_back(static_cast<uint8_t>(v));
}

void put_u32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// A chunk record of retraces `first` to `last` whose payload is pointer moves to 1, 2
// (operation 4, then x and y as zigzag numbers: three bytes) up to the largest a record holds.
std::vector<uint8_t> all_moves(uint64_t first, uint64_t last) {
  std::vector<uint8_t> record{'C', 0, 0, 0, 0};
  put_varint(record, first);
  put_varint(record, last);
  while (record.size() - 5 + 3 <= kLargestPayload) record.insert(record.end(), {4, 2, 4});
  const auto length = static_cast<uint32_t>(record.size() - 5);
  for (int i = 0; i < 4; ++i) record[static_cast<std::size_t>(1 + i)] = static_cast<uint8_t>(length >> (8 * i));
  put_u32(record, host::record::crc32(record));
  return record;
}

// The header as `h` is written, its build line saying `build` (no build's name need be
// one), under a CRC made right for it.
std::string header_of_build(const host::record::Header& h, std::size_t saves, const std::string& build) {
  std::string text = host::record::encode_header(h, saves);
  text.erase(text.rfind("crc "));
  const std::size_t line = text.find("\nbuild ") + 1;
  text.replace(line, text.find('\n', line) - line, "build " + build);
  const auto covered = std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  char crc[16];
  std::snprintf(crc, sizeof crc, "%08x", host::record::crc32(covered));
  return text + "crc " + crc + "\n";
}

int usage() {
  std::cerr << "usage: forge_recording span|idle|events|names|build IN OUT [ARGS]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 5) return usage();
  const std::string kind = argv[1];
  std::string error;
  const auto in = host::record::FileSource::open(argv[2], error);
  const auto start = in ? host::record::read_start(*in, error) : std::nullopt;
  if (!start) {
    std::cerr << argv[2] << ": " << error << "\n";
    return 2;
  }
  Out out(argv[3]);
  const uint64_t arg = std::strtoull(argv[4], nullptr, 10);
  if (kind == "names" && argc == 6) {
    out.put(host::record::encode_header(start->header, 2));
    out.put(host::record::encode_saved_file({0, argv[4], {1, 2, 3}}));
    out.put(host::record::encode_saved_file({0, argv[5], {4, 5, 6}}));
    std::vector<uint8_t> rest(in->size() - start->chunks_at);
    if (!in->read(start->chunks_at, rest)) return 2;
    out.put(rest);
    return out.ok() ? 0 : 2;
  }
  if (kind == "build") {
    out.put(header_of_build(start->header, start->saves.size(), argv[4]));
    for (const auto& file : start->saves) out.put(host::record::encode_saved_file(file));
    std::vector<uint8_t> rest(in->size() - start->chunks_at);
    if (!in->read(start->chunks_at, rest)) return 2;
    out.put(rest);
    return out.ok() ? 0 : 2;
  }
  if (argc != 5) return usage();
  out.put(host::record::encode_header(start->header, start->saves.size()));
  for (const auto& file : start->saves) out.put(host::record::encode_saved_file(file));
  if (kind == "span") {
    out.put(host::record::encode_chunk(0, arg, {}, 0));
    out.put(host::record::encode_end({arg, true, 0}));
  } else if (kind == "idle") {
    chunks_until(out, arg * kMiB, [](uint64_t first) {
      std::vector<Event> events;
      for (uint64_t r = first; r < first + host::record::kChunkRetraces; ++r) {
        events.push_back({.retrace = r, .kind = Event::Kind::Clock, .clock_us = (r + 1) * 16'667});
        events.push_back(move(r, static_cast<int>(r % 320), static_cast<int>(r % 200)));
      }
      return events;
    });
  } else if (kind == "events") {
    // Made as bytes: as events, a chunk's would take the forger gigabytes.
    uint64_t first = 0;
    do {
      out.put(all_moves(first, first + host::record::kChunkRetraces - 1));
      first += host::record::kChunkRetraces;
    } while (out.size() < arg * kMiB);
    out.put(host::record::encode_end({first - 1, true, 0}));
  } else {
    return usage();
  }
  return out.ok() ? 0 : 2;
}
