/*
 * Turns a session into bytes and back. A recording is a text header closed by a CRC line, then
 * binary records framed as type, length, payload and CRC: saved files, chunks of events and an end
 * mark. The encode functions build these pieces; read_start takes in the header and saved files
 * and gives the offset where the chunks begin, and ChunkReader goes on from there a record at a
 * time. It decodes a whole chunk once as a check before handing out its events. encode_chunk and
 * decode share the chunk operations, so a change to one needs the same in the other.
 */
#include "host/record/session_file.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <limits>

namespace host::record {

namespace {

constexpr uint8_t kSavedFileRecord = 'F';
constexpr uint8_t kChunkRecord = 'C';
constexpr uint8_t kEndRecord = 'E';
// Bounds on what a file may claim, so that a damaged one cannot ask for the memory.
constexpr std::size_t kLongestHeader = 64 * 1024;
constexpr uint32_t kLargestRecord = 64u * 1024 * 1024;

// Chunk operations.
enum Op : uint8_t { kNextRetraces = 0, kClock = 1, kKeyDown = 2, kKeyUp = 3, kMove = 4, kButton = 5 };
// Shares a byte with a code of at most 7 bits: code 0x1C with the flag is 0x9C.
constexpr uint8_t kFlagBit = 0x80;  // extended key, button down

// Each entry is a byte value run through eight shift steps, one per bit, so that crc32 can take a
// byte at a time. The constant is the CRC-32 polynomial with its bits reversed, which goes with
// shifting right.
std::array<uint32_t, 256> make_crc_table() {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

// Seven bits a byte, lowest first, with the top bit set while more follow. 300 becomes 0xAC 0x02:
// its low seven bits 0x2C with the mark, then 300 >> 7 = 2.
void put_varint(std::vector<uint8_t>& out, uint64_t v) {
  while (v >= 0x80) {
    out.push_back(static_cast<uint8_t>(v | 0x80));
    v >>= 7;
  }
  out.push_back(static_cast<uint8_t>(v));
}

// Folds the sign into the lowest bit so that small negative numbers stay short as varints: 0, -1,
// 1, -2 become 0, 1, 2, 3. Shifting v right by 63 gives all ones for a negative number, which
// flips the other bits.
uint64_t zigzag(int64_t v) { return (static_cast<uint64_t>(v) << 1) ^ static_cast<uint64_t>(v >> 63); }
// The low bit, negated, is either 0 or all ones: 3 gives 1 ^ -1 = -2.
int64_t unzigzag(uint64_t v) { return static_cast<int64_t>(v >> 1) ^ -static_cast<int64_t>(v & 1); }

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
  // The CRC is worked out before put_u32 appends, so it covers type, length and payload but not
  // itself.
  put_u32(out, crc32(out));
  return out;
}

// Reads a payload from its start; every read is checked against its end.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  bool done() const { return at_ == bytes_.size(); }
  std::size_t position() const { return at_; }
  std::optional<uint8_t> byte() {
    if (at_ >= bytes_.size()) return std::nullopt;
    return bytes_[at_++];
  }
  // Undoes put_varint. Fails when the bytes run out, or when a tenth byte still says that more
  // follow, as 64 bits need at most ten.
  std::optional<uint64_t> varint() {
    uint64_t v = 0;
    for (int shift = 0; shift < 64; shift += 7) {
      const auto b = byte();
      if (!b) return std::nullopt;
      v |= static_cast<uint64_t>(*b & 0x7F) << shift;
      if (!(*b & 0x80)) return v;
    }
    return std::nullopt;
  }
  std::optional<std::span<const uint8_t>> take(std::size_t n) {
    // at_ never passes the end, so this subtraction cannot wrap, as at_ + n could with a large n.
    if (bytes_.size() - at_ < n) return std::nullopt;
    const auto part = bytes_.subspan(at_, n);
    at_ += n;
    return part;
  }

 private:
  std::span<const uint8_t> bytes_;
  std::size_t at_ = 0;
};

uint32_t get_u32(std::span<const uint8_t> b) {
  return static_cast<uint32_t>(b[0]) | static_cast<uint32_t>(b[1]) << 8 | static_cast<uint32_t>(b[2]) << 16 |
         static_cast<uint32_t>(b[3]) << 24;
}

std::string hex(uint32_t v) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string s(8, '0');
  for (int i = 7; i >= 0; --i, v >>= 4) s[static_cast<std::size_t>(i)] = kDigits[v & 15];
  return s;
}

// A word in the header must survive splitting at spaces and newlines, so it holds printable ASCII
// only, without spaces, 1 to 64 characters.
bool plain_word(std::string_view w) {
  if (w.empty() || w.size() > 64) return false;
  for (const char c : w) {
    if (c <= ' ' || c > '~') return false;
  }
  return true;
}

template <typename T>
bool number(std::string_view text, T& out, int base = 10) {
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out, base);
  return ec == std::errc{} && end == text.data() + text.size();
}

// Each single space splits, so two in a row give an empty word between them and raise the count
// that parse_header tests. A trailing space adds no word.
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
  // The 5 skips the newline and the four characters before the digits; at + 1 takes in the newline
  // that closes the line above, as encode_header does.
  return number(text.substr(at + 5, end - at - 5), crc, 16) &&
         crc == crc32(std::span(reinterpret_cast<const uint8_t*>(text.data()), at + 1));
}

// The header's lines, up to "crc"; false with `error` when it is not one.
bool parse_header(std::string_view text, Header& h, std::size_t& saves, std::string& error) {
  std::size_t at = 0;
  bool first = true;
  bool seen_saves = false;
  // Each required line sets its own bit, 1 + 2 + 4 + 8 + 16 = 31 in all. When one of them is
  // repeated, the last value stands.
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
      // at is already past this line's newline, so taking off the line and its newline leaves the
      // bytes before the crc line.
      const auto covered = std::span(reinterpret_cast<const uint8_t*>(text.data()), at - line.size() - 1);
      if (!number(w[1], crc, 16) || crc != crc32(covered)) {
        error = "its header is damaged";
        return false;
      }
      if (seen != 31 || !seen_saves) {
        error = "its header lacks lines";
        return false;
      }
      return true;
    } else if (key == "program" && w.size() == 2 && plain_word(w[1])) {
      h.program = w[1];
      seen |= 1;
    } else if (key == "build" && w.size() == 2) {
      // A build this program was not made for is a line it does not read.
      const auto build = pc::adapter_named(w[1]);
      ok = build.has_value();
      if (build) h.build = *build;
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

std::optional<SavedFile> parse_saved_file(std::span<const uint8_t> payload) {
  Reader r(payload);
  const auto drive = r.byte();
  const auto length = r.byte();
  if (!drive || !length || *drive > 1) return std::nullopt;
  const auto name = r.take(*length);
  if (!name) return std::nullopt;
  SavedFile f{*drive, std::string(name->begin(), name->end()), {}};
  if (!pc::is_plain_dos_name(f.name)) return std::nullopt;
  // Exactly 2 + length bytes were taken by now, so this asks for all that is left and cannot fail,
  // not even for an empty file.
  const auto bytes = r.take(payload.size() - 2 - *length);
  f.bytes.assign(bytes->begin(), bytes->end());
  return f;
}

std::string upper_case(std::string name) {
  for (char& c : name) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return name;
}

// Two saved files the game's DOS, which upper-cases names, takes for one; empty when
// `file` is none of those before it.
std::string same_file(std::span<const SavedFile> before, const SavedFile& file) {
  const std::string drive = file.drive == 0 ? "A:" : "B:";
  for (const SavedFile& earlier : before) {
    // The same name on the other drive is another file. SAVE.DAT and save.dat on one drive clash,
    // with a message that shows both spellings.
    if (earlier.drive != file.drive || upper_case(earlier.name) != upper_case(file.name)) continue;
    if (earlier.name == file.name) return "its saved games hold " + file.name + " on drive " + drive + " twice";
    return "its saved games hold both " + earlier.name + " and " + file.name + " on drive " + drive +
           ", one file to the game";
  }
  return {};
}

// Bytes in memory that the caller keeps.
class SpanSource : public Source {
 public:
  explicit SpanSource(std::span<const uint8_t> bytes) : bytes_(bytes) {}
  uint64_t size() const override { return bytes_.size(); }
  bool read(uint64_t offset, std::span<uint8_t> out) override {
    if (offset > bytes_.size() || bytes_.size() - offset < out.size()) return false;
    std::copy_n(bytes_.begin() + static_cast<std::ptrdiff_t>(offset), out.size(), out.begin());
    return true;
  }

 private:
  std::span<const uint8_t> bytes_;
};

// The bytes of a record at `at`: its type, length, payload and CRC. Whole with the type
// and payload when its CRC matches; Cut when the bytes end inside it.
enum class Framed { Whole, Cut, Damaged, Unreadable };
// Moves at past the record only once payload and CRC are read, so Cut and Unreadable leave it at
// the record's start, while a CRC mismatch has passed it. type is set for Whole only, and payload
// is a buffer the caller can hand in again for the next record.
Framed read_framed(Source& source, uint64_t& at, uint32_t largest, uint8_t& type, std::vector<uint8_t>& payload) {
  const uint64_t left = source.size() - std::min(at, source.size());
  std::array<uint8_t, 5> head{};
  if (left < head.size()) return Framed::Cut;
  if (!source.read(at, head)) return Framed::Unreadable;
  const uint32_t length = get_u32(std::span(head).subspan(1));
  // The length comes before its CRC can be checked, so a damaged one, say 0xFFFFFFFF, must be
  // turned away before memory is reserved for it.
  if (length > largest) return Framed::Damaged;
  if (left - head.size() < uint64_t{length} + 4) return Framed::Cut;
  if (payload.capacity() < length) {
    // Exactly as large, the old one gone first: not twice a record's size, as growing would.
    payload = {};
    payload.reserve(length);
  }
  payload.resize(length);
  std::array<uint8_t, 4> crc{};
  if (!source.read(at + head.size(), payload) || !source.read(at + head.size() + length, crc)) {
    return Framed::Unreadable;
  }
  at += head.size() + length + crc.size();
  // The head's CRC is the seed for the payload's, which gives the same value as frame's one pass
  // over both.
  if (crc32(payload, crc32(head)) != get_u32(crc)) return Framed::Damaged;
  type = head[0];
  return Framed::Whole;
}

// A saved file's record holds its drive, its name's length and name, and its bytes.
constexpr uint32_t kLargestSavedFileRecord = 2 + 255 + kLargestSavedFile;

}  // namespace

bool MemorySource::read(uint64_t offset, std::span<uint8_t> out) { return SpanSource(bytes_).read(offset, out); }

std::unique_ptr<FileSource> FileSource::open(const std::filesystem::path& path, std::string& error) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    error = "cannot read the recording " + path.string() + ": not a file";
    return nullptr;
  }
  const auto size = std::filesystem::file_size(path, ec);
  std::ifstream in(path, std::ios::binary);
  if (ec || !in) {
    error = "cannot read the recording " + path.string();
    return nullptr;
  }
  return std::unique_ptr<FileSource>(new FileSource(std::move(in), size));
}

bool FileSource::read(uint64_t offset, std::span<uint8_t> out) {
  if (offset > size_ || size_ - offset < out.size()) return false;
  // A failed read leaves flags set that would make the later seekg and read fail too.
  in_.clear();
  in_.seekg(static_cast<std::streamoff>(offset));
  in_.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(out.size()));
  return in_.good() || (in_.eof() && static_cast<std::size_t>(in_.gcount()) == out.size());
}

std::optional<Start> read_start(Source& source, std::string& error) {
  Start start;
  std::string text(static_cast<std::size_t>(std::min<uint64_t>(source.size(), kLongestHeader)), '\0');
  if (!source.read(0, std::span(reinterpret_cast<uint8_t*>(text.data()), text.size()))) {
    error = "it cannot be read";
    return std::nullopt;
  }
  // The bytes after the crc line are binary records, so the text is cut there. Without such a line
  // the whole of it goes to parse_header, which then says what is wrong.
  const std::size_t crc_line = text.find("\ncrc ");
  const std::size_t header_end = crc_line == std::string::npos ? std::string::npos : text.find('\n', crc_line + 1);
  std::size_t saves = 0;
  const std::string_view header = header_end == std::string::npos ? std::string_view(text)
                                                                   : std::string_view(text).substr(0, header_end + 1);
  if (!parse_header(header, start.header, saves, error)) return std::nullopt;
  // parse_header succeeds only at a crc line closed by a newline, so header_end was found when
  // this is reached.
  uint64_t at = header_end + 1;
  std::size_t total = 0;
  std::vector<uint8_t> payload;
  for (std::size_t i = 0; i < saves; ++i) {
    uint8_t type = 0;
    const Framed read = read_framed(source, at, kLargestSavedFileRecord, type, payload);
    auto file = read == Framed::Whole && type == kSavedFileRecord ? parse_saved_file(payload) : std::nullopt;
    if (!file) {
      error = read == Framed::Cut          ? "it is cut short in its saved games"
              : read == Framed::Unreadable ? "its saved games cannot be read"
                                           : "its saved games are damaged";
      return std::nullopt;
    }
    // The record limit alone is not enough: it allows for a 255-byte name, so a 10-byte name would
    // leave room for 245 bytes too many.
    if (file->bytes.size() > kLargestSavedFile || (total += file->bytes.size()) > kLargestSavedGames) {
      error = "its saved games hold more than a recording does";
      return std::nullopt;
    }
    if (const std::string twice = same_file(start.saves, *file); !twice.empty()) {
      error = twice;
      return std::nullopt;
    }
    start.saves.push_back(std::move(*file));
  }
  start.chunks_at = at;
  return start;
}

ChunkReader::Read ChunkReader::read_record(uint8_t& type) {
  switch (read_framed(*source_, at_, kLargestRecord, type, payload_)) {
    case Framed::Whole: return Read::Whole;
    case Framed::Cut: return Read::Cut;
    case Framed::Damaged: return Read::Damaged;
    case Framed::Unreadable: return Read::Unreadable;
  }
  return Read::Damaged;
}

ChunkReader::Next ChunkReader::stop(std::string problem) {
  stopped_ = true;
  in_chunk_ = false;
  coverage_.problem = std::move(problem);
  payload_ = {};
  return Next::Stop;
}

// Moves on to the next record, dropping whatever events of the current chunk were not taken, since
// read_record overwrites payload_. Once the end mark or a problem is met, later calls repeat that
// answer without reading.
ChunkReader::Next ChunkReader::next() {
  if (stopped_) return coverage_.end ? Next::End : Next::Stop;
  in_chunk_ = false;
  const auto& covered = coverage_.covered_to;
  const std::string where = covered ? "after retrace " + std::to_string(*covered) : "at its start";
  uint8_t type = 0;
  switch (read_record(type)) {
    case Read::Whole: break;
    case Read::Cut: return stop("the recording is cut short " + where);
    case Read::Damaged: return stop("the recording is damaged " + where);
    case Read::Unreadable: return stop("the recording cannot be read " + where);
  }
  Reader r(payload_);
  if (type == kChunkRecord) {
    // It follows on from the chunk before, covers no more retraces than a chunk does,
    // and every event of it makes sense.
    const auto first = r.varint();
    const auto last = r.varint();
    // The first chunk must start at retrace 0. After one covering 0 to 69, the next must start at
    // 70.
    const uint64_t expected = covered ? *covered + 1 : 0;
    if (first && last && *first == expected && *last >= *first && *last - *first < kChunkRetraces) {
      const Cursor start{r.position(), *first, *last, clock_};
      Cursor check = start;
      Event e;
      Got got;
      while ((got = decode(check, e)) == Got::Event) {
      }
      if (got == Got::Done) {
        cursor_ = start;
        in_chunk_ = true;
        // Clock steps are stored as differences, so the next chunk starts from where this one's
        // steps left the clock.
        clock_ = check.clock;
        coverage_.covered_to = *last;
        return Next::Chunk;
      }
    }
  } else if (type == kEndRecord) {
    const auto at = r.varint();
    const auto how = r.byte();
    const auto status = r.varint();
    // The end mark must name the last covered retrace, so it can only follow a good chunk; nothing
    // after it is read.
    if (at && how && *how <= 1 && status && r.done() && covered && *at == *covered &&
        unzigzag(*status) >= INT32_MIN && unzigzag(*status) <= INT32_MAX) {
      coverage_.end = End{*at, *how == 1, static_cast<int>(unzigzag(*status))};
      stopped_ = true;
      payload_ = {};
      return Next::End;
    }
  }
  return stop("the recording is damaged " + where);
}

std::optional<Event> ChunkReader::next_event() {
  if (!in_chunk_) return std::nullopt;
  Event e;
  if (decode(cursor_, e) == Got::Event) return e;
  in_chunk_ = false;  // checked whole when it was read: Done
  return std::nullopt;
}

// The next event from `c`, which it moves on past it.
ChunkReader::Got ChunkReader::decode(Cursor& c, Event& e) const {
  // Starts at c.at, so r's positions count from there and are added to c.at on the way out. On
  // Bad, c.at stays put though c.retrace may have moved; next then drops that cursor.
  Reader r(std::span<const uint8_t>(payload_).subspan(c.at));
  while (!r.done()) {
    const auto op = r.byte();
    e = Event{};
    e.retrace = c.retrace;
    bool ok = true;
    switch (*op) {
      case kNextRetraces: {
        const auto n = r.varint();
        // A skip of 0 is refused, and so is one past the chunk's last retrace: from 65 in a chunk
        // ending at 69, at most 4.
        ok = n && *n > 0 && *n <= c.last - c.retrace;
        if (ok) c.retrace += *n;
        break;
      }
      case kClock: {
        const auto d = r.varint();
        // Compared with the room left below the 64-bit limit, since the sum itself would wrap
        // unnoticed. A step of 0 is refused.
        ok = d && *d > 0 && *d <= std::numeric_limits<uint64_t>::max() - c.clock;
        if (ok) c.clock += *d;
        e.kind = Event::Kind::Clock;
        e.clock_us = c.clock;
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
      default: ok = false;
    }
    if (!ok) return Got::Bad;
    if (*op != kNextRetraces) {
      c.at += r.position();
      return Got::Event;
    }
  }
  // Reached also when the chunk ends in a skip or holds no events.
  c.at += r.position();
  return Got::Done;
}

// Flipping on entry undoes the flip on return, so a result passed back in as crc carries on:
// crc32(b, crc32(a)) equals the CRC of a followed by b. The table is built on first use.
uint32_t crc32(std::span<const uint8_t> bytes, uint32_t crc) {
  static const std::array<uint32_t, 256> table = make_crc_table();
  crc = ~crc;
  for (const uint8_t b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

// saved_files must be the number of saved-file records that follow, as read_start reads exactly
// that many. The program and data names must pass plain_word, or parse_header will refuse the
// header.
std::string encode_header(const Header& h, std::size_t saved_files) {
  std::string s(kFirstLine);
  s += "\nprogram " + h.program;
  s += "\nbuild " + std::string(pc::describe(h.build).name);
  s += "\nfloppies " + std::to_string(h.floppies);
  s += std::string("\nmouse ") + (h.mouse ? "yes" : "no");
  s += "\nclock " + std::to_string(h.ticks_at_start);
  for (const DataFile& f : h.data) s += "\ndata " + f.name + " " + std::to_string(f.size) + " " + hex(f.crc);
  s += "\nsaves " + std::to_string(saved_files) + "\n";
  s += "crc " + hex(crc32(std::span(reinterpret_cast<const uint8_t*>(s.data()), s.size()))) + "\n";
  return s;
}

std::vector<uint8_t> encode_saved_file(const SavedFile& file) {
  std::vector<uint8_t> payload;
  payload.push_back(static_cast<uint8_t>(file.drive));
  // One byte holds the length, so a name may have at most 255 bytes.
  payload.push_back(static_cast<uint8_t>(file.name.size()));
  payload.insert(payload.end(), file.name.begin(), file.name.end());
  payload.insert(payload.end(), file.bytes.begin(), file.bytes.end());
  return frame(kSavedFileRecord, payload);
}

// clock_us is the clock before the chunk, and events must be in retrace order. From retrace 120
// and clock 1000000, a clock event of 1014286 at retrace 125 becomes a skip of 5, then a clock
// step of 14286. Retraces after the last event take no bytes, as last covers them.
std::vector<uint8_t> encode_chunk(uint64_t first, uint64_t last, std::span<const Event> events, uint64_t clock_us) {
  std::vector<uint8_t> p;
  put_varint(p, first);
  put_varint(p, last);
  uint64_t retrace = first;
  for (const Event& e : events) {
    if (e.retrace > retrace) {
      p.push_back(kNextRetraces);
      put_varint(p, e.retrace - retrace);
      retrace = e.retrace;
    }
    switch (e.kind) {
      case Event::Kind::Clock:
        p.push_back(kClock);
        put_varint(p, e.clock_us - clock_us);
        clock_us = e.clock_us;
        break;
      case Event::Kind::Key:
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
  // Zigzag keeps a negative status short: -1 is the one byte 0x01.
  put_varint(p, zigzag(end.status));
  return frame(kEndRecord, p);
}

// Holds every event in memory at once. A header or saved file that cannot be taken in gives
// nullopt; a damaged or cut chunk only ends the events there and is told in rec.problem.
std::optional<Recording> parse_recording(std::span<const uint8_t> bytes, std::string& error) {
  SpanSource source(bytes);
  auto start = read_start(source, error);
  if (!start) return std::nullopt;
  Recording rec;
  rec.header = std::move(start->header);
  rec.saves = std::move(start->saves);
  ChunkReader chunks(source, start->chunks_at);
  while (chunks.next() == ChunkReader::Next::Chunk) {
    while (const auto e = chunks.next_event()) rec.events.push_back(*e);
  }
  rec.covered_to = chunks.coverage().covered_to;
  rec.end = chunks.coverage().end;
  rec.problem = chunks.coverage().problem;
  return rec;
}

}  // namespace host::record
