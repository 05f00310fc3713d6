/*
 * Turns a session into bytes and reads it back. Each encode function returns one finished piece,
 * the text header or a framed record, in the order parse_recording expects them: header, saved
 * files, chunks, end mark. Reading runs the other way: parse_header checks the text, next_record
 * cuts out a frame and checks its sum, and parse_saved_file or parse_chunk decodes the payload.
 * Two values run on from chunk to chunk and must be carried alike on both sides: the next retrace
 * number, and the clock, which is stored only as differences.
 */
#include "host/record/session_file.h"

#include <array>
#include <charconv>
#include <limits>

namespace host::record {

namespace {

constexpr uint8_t kSavedFileRecord = 'F';
constexpr uint8_t kChunkRecord = 'C';
constexpr uint8_t kEndRecord = 'E';
// Bounds on what a file may claim, so that a damaged one cannot ask for the memory.
constexpr std::size_t kLongestHeader = 64 * 1024;
// A record that claims more than this is reported as damaged, not as cut short.
constexpr uint32_t kLargestRecord = 64u * 1024 * 1024;
constexpr std::size_t kMostSavedFiles = 64;

// Chunk operations.
enum Op : uint8_t { kNextRetraces = 0, kClock = 1, kKeyDown = 2, kKeyUp = 3, kMove = 4, kButton = 5 };
// Shares its byte with a 7-bit code, so a code must stay below 128: 0x1E with the flag is stored
// as 0x9E.
constexpr uint8_t kFlagBit = 0x80;  // extended key, button down

// Works out the CRC step of every byte value bit by bit, lowest bit first, so that crc32 needs one
// lookup a byte. Entry 128 shifts down seven times to 1, and the eighth step makes it 0xEDB88320.
std::array<uint32_t, 256> make_crc_table() {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

// Seven bits a byte, lowest first, with the high bit set on each byte but the last: 300 becomes
// 0xAC 0x02. Zero still takes one byte.
void put_varint(std::vector<uint8_t>& out, uint64_t v) {
  while (v >= 0x80) {
    out.push_back(static_cast<uint8_t>(v | 0x80));
    v >>= 7;
  }
  out.push_back(static_cast<uint8_t>(v));
}

// Puts the sign in the lowest bit, so that small moves in either direction stay short as varints:
// 0, -1, 1, -2 become 0, 1, 2, 3.
uint64_t zigzag(int64_t v) { return (static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63); }
// The negated low bit is 0 or all ones, so 3 gives 1 ^ -1 = -2.
int64_t unzigzag(uint64_t v) { return static_cast<int64_t>(v >> 1) ^ -static_cast<int64_t>(v & 1); }

// Lowest byte first whatever the machine's own order, as get_u32 reads it.
void put_u32(std::vector<uint8_t>& out, uint32_t v) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(v >> (8 * i)));
}

// type, payload length, payload, CRC-32 of all three.
std::vector<uint8_t> frame(uint8_t type, const std::vector<uint8_t>& payload) {
  std::vector<uint8_t> out;
  out.reserve(payload.size() + 9);
  out.push_back(type);
  put_u32(out, static_cast<uint32_t>(payload.size()));
  out.insert(out.end(), payload.begin(), payload.end());
  // The sum has to come last: it covers all that `out` holds by now, the length field included.
  put_u32(out, crc32(out));
  return out;
}

// Reads a payload from its start; every read is checked against its end.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  bool done() const { return at_ == bytes_.size(); }
  std::optional<uint8_t> byte() {
    if (at_ >= bytes_.size()) return std::nullopt;
    return bytes_[at_++];
  }
  std::optional<uint64_t> varint() {
    uint64_t v = 0;
    // Ten bytes at most, with shifts from 0 to 63. A tenth byte that still promises another makes
    // the number invalid.
    for (int shift = 0; shift < 64; shift += 7) {
      const auto b = byte();
      if (!b) return std::nullopt;
      v |= static_cast<uint64_t>(*b & 0x7F) << shift;
      if (!(*b & 0x80)) return v;
    }
    return std::nullopt;
  }
  std::optional<std::span<const uint8_t>> take(std::size_t n) {
    // A subtraction, because at_ + n could wrap for a huge n. at_ never passes the size, so the
    // difference cannot go below zero, and a refused take moves nothing.
    if (bytes_.size() - at_ < n) return std::nullopt;
    const auto part = bytes_.subspan(at_, n);
    at_ += n;
    return part;
  }

 private:
  // Only a view: the bytes must outlive the reader and every part that take() hands out.
  std::span<const uint8_t> bytes_;
  std::size_t at_ = 0;
};

// Needs at least four bytes. The casts come before the shifts because a plain byte would become an
// int, and a high top byte would reach its sign bit.
uint32_t get_u32(std::span<const uint8_t> b) {
  return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 | static_cast<uint32_t>(b[2]) << 16 |
         static_cast<uint32_t>(b[3]) << 24;
}

// Eight digits at any value, filled from the right: 0x1F gives "0000001f".
std::string hex(uint32_t v) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string s(8, '0');
  for (int i = 7; i >= 0; --i, v >>= 4) s[static_cast<std::size_t>(i)] = kDigits[v & 15];
  return s;
}

// Spaces and line breaks separate the header's words, so neither may be in one. Bytes above 127
// fail whether char is signed (they are negative) or not (they are above '~').
bool plain_word(std::string_view w) {
  if (w.empty() || w.size() > 64) return false;
  for (const char c : w) {
    if (c <= ' ' || c > '~') return false;
  }
  return true;
}

// from_chars stops at the first character that does not fit, so the end is compared as well: "12x"
// fails instead of giving 12. A value too large for T fails too.
template <typename T>
bool number(std::string_view text, T& out, int base = 10) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out, base);
  return ec == std::errc{} && end == text.data() + text.size();
}

// Cuts at every single space, so two in a row give an empty word and the line then fails
// parse_header's word counts. The words are views into `line`.
std::vector<std::string_view> words(std::string_view line) {
  std::vector<std::string_view> out;
  std::size_t at = 0;
  while (at < line.size()) {
    const std::size_t end = line.find(' ', at);
    out.push_back(line.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at));
    if (end == std::string_view::npos) break;
    at = end + 1;
  }
  return out;
}

// Whether the header's CRC line is there and matches the text before it. A line this
// program cannot read is then a newer program's; under a CRC that does not match, it is damage.
bool header_crc_matches(std::string_view text) {
  const std::size_t at = text.find("\ncrc ");
  const std::size_t end = at == std::string_view::npos ? at : text.find('\n', at + 1);
  if (end == std::string_view::npos) return false;
  uint32_t crc = 0;
  // at + 5 skips the line break and "crc ". The sum takes in at + 1 bytes because encode_header
  // also counts the line break that ends the line before.
  return number(text.substr(at + 5, end - at - 5), crc, 16) &&
         crc == crc32(std::span(reinterpret_cast<const uint8_t*>(text.data()), at + 1));
}

// The header's lines, up to "crc"; false with `error` when it is not one.
bool parse_header(std::string_view text, Header& h, std::size_t& saves, std::string& error) {
  std::size_t at = 0;
  bool first = true;
  bool seen_saves = false;
  int seen = 0;  // program, build, floppies, mouse, clock: bits
  while (true) {
    const std::size_t end = text.find('\n', at);
    if (end == std::string_view::npos) {
      error = "its header is cut short";
      return false;
    }
    const std::string_view line = text.substr(at, end - at);
    at = end + 1;
    if (first) {
      if (line != kFirstLine) {
        error = "it is not a session recording of this program";
        return false;
      }
      first = false;
      continue;
    }
    const auto w = words(line);
    const std::string_view key = w.empty() ? std::string_view() : w[0];
    bool ok = true;
    if (key == "crc" && w.size() == 2) {
      uint32_t crc = 0;
      // `at` is already past this line, so taking off its length and its line break leaves just
      // the text before it.
      const auto covered = std::span(reinterpret_cast<const uint8_t*>(text.data()), at - line.size() - 1);
      if (!number(w[1], crc, 16) || crc != crc32(covered)) {
        error = "its header is damaged";
        return false;
      }
      // 31 is all five bits. "data" lines set none, since a data folder may be empty; a repeated
      // line sets its bit again and its last value stands.
      if (seen != 31 || !seen_saves) {
        error = "its header lacks lines";
        return false;
      }
      return true;
    } else if (key == "program" && w.size() == 2 && plain_word(w[1])) {
      h.program = w[1];
      seen |= 1;
    } else if (key == "build" && w.size() == 2 && (w[1] == "EGA" || w[1] == "CGA")) {
      h.build = w[1] == "CGA" ? pc::Adapter::Cga : pc::Adapter::Ega;
      seen |= 2;
    } else if (key == "floppies" && w.size() == 2) {
      ok = number(w[1], h.floppies) && h.floppies >= 0 && h.floppies <= 2;
      seen |= 4;
    } else if (key == "mouse" && w.size() == 2 && (w[1] == "yes" || w[1] == "no")) {
      h.mouse = w[1] == "yes";
      seen |= 8;
    } else if (key == "clock" && w.size() == 2) {
      ok = number(w[1], h.ticks_at_start);
      seen |= 16;
    } else if (key == "data" && w.size() == 4 && plain_word(w[1])) {
      DataFile f{std::string(w[1]), 0, 0};
      ok = number(w[2], f.size) && number(w[3], f.crc, 16);
      h.data.push_back(std::move(f));
    } else if (key == "saves" && w.size() == 2) {
      ok = number(w[1], saves) && saves <= kMostSavedFiles;
      seen_saves = true;
    } else {
      ok = false;
    }
    if (!ok) {
      error = header_crc_matches(text)
                  ? "its header has a line this program does not read: " + std::string(line.substr(0, 60))
                  : "its header is damaged";
      return false;
    }
  }
}

// The next record: its type and payload; nullopt when the bytes end inside it or its
// CRC does not match (`cut` tells which).
struct Record {
  uint8_t type;
  std::span<const uint8_t> payload;
};
// `cut` is set before each step to what a failure there would mean. A file that stops right after
// a whole record also counts as cut, as only an end mark finishes a recording. The reader may have
// moved on by a failure, so callers stop there.
std::optional<Record> next_record(Reader& r, bool& cut) {
  cut = true;
  const auto head = r.take(5);
  if (!head) return std::nullopt;
  const uint32_t length = get_u32(head->subspan(1));
  cut = false;
  if (length > kLargestRecord) return std::nullopt;
  cut = true;
  const auto payload = r.take(length);
  const auto crc = r.take(4);
  if (!payload || !crc) return std::nullopt;
  cut = false;
  // The head's sum is the start value for the payload's, which gives the same result as frame's
  // single pass.
  const uint32_t sum = crc32(*payload, crc32(*head));
  if (sum != get_u32(*crc)) return std::nullopt;
  return Record{(*head)[0], *payload};
}

std::optional<SavedFile> parse_saved_file(std::span<const uint8_t> payload) {
  Reader r(payload);
  const auto drive = r.byte();
  const auto length = r.byte();
  if (!drive || !length || *drive > 1) return std::nullopt;
  const auto name = r.take(*length);
  if (!name) return std::nullopt;
  SavedFile f{*drive, std::string(name->begin(), name->end()), {}};
  // The name later becomes part of a path in a drive folder, so nothing but a plain DOS name gets
  // through.
  if (!pc::is_plain_dos_name(f.name)) return std::nullopt;
  // This asks for exactly what the reader has left, so it cannot fail and needs no check. An empty
  // file gives zero bytes.
  const auto bytes = r.take(payload.size() - 2 - *length);
  f.bytes.assign(bytes->begin(), bytes->end());
  return f;
}

// A chunk's events appended to `out`; false when it does not make sense.
bool parse_chunk(std::span<const uint8_t> payload, uint64_t expected_first, uint64_t& last, uint64_t& clock,
                 std::vector<Event>& out) {
  Reader r(payload);
  const auto first = r.varint();
  const auto to = r.varint();
  // A chunk has to start right after the one before it, so a missing, doubled or swapped chunk is
  // refused even when its CRC matches.
  if (!first || !to || *first != expected_first || *to < *first) return false;
  uint64_t retrace = *first;
  // `out` already holds the earlier chunks' events; this marks where this chunk's begin.
  const std::size_t start = out.size();
  while (!r.done()) {
    const auto op = r.byte();
    Event e{};
    e.retrace = retrace;
    bool ok = true;
    switch (*op) {
      case kNextRetraces: {
        const auto n = r.varint();
        // `retrace` never passes *to, so the difference cannot wrap. In a chunk of 60 to 119 with
        // `retrace` at 100, a step of 19 is accepted and one of 20 is not.
        ok = n && *n > 0 && *n <= *to - retrace;
        if (ok) retrace += *n;
        break;
      }
      case kClock: {
        const auto d = r.varint();
        // The clock must move on, and by no more than 64 bits can hold.
        ok = d && *d > 0 && *d <= std::numeric_limits<uint64_t>::max() - clock;
        if (ok) clock += *d;
        e.kind = Event::Kind::Clock;
        e.clock_us = clock;
        break;
      }
      case kKeyDown:
      case kKeyUp: {
        const auto b = r.byte();
        ok = b.has_value();
        e.kind = Event::Kind::Key;
        if (ok) {
          e.code = static_cast<uint8_t>(*b & 0x7F);
          e.extended = *b & kFlagBit;
          e.down = *op == kKeyDown;
        }
        break;
      }
      case kMove: {
        const auto x = r.varint();
        const auto y = r.varint();
        // Checked at 64 bits first, so that the casts to int below keep the value.
        ok = x && y && unzigzag(*x) >= INT32_MIN && unzigzag(*x) <= INT32_MAX && unzigzag(*y) >= INT32_MIN &&
             unzigzag(*y) <= INT32_MAX;
        e.kind = Event::Kind::Move;
        if (ok) {
          e.x = static_cast<int>(unzigzag(*x));
          e.y = static_cast<int>(unzigzag(*y));
        }
        break;
      }
      case kButton: {
        const auto b = r.byte();
        ok = b && (*b & 0x7F) <= 2;
        e.kind = Event::Kind::Button;
        if (ok) {
          e.code = static_cast<uint8_t>(*b & 0x7F);
          e.down = *b & kFlagBit;
        }
        break;
      }
      // An unknown operation has no known length, so nothing after it could be read either.
      default: ok = false;
    }
    if (!ok) {
      // A chunk counts whole or not at all. `clock` is not put back, so the caller must not read
      // on with it.
      out.resize(start);
      return false;
    }
    if (*op != kNextRetraces) out.push_back(e);
  }
  last = *to;
  return true;
}

}  // namespace

// The sum is inverted on the way in and out, so calls can be chained: crc32(b, crc32(a)) is the
// sum of a followed by b, and a start of 0 begins a new one.
uint32_t crc32(std::span<const uint8_t> bytes, uint32_t crc) {
  static const std::array<uint32_t, 256> table = make_crc_table();
  crc = ~crc;
  for (const uint8_t b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

std::string encode_header(const Header& h, std::size_t saved_files) {
  std::string s(kFirstLine);
  s += "\nprogram " + h.program;
  s += std::string("\nbuild ") + (h.build == pc::Adapter::Cga ? "CGA" : "EGA");
  s += "\nfloppies " + std::to_string(h.floppies);
  s += std::string("\nmouse ") + (h.mouse ? "yes" : "no");
  s += "\nclock " + std::to_string(h.ticks_at_start);
  for (const DataFile& f : h.data) s += "\ndata " + f.name + " " + std::to_string(f.size) + " " + hex(f.crc);
  s += "\nsaves " + std::to_string(saved_files) + "\n";
  // Summed while `s` ends with the line break after "saves", before the crc line itself is added.
  s += "crc " + hex(crc32(std::span(reinterpret_cast<const uint8_t*>(s.data()), s.size()))) + "\n";
  return s;
}

std::vector<uint8_t> encode_saved_file(const SavedFile& file) {
  std::vector<uint8_t> payload;
  payload.push_back(static_cast<uint8_t>(file.drive));
  // The length has one byte, so a name must be shorter than 256. The contents need no length: they
  // are the rest of the payload.
  payload.push_back(static_cast<uint8_t>(file.name.size()));
  payload.insert(payload.end(), file.name.begin(), file.name.end());
  payload.insert(payload.end(), file.bytes.begin(), file.bytes.end());
  return frame(kSavedFileRecord, payload);
}

std::vector<uint8_t> encode_chunk(uint64_t first, uint64_t last, std::span<const Event> events, uint64_t clock_us) {
  std::vector<uint8_t> p;
  put_varint(p, first);
  put_varint(p, last);
  uint64_t retrace = first;
  for (const Event& e : events) {
    // Written only when the retrace changes: in a chunk from 60, events at 60, 60 and 63 give one
    // step, of 3, before the last.
    if (e.retrace > retrace) {
      p.push_back(kNextRetraces);
      put_varint(p, e.retrace - retrace);
      retrace = e.retrace;
    }
    switch (e.kind) {
      case Event::Kind::Clock:
        p.push_back(kClock);
        // An unsigned difference, so each clock event must be later than the one before;
        // parse_chunk refuses a step of 0. The caller's own clock is not moved on, as `clock_us`
        // is a copy.
        put_varint(p, e.clock_us - clock_us);
        clock_us = e.clock_us;
        break;
      case Event::Kind::Key:
        // Down or up is in the operation because the key's flag bit is taken by `extended`; a
        // button's flag bit holds `down`.
        p.push_back(e.down ? kKeyDown : kKeyUp);
        p.push_back(static_cast<uint8_t>((e.code & 0x7F) | (e.extended ? kFlagBit : 0)));
        break;
      case Event::Kind::Move:
        p.push_back(kMove);
        put_varint(p, zigzag(e.x));
        put_varint(p, zigzag(e.y));
        break;
      case Event::Kind::Button:
        p.push_back(kButton);
        p.push_back(static_cast<uint8_t>((e.code & 0x7F) | (e.down ? kFlagBit : 0)));
        break;
    }
  }
  return frame(kChunkRecord, p);
}

std::vector<uint8_t> encode_end(const End& end) {
  std::vector<uint8_t> p;
  put_varint(p, end.last_retrace);
  p.push_back(end.by_host ? 1 : 0);
  put_varint(p, zigzag(end.status));
  return frame(kEndRecord, p);
}

std::optional<Recording> parse_recording(std::span<const uint8_t> bytes, std::string& error) {
  Recording rec;
  // Bounds the search for the crc line, so that a large file without one is not scanned to its
  // end.
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), std::min(bytes.size(), kLongestHeader));
  const std::size_t crc_line = text.find("\ncrc ");
  const std::size_t header_end = crc_line == std::string_view::npos ? std::string_view::npos : text.find('\n', crc_line + 1);
  std::size_t saves = 0;
  if (!parse_header(header_end == std::string_view::npos ? text : text.substr(0, header_end + 1), rec.header, saves,
                    error)) {
    return std::nullopt;
  }
  // parse_header succeeds only at a whole crc line, so header_end is a real position here.
  Reader r(bytes.subspan(header_end + 1));
  for (std::size_t i = 0; i < saves; ++i) {
    bool cut = false;
    const auto record = next_record(r, cut);
    auto file = record && record->type == kSavedFileRecord ? parse_saved_file(record->payload) : std::nullopt;
    if (!file) {
      error = cut ? "it is cut short in its saved games" : "its saved games are damaged";
      return std::nullopt;
    }
    rec.saves.push_back(std::move(*file));
  }
  uint64_t clock = 0;
  while (true) {
    // Retraces count from 0: after a chunk that ends at 59, the next must start at 60.
    const uint64_t first = rec.covered_to ? *rec.covered_to + 1 : 0;
    const std::string where = rec.covered_to ? "after retrace " + std::to_string(*rec.covered_to) : "at its start";
    bool cut = false;
    const auto record = next_record(r, cut);
    // Unlike a bad saved file, a bad record here keeps all that was read before it.
    if (!record) {
      rec.problem = cut ? "the recording is cut short " + where : "the recording is damaged " + where;
      break;
    }
    uint64_t last = 0;
    if (record->type == kChunkRecord && parse_chunk(record->payload, first, last, clock, rec.events)) {
      rec.covered_to = last;
      continue;
    }
    if (record->type == kEndRecord) {
      Reader p(record->payload);
      const auto at = p.varint();
      const auto how = p.byte();
      const auto status = p.varint();
      // The end mark must agree with the chunks: at least one came before it, and it names the
      // last retrace they cover. One that fails any test is reported as damage.
      if (at && how && *how <= 1 && status && p.done() && rec.covered_to && *at == *rec.covered_to &&
          unzigzag(*status) >= INT32_MIN && unzigzag(*status) <= INT32_MAX) {
        rec.end = End{*at, *how == 1, static_cast<int>(unzigzag(*status))};
        break;
      }
    }
    rec.problem = "the recording is damaged " + where;
    break;
  }
  return rec;
}

}  // namespace host::record
