// The recording's file: what is written reads back the same, and a file cut short or
// damaged anywhere is read up to its first record that is not whole, never further.

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "host/record/session_file.h"
#include "pc/adapter_description.h"
#include "support/record_print.h"

namespace {

using host::record::DataFile;
using host::record::End;
using host::record::Event;
using host::record::Header;
using host::record::Recording;
using host::record::SavedFile;
using Kind = Event::Kind;

// Builds recordings in memory, cuts, flips or forges their bytes, and checks what parse_recording
// makes of them. make_sample lays out a header, saved files, chunks and an end mark and notes
// their byte offsets, from which the cut and damage tests work out the result to expect at each
// position. with_header_lines and framed put chosen contents under a matching CRC, so that a
// refusal comes from the contents and not from the checksum. Trouble in the header or the saved
// files gives no recording and an error; trouble from the first chunk on still gives a recording,
// with the whole chunks before it and a problem text. Chunks must be encoded in order, since each
// takes the clock the ones before it left.
Event clock(uint64_t retrace, uint64_t us) { return {.retrace = retrace, .kind = Kind::Clock, .clock_us = us}; }
Event key(uint64_t retrace, uint8_t code, bool extended, bool down) {
  return {.retrace = retrace, .kind = Kind::Key, .code = code, .extended = extended, .down = down};
}
Event move(uint64_t retrace, int x, int y) { return {.retrace = retrace, .kind = Kind::Move, .x = x, .y = y}; }
Event button(uint64_t retrace, uint8_t index, bool down) {
  return {.retrace = retrace, .kind = Kind::Button, .code = index, .down = down};
}

void append(std::vector<uint8_t>& out, const std::vector<uint8_t>& bytes) {
  out.insert(out.end(), bytes.begin(), bytes.end());
}
// The header is encoded as text while the records are bytes, so building a file needs both
// overloads.
void append(std::vector<uint8_t>& out, const std::string& text) { out.insert(out.end(), text.begin(), text.end()); }

// The values sit at the edges of the format: a CRC of 0 must keep its eight digits in the text,
// and a data file of no bytes is still a file with a line of its own. Tests that check the
// header's text repeat these values, so a change here has to be made there too.
Header sample_header() {
  Header h;
  h.program = "soccer-cga";
  h.build = pc::Adapter::Cga;
  h.floppies = 1;
  h.mouse = false;
  h.ticks_at_start = 1234567;
  h.data = {{"FONT.CGA", 848, 0xe42f2124}, {"SOCCER.DAT", 26670, 0}, {"EMPTY.DAT", 0, 0xffffffff}};
  return h;
}

// Compares field by field so that a failure names the field that differs. A field added to Header
// is not compared until it gets a line here.
void expect_same_header(const Header& read, const Header& written) {
  EXPECT_EQ(read.program, written.program);
  EXPECT_EQ(read.build, written.build);
  EXPECT_EQ(read.floppies, written.floppies);
  EXPECT_EQ(read.mouse, written.mouse);
  EXPECT_EQ(read.ticks_at_start, written.ticks_at_start);
  EXPECT_EQ(read.data, written.data);
}

// A small whole recording and where each of its parts ends in the file.
struct Sample {
  // The offsets below index into these bytes and are each one past the end of their part, so a
  // part is whole in a file of n bytes when its end is at most n.
  std::vector<uint8_t> bytes;
  std::size_t header_end = 0;  // the header's text
  std::size_t saves_end = 0;   // the saved-file records
  struct Chunk {
    std::size_t start, end;  // bytes
    uint64_t last;           // retrace
    std::size_t events;      // the events of it and all before it
  };
  std::vector<Chunk> chunks;
  std::size_t end_start = 0;
  std::vector<Event> events;
  std::vector<SavedFile> saves;
  // The retrace must be the last chunk's last, 121, or the reader refuses the mark. The negative
  // status checks that the sign survives the file.
  End end{121, false, -3};
};

// Appends each part in the order the file needs and notes the size reached after it. Of the two
// saved files one has contents and one has none, and they are on different drives.
Sample make_sample() {
  Sample s;
  std::vector<uint8_t> game(300);
  for (std::size_t i = 0; i < game.size(); ++i) game[i] = static_cast<uint8_t>(i * 7);
  s.saves = {{0, "GAME.DAT", game}, {1, "GAME0001.DAT", {}}};
  append(s.bytes, host::record::encode_header(sample_header(), s.saves.size()));
  s.header_end = s.bytes.size();
  for (const SavedFile& f : s.saves) append(s.bytes, host::record::encode_saved_file(f));
  s.saves_end = s.bytes.size();
  // Every kind of event, several to a retrace, retraces without any, and a chunk of
  // none at all between two whose clocks differ by much.
  const std::vector<std::vector<Event>> chunks = {
      {clock(0, 16667), key(1, 0x1C, false, true), key(1, 0x48, true, true), move(3, -5, 7), move(3, 400, -3000),
       button(3, 0, true), button(3, 1, true), button(3, 2, true), button(59, 2, false), key(59, 0x48, true, false),
       clock(59, 1'000'000)},
      {},
      {clock(120, 5'000'000'000ULL), move(121, INT_MIN, INT_MAX), key(121, 0x7F, true, true), button(121, 0, false)},
  };
  // Both bounds are inclusive. Each range begins right after the one before and spans at most 60
  // retraces (0 to 59 is 60), as the reader demands; the last may be shorter.
  const uint64_t ranges[][2] = {{0, 59}, {60, 119}, {120, 121}};
  // The clock in force when a chunk begins. The encoder is given it because a chunk's clocks are
  // written relative to the one before: the first chunk leaves 1'000'000, the empty one does not
  // change it, and the third is encoded from there to 5'000'000'000. A wrong value here would make
  // the third chunk's clock read back wrong.
  uint64_t carried = 0;
  for (std::size_t c = 0; c < chunks.size(); ++c) {
    const std::size_t start = s.bytes.size();
    append(s.bytes, host::record::encode_chunk(ranges[c][0], ranges[c][1], chunks[c], carried));
    for (const Event& e : chunks[c]) {
      s.events.push_back(e);
      if (e.kind == Kind::Clock) carried = e.clock_us;
    }
    // The event count is cumulative, so it says how many events a reader holds after this chunk:
    // 11, then 11 again for the empty chunk, then 15.
    s.chunks.push_back({start, s.bytes.size(), ranges[c][1], s.events.size()});
  }
  s.end_start = s.bytes.size();
  append(s.bytes, host::record::encode_end(s.end));
  return s;
}

std::optional<Recording> parse(std::span<const uint8_t> bytes, std::string& error) {
  return host::record::parse_recording(bytes, error);
}

// Pairs with Sample::Chunk::events: given the count of the last whole chunk it returns just what
// the reader should have kept. n must not exceed the sample's number of events.
std::vector<Event> first_events(const Sample& s, std::size_t n) {
  return {s.events.begin(), s.events.begin() + static_cast<std::ptrdiff_t>(n)};
}

TEST(SessionFile, AWholeRecordingReadsBackAsWritten) {
  const Sample s = make_sample();
  std::string error;
  const auto rec = parse(s.bytes, error);
  ASSERT_TRUE(rec) << error;
  expect_same_header(rec->header, sample_header());
  EXPECT_EQ(rec->saves, s.saves);
  EXPECT_EQ(rec->events, s.events);
  EXPECT_EQ(rec->covered_to, 121u);
  EXPECT_EQ(rec->end, s.end);
  EXPECT_EQ(rec->problem, "");
}

TEST(SessionFile, TheHeaderIsTextAndNamesWhatTheSessionWasMadeWith) {
  const std::string text = host::record::encode_header(sample_header(), 2);
  // rfind with position 0 tries a match at the start alone, so this asks whether the text begins
  // with the first line and its newline.
  EXPECT_EQ(text.rfind(std::string(host::record::kFirstLine) + "\n", 0), 0u) << text;
  // The newlines on both sides make each a match of a whole line: a longer number or a trailing
  // word would fail. SOCCER.DAT's CRC of 0 shows that the digits are padded to eight.
  for (const char* line : {"\nprogram soccer-cga\n", "\nbuild CGA\n", "\nfloppies 1\n", "\nmouse no\n",
                           "\nclock 1234567\n", "\ndata FONT.CGA 848 e42f2124\n", "\ndata SOCCER.DAT 26670 00000000\n",
                           "\nsaves 2\n"}) {
    EXPECT_NE(text.find(line), std::string::npos) << line << " in\n" << text;
  }
  // The other build and machine read back too.
  Header h = sample_header();
  h.program = "soccer-ega";
  h.build = pc::Adapter::Ega;
  h.floppies = 0;
  h.mouse = true;
  h.data.clear();
  std::vector<uint8_t> bytes;
  append(bytes, host::record::encode_header(h, 0));
  // The smallest whole session: one chunk for retrace 0 without events, and an end mark at 0. The
  // chunk cannot be left out, because an end mark with no chunk before it counts as damage.
  append(bytes, host::record::encode_chunk(0, 0, {}, 0));
  append(bytes, host::record::encode_end({0, true, 0}));
  std::string error;
  const auto rec = parse(bytes, error);
  ASSERT_TRUE(rec) << error;
  expect_same_header(rec->header, h);
  EXPECT_TRUE(rec->saves.empty());
  EXPECT_TRUE(rec->events.empty());
  EXPECT_EQ(rec->end, (End{0, true, 0}));
}

// Walks the adapter table itself, so a build added there is tested without a change here. Writing
// and reading are checked apart: the name in the text first, then the adapter it is read back as.
TEST(SessionFile, EveryBuildIsWrittenByItsNameAndReadBackAsItself) {
  for (const pc::AdapterDescription& d : pc::kAdapters) {
    Header h = sample_header();
    h.program = d.program;
    h.build = d.adapter;
    const std::string text = host::record::encode_header(h, 0);
    EXPECT_NE(text.find("\nbuild " + std::string(d.name) + "\n"), std::string::npos) << text;
    std::vector<uint8_t> bytes;
    append(bytes, text);
    append(bytes, host::record::encode_chunk(0, 0, {}, 0));
    append(bytes, host::record::encode_end({0, true, 0}));
    std::string error;
    const auto rec = parse(bytes, error);
    ASSERT_TRUE(rec) << d.name << ": " << error;
    EXPECT_EQ(rec->header.build, d.adapter) << d.name;
  }
}

TEST(SessionFile, AFileCutAnywhereReadsUpToItsLastWholeRecord) {
  const Sample s = make_sample();
  // Stops one byte short of the whole file, so the end mark is never complete here. The boundaries
  // belong to the later part: cut exactly at header_end the header is whole and the saved files
  // are missing, and cut exactly at saves_end there is a recording, cut short at its start.
  for (std::size_t n = 0; n < s.bytes.size(); ++n) {
    SCOPED_TRACE("cut to " + std::to_string(n) + " bytes");
    std::string error;
    const auto rec = parse(std::span(s.bytes).first(n), error);
    if (n < s.header_end) {
      EXPECT_FALSE(rec);
      EXPECT_EQ(error, "its header is cut short");
      continue;
    }
    if (n < s.saves_end) {
      EXPECT_FALSE(rec);
      EXPECT_EQ(error, "it is cut short in its saved games");
      continue;
    }
    ASSERT_TRUE(rec) << error;
    EXPECT_EQ(rec->saves, s.saves);
    EXPECT_FALSE(rec->end);
    // The chunks before the one it is cut in are whole.
    std::optional<uint64_t> covered;
    std::size_t events = 0;
    for (const auto& c : s.chunks) {
      // A chunk that ends exactly at the cut is whole. Cut at end_start, all three are, and the
      // file is still cut short after retrace 121 because the end mark is missing.
      if (c.end > n) break;
      covered = c.last;
      events = c.events;
    }
    EXPECT_EQ(rec->covered_to, covered);
    EXPECT_EQ(rec->events, first_events(s, events));
    EXPECT_EQ(rec->problem, covered ? "the recording is cut short after retrace " + std::to_string(*covered)
                                    : "the recording is cut short at its start");
  }
}

TEST(SessionFile, AByteDamagedAnywhereIsFoundAtItsRecord) {
  const Sample s = make_sample();
  for (std::size_t at = 0; at < s.bytes.size(); ++at) {
    // The lowest bit, the highest bit and all eight. None of the masks is zero, so the byte really
    // changes each time, and a CRC-32 catches any change confined to one byte.
    for (const int flip : {0x01, 0x80, 0xFF}) {
      SCOPED_TRACE("byte " + std::to_string(at) + " ^ " + std::to_string(flip));
      std::vector<uint8_t> bytes = s.bytes;
      bytes[at] = static_cast<uint8_t>(bytes[at] ^ flip);
      std::string error;
      const auto rec = parse(bytes, error);
      if (at < s.saves_end) {
        EXPECT_FALSE(rec);
        // At the index equal to the first line's size stands its newline, which counts as part of
        // that line: without it the file is not recognised at all. Later header bytes are reported
        // as a damaged header instead.
        if (at <= host::record::kFirstLine.size()) {
          EXPECT_EQ(error, "it is not a session recording of this program");
        } else if (at < s.header_end) {
          EXPECT_EQ(error, "its header is damaged");
        } else {
          // A flipped length can make a saved file seem cut short, while other flips make it
          // damaged. Both messages speak of the saved games, so that is as much as can be expected
          // of each byte.
          EXPECT_NE(error.find("saved games"), std::string::npos) << error;
        }
        continue;
      }
      ASSERT_TRUE(rec) << error;
      // Although the end mark's own bytes may be intact, reading stops at the first bad record and
      // never gets to it.
      EXPECT_FALSE(rec->end);
      // The record it is in, and the whole ones before it.
      std::size_t record_start = s.end_start;
      std::optional<uint64_t> covered;
      std::size_t events = 0;
      for (const auto& c : s.chunks) {
        if (c.end > at) {
          record_start = c.start;
          break;
        }
        covered = c.last;
        events = c.events;
      }
      EXPECT_EQ(rec->covered_to, covered);
      EXPECT_EQ(rec->events, first_events(s, events));
      const std::string where = covered ? "after retrace " + std::to_string(*covered) : "at its start";
      // A record's length made larger reaches past the end of the file, as a cut one
      // does: the two cannot be told apart.
      const bool in_length = at > record_start && at < record_start + 5;
      if (in_length && rec->problem == "the recording is cut short " + where) continue;
      EXPECT_EQ(rec->problem, "the recording is damaged " + where);
    }
  }
}

// A header of the given lines between the first line and the CRC, the CRC made right,
// so that only what the lines say can be wrong.
std::vector<uint8_t> with_header_lines(const std::string& first, const std::string& lines) {
  std::string text = first + "\n" + lines;
  text += "crc ";
  // The CRC covers the text from the first line to the end of the given lines. The four characters
  // of \"crc \" are already in the text and are left out by the - 4.
  const uint32_t crc = host::record::crc32(std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size() - 4));
  char hex[9];
  std::snprintf(hex, sizeof hex, "%08x", crc);
  text += std::string(hex) + "\n";
  std::vector<uint8_t> bytes(text.begin(), text.end());
  // A valid session follows the header, so that a refusal can come from nothing but the header.
  append(bytes, host::record::encode_chunk(0, 0, {}, 0));
  append(bytes, host::record::encode_end({0, true, 0}));
  return bytes;
}

TEST(SessionFile, AHeaderThatSaysWhatThisProgramDoesNotReadIsRefused) {
  const std::string first(host::record::kFirstLine);
  // The lines each case starts from, good as they stand. They must hold each case's text to
  // replace, so a change here means changing the cases too.
  const std::string good =
      "program soccer-ega\nbuild EGA\nfloppies 2\nmouse yes\nclock 0\ndata FONT.EGA 424 5c9dc91d\nsaves 0\n";
  {
    std::string error;
    const auto rec = parse(with_header_lines(first, good), error);
    ASSERT_TRUE(rec) << error;  // the table's lines, made right, are read
    EXPECT_EQ(rec->header.data, (std::vector<DataFile>{{"FONT.EGA", 424, 0x5c9dc91d}}));
  }
  const std::string unread = "its header has a line this program does not read: ";
  struct Case {
    std::string first, from, to, error;
  };
  // Each case changes one thing. 4294967296 is 2^32, one more than 32 bits hold; an empty line is
  // refused with nothing to quote after the prefix; names are matched with their case, and fields
  // are parted by a single space. No case leaves out the data line, because a header that lists no
  // data files is read.
  const Case cases[] = {
      {"GAFFER SESSION RECORDING 2", "", "", "it is not a session recording of this program"},
      {"GIF89a", "", "", "it is not a session recording of this program"},
      {first, "build EGA", "build VGA", unread + "build VGA"},
      {first, "build EGA", "build ega", unread + "build ega"},
      {first, "build EGA", "build EGA CGA", unread + "build EGA CGA"},
      {first, "build EGA", "build", unread + "build"},
      {first, "floppies 2", "floppies 3", unread + "floppies 3"},
      {first, "floppies 2", "floppies -1", unread + "floppies -1"},
      {first, "floppies 2", "floppies two", unread + "floppies two"},
      {first, "mouse yes", "mouse maybe", unread + "mouse maybe"},
      {first, "clock 0", "clock 4294967296", unread + "clock 4294967296"},
      {first, "clock 0", "clock 12x", unread + "clock 12x"},
      {first, "data FONT.EGA 424 5c9dc91d", "data FONT.EGA 424", unread + "data FONT.EGA 424"},
      {first, "data FONT.EGA 424 5c9dc91d", "data FONT.EGA 424 5c9dc91g", unread + "data FONT.EGA 424 5c9dc91g"},
      {first, "data FONT.EGA 424 5c9dc91d", "data FONT.EGA -424 5c9dc91d", unread + "data FONT.EGA -424 5c9dc91d"},
      {first, "saves 0", "saves 65", unread + "saves 65"},
      {first, "program soccer-ega", "program  soccer-ega", unread + "program  soccer-ega"},
      {first, "program soccer-ega", "program soccer ega", unread + "program soccer ega"},
      {first, "mouse yes", "colour yes", unread + "colour yes"},
      {first, "mouse yes\n", "mouse yes\n\n", unread},
      {first, "program soccer-ega\n", "", "its header lacks lines"},
      {first, "build EGA\n", "", "its header lacks lines"},
      {first, "floppies 2\n", "", "its header lacks lines"},
      {first, "mouse yes\n", "", "its header lacks lines"},
      {first, "clock 0\n", "", "its header lacks lines"},
      {first, "saves 0\n", "", "its header lacks lines"},
  };
  for (const Case& c : cases) {
    std::string lines = good;
    // Replaces the first match. Cases that differ in the first line alone have an empty text to
    // look for and keep the good lines.
    if (!c.from.empty()) lines.replace(lines.find(c.from), c.from.size(), c.to);
    SCOPED_TRACE(c.first + "\n" + lines);
    std::string error;
    EXPECT_FALSE(parse(with_header_lines(c.first, lines), error));
    EXPECT_EQ(error, c.error);
  }
  // A line made longer than a screen is not repeated in full.
  std::string error;
  EXPECT_FALSE(parse(with_header_lines(first, good + "note " + std::string(500, 'x') + "\n"), error));
  // The message quotes the first 60 characters of the line: the 5 of \"note \" and 55 of the 500
  // x's.
  EXPECT_EQ(error, unread + "note " + std::string(55, 'x'));
  // The right lines under a CRC that does not match them.
  auto bytes = with_header_lines(first, good);
  // The lines begin one past the first line's newline, so this is their tenth character, the first
  // o of soccer, which becomes a capital O. The line still looks like a program line; the CRC,
  // made before the change, is what gives it away.
  bytes[first.size() + 10] ^= 0x20;
  EXPECT_FALSE(parse(bytes, error));
  EXPECT_EQ(error, "its header is damaged");
  // Not a byte of a header at all.
  const std::vector<std::string> not_headers = {"", "\n", std::string(100'000, 'x'), std::string(100'000, '\n')};
  for (const std::string& text : not_headers) {
    std::string why;
    EXPECT_FALSE(parse(std::vector<uint8_t>(text.begin(), text.end()), why)) << text.size();
    EXPECT_FALSE(why.empty());
  }
}

TEST(SessionFile, TheSavedGamesTheHeaderCountsMustAllBeThere) {
  const SavedFile game{0, "GAME.DAT", {1, 2, 3}};
  const std::vector<uint8_t> chunk = host::record::encode_chunk(0, 0, {}, 0);
  // Puts a good saved file first, so the count of two is met and the second record alone is at
  // fault.
  const auto with_game = [&](const std::vector<uint8_t>& second) {
    std::vector<uint8_t> both = host::record::encode_saved_file(game);
    append(both, second);
    return both;
  };
  struct Case {
    const char* what;
    std::vector<uint8_t> after_header;  // the saved-file records
    bool then_the_session;  // a chunk and the end mark follow
    const char* error;
  };
  // The header counts two files. If the bytes run out before both are read the file is cut short;
  // if another kind of record stands where a saved file is due, it is damaged. Drives are numbered
  // from 0 for A:, which makes 2 drive C:.
  const Case cases[] = {
      {"none of the two, nothing after", {}, false, "it is cut short in its saved games"},
      {"one of the two, nothing after", host::record::encode_saved_file(game), false,
       "it is cut short in its saved games"},
      {"none of the two, the session after", {}, true, "its saved games are damaged"},
      {"one of the two, the session after", host::record::encode_saved_file(game), true, "its saved games are damaged"},
      {"a name DOS does not take", with_game(host::record::encode_saved_file({1, "A/B.DAT", {}})), true,
       "its saved games are damaged"},
      {"drive C:", with_game(host::record::encode_saved_file({2, "GAME.DAT", {}})), true,
       "its saved games are damaged"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> bytes;
    append(bytes, host::record::encode_header(sample_header(), 2));
    append(bytes, c.after_header);
    if (c.then_the_session) {
      append(bytes, chunk);
      append(bytes, host::record::encode_end({0, true, 0}));
    }
    std::string error;
    EXPECT_FALSE(parse(bytes, error));
    EXPECT_EQ(error, c.error);
  }
}

// A record as the file frames it, with any length field and a CRC that matches.
std::vector<uint8_t> framed(uint8_t type, uint32_t length, const std::vector<uint8_t>& payload) {
  std::vector<uint8_t> out{type};
  // Lowest byte first: 1000, which is 0x3E8, is written as E8 03 00 00. The CRC below is written
  // the same way.
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(length >> (8 * i)));
  append(out, payload);
  // Taken before the CRC's own bytes are added, so it covers the type, the length and the payload.
  const uint32_t crc = host::record::crc32(out);
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(crc >> (8 * i)));
  return out;
}

TEST(SessionFile, ALengthFieldTooLargeForAnyRecordIsDamageAndAsksForNoMemory) {
  // Longer than any record (64 MiB): damaged, not waited for; within that but past
  // the file's end: cut short.
  struct Case {
    uint32_t length;
    const char* problem;
  };
  const Case cases[] = {
      {0xFFFFFFFFu, "the recording is damaged after retrace 0"},
      {64u * 1024 * 1024 + 1, "the recording is damaged after retrace 0"},
      {64u * 1024 * 1024, "the recording is cut short after retrace 0"},
      {1000, "the recording is cut short after retrace 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.length);
    std::vector<uint8_t> bytes;
    append(bytes, host::record::encode_header(sample_header(), 0));
    append(bytes, host::record::encode_chunk(0, 0, {}, 0));
    // The payload is a good chunk for retrace 1, which follows on from the chunk before it. With
    // its true length of 2 it would be read, so the length field is the sole cause of the problem.
    append(bytes, framed('C', c.length, {1, 1}));
    std::string error;
    const auto rec = parse(bytes, error);
    ASSERT_TRUE(rec) << error;
    EXPECT_EQ(rec->covered_to, 0u);
    EXPECT_EQ(rec->problem, c.problem);
  }
  // In the saved games, the same is no recording at all.
  for (const uint32_t length : {0xFFFFFFFFu, 1000u}) {
    std::vector<uint8_t> bytes;
    append(bytes, host::record::encode_header(sample_header(), 1));
    append(bytes, framed('F', length, {0, 1, 'A'}));
    std::string error;
    EXPECT_FALSE(parse(bytes, error)) << length;
    EXPECT_FALSE(error.empty());
  }
  // A saved file whose name is longer than its record.
  std::vector<uint8_t> bytes;
  append(bytes, host::record::encode_header(sample_header(), 1));
  // The record's own length and CRC are right. The fault is inside: after the drive comes a name
  // length of 200, with two bytes left to hold the name.
  append(bytes, framed('F', 4, {0, 200, 'A', 'B'}));
  std::string error;
  EXPECT_FALSE(parse(bytes, error));
  EXPECT_EQ(error, "its saved games are damaged");
}

TEST(SessionFile, ChunksThatDoNotFollowOnOrSayNonsenseAreDamage) {
  // Each after a whole chunk of retraces 0-9 whose clock ends at 100: the payload of
  // the next chunk record, its CRC right.
  struct Case {
    const char* what;
    std::vector<uint8_t> payload;
  };
  // A payload begins with the chunk's first and last retrace, then holds operations, each a code
  // followed by its operands. {10, 12, 0, 3} steps 3 on from retrace 10 to 13, past the last, 12;
  // {10, 12, 1, 0} moves the clock on by 0, and a clock event must advance it. The chunk before
  // ends at 9, so the next may start at 10 and nowhere else: 11 leaves a gap and 9 overlaps.
  const Case cases[] = {
      {"a gap", {11, 20}},
      {"an overlap", {9, 20}},
      {"its last retrace before its first", {10, 9}},
      {"a step past its last retrace", {10, 12, 0, 3}},
      {"a step of no retraces", {10, 12, 0, 0}},
      {"a clock that stands", {10, 12, 1, 0}},
      {"an operation this program does not know", {10, 12, 6}},
      {"a key without its code", {10, 12, 2}},
      {"a move without its y", {10, 12, 4, 2}},
      {"button 3", {10, 12, 5, 0x83}},
      {"a number that never ends", {10, 12, 1, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}},
      {"a move out of an int's range", {10, 12, 4, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 0}},
      {"an empty payload", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> bytes;
    append(bytes, host::record::encode_header(sample_header(), 0));
    append(bytes, host::record::encode_chunk(0, 9, std::vector<Event>{clock(0, 100), key(9, 0x10, false, true)}, 0));
    append(bytes, framed('C', static_cast<uint32_t>(c.payload.size()), c.payload));
    // An end mark that is whole in itself. It must not be reported, since it comes after a damaged
    // record.
    append(bytes, host::record::encode_end({12, true, 0}));
    std::string error;
    const auto rec = parse(bytes, error);
    ASSERT_TRUE(rec) << error;
    EXPECT_EQ(rec->covered_to, 9u);
    // The chunk before the damage keeps its events in full; the bad one adds nothing.
    EXPECT_EQ(rec->events, (std::vector<Event>{clock(0, 100), key(9, 0x10, false, true)}));
    EXPECT_FALSE(rec->end);
    EXPECT_EQ(rec->problem, "the recording is damaged after retrace 9");
  }
}

TEST(SessionFile, AChunkCoversNoMoreRetracesThanTheRecorderWritesToOne) {
  // Each after a whole chunk of retraces 0-59: the next chunk's range, and the end mark at its last.
  struct Case {
    uint64_t first, last;
    bool whole;
  };
  // The count includes both ends: 60 to 119 is 60 retraces and is read, 60 to 120 is 61 and is
  // refused. The huge ranges must be refused for their size even though their few bytes are whole
  // and their CRC is right.
  const Case cases[] = {
      {60, 60, true},
      {60, 119, true},  // 60 retraces, as the recorder writes
      {60, 120, false},
      {60, 1ULL << 40, false},
      {60, UINT64_MAX, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.first) + "-" + std::to_string(c.last));
    std::vector<uint8_t> bytes;
    append(bytes, host::record::encode_header(sample_header(), 0));
    append(bytes, host::record::encode_chunk(0, 59, {}, 0));
    // The encoder writes ranges over the limit too, so the limit tested here is the reader's. The
    // one event is at the range's last retrace, and the end mark agrees with it, which leaves the
    // range as the only thing to refuse.
    append(bytes, host::record::encode_chunk(c.first, c.last, std::vector<Event>{clock(c.last, 5)}, 0));
    append(bytes, host::record::encode_end({c.last, true, 0}));
    std::string error;
    const auto rec = parse(bytes, error);
    ASSERT_TRUE(rec) << error;
    EXPECT_EQ(rec->covered_to, c.whole ? c.last : 59u);
    EXPECT_EQ(rec->end.has_value(), c.whole);
    EXPECT_EQ(rec->problem, c.whole ? "" : "the recording is damaged after retrace 59");
  }
}

TEST(SessionFile, SavedFilesThatTheGamesDosTakesForOneOrTooLargeAreRefused) {
  const std::vector<uint8_t> big(host::record::kLargestSavedFile, 7);
  struct Case {
    std::vector<SavedFile> saves;
    std::string error;  // empty: read
  };
  // Names are compared without regard to case and per drive: game.dat and GAME.DAT on B: are one
  // file to the game, while the same name on A: and on B: is two. A file of exactly the largest
  // size is read, and one byte more is refused.
  std::vector<Case> cases = {
      {{{0, "GAME.DAT", {1}}, {1, "GAME.DAT", {2}}}, ""},  // one on each drive
      {{{0, "GAME.DAT", {1}}, {0, "GAME.DAT", {2}}}, "its saved games hold GAME.DAT on drive A: twice"},
      {{{1, "game.dat", {1}}, {1, "GAME.DAT", {2}}},
       "its saved games hold both game.dat and GAME.DAT on drive B:, one file to the game"},
      {{{0, "A.DAT", big}}, ""},
      {{{0, "A.DAT", std::vector<uint8_t>(big.size() + 1)}}, "its saved games hold more than a recording does"},
  };
  // Together no more than a recording holds.
  Case many;
  // Goes on while the files already added are within the limit, and so adds the one that takes the
  // total past it. If the limit were 8 files' worth, i would run from 0 to 8 and give 9 files.
  // Taking one off below brings the total back to the limit or under it.
  for (std::size_t i = 0; i * big.size() <= host::record::kLargestSavedGames; ++i) {
    many.saves.push_back({0, "F" + std::to_string(i) + ".DAT", big});
  }
  many.error = "its saved games hold more than a recording does";
  cases.push_back(many);
  many.saves.pop_back();
  many.error = "";
  cases.push_back(many);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saves.size() > 1 ? c.saves[0].name + " " + c.saves[1].name : c.saves[0].name);
    std::vector<uint8_t> bytes;
    append(bytes, host::record::encode_header(sample_header(), c.saves.size()));
    for (const SavedFile& f : c.saves) append(bytes, host::record::encode_saved_file(f));
    append(bytes, host::record::encode_chunk(0, 0, {}, 0));
    append(bytes, host::record::encode_end({0, true, 0}));
    std::string error;
    const auto rec = parse(bytes, error);
    EXPECT_EQ(rec.has_value(), c.error.empty()) << error;
    // The error must stay empty when the recording is read, so the one expected text serves both
    // outcomes.
    EXPECT_EQ(error, c.error);
    if (rec) {
      EXPECT_EQ(rec->saves, c.saves);
    }
  }
}

TEST(SessionFile, AnEndMarkThatDisagreesWithTheChunksIsRefused) {
  struct Case {
    const char* what;
    bool chunk;
    std::vector<uint8_t> end;
    const char* problem;
  };
  // The payload is the last retrace, who ended the session, as 0 or 1, and the status. The retrace
  // must be exactly the last one the chunks cover, neither later nor earlier. The record of kind X
  // carries a payload that would be right in an end mark, so its type is what is refused.
  const Case cases[] = {
      {"a retrace past the chunks'", true, host::record::encode_end({60, true, 0}),
       "the recording is damaged after retrace 59"},
      {"a retrace before the chunks'", true, host::record::encode_end({58, false, 0}),
       "the recording is damaged after retrace 59"},
      {"no chunk before it", false, host::record::encode_end({0, true, 0}), "the recording is damaged at its start"},
      {"neither the host nor the game", true, framed('E', 3, {59, 2, 0}), "the recording is damaged after retrace 59"},
      {"bytes after its status", true, framed('E', 4, {59, 1, 0, 0}), "the recording is damaged after retrace 59"},
      {"no status", true, framed('E', 2, {59, 1}), "the recording is damaged after retrace 59"},
      {"a record of another kind", true, framed('X', 3, {59, 1, 0}), "the recording is damaged after retrace 59"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> bytes;
    append(bytes, host::record::encode_header(sample_header(), 0));
    if (c.chunk) append(bytes, host::record::encode_chunk(0, 59, {}, 0));
    append(bytes, c.end);
    std::string error;
    const auto rec = parse(bytes, error);
    ASSERT_TRUE(rec) << error;
    // A refused end mark leaves the recording without an end, while what the chunks cover still
    // counts: the problem names retrace 59.
    EXPECT_FALSE(rec->end);
    EXPECT_EQ(rec->problem, c.problem);
  }
}

TEST(SessionFile, Crc32IsTheUsualOneAndGoesOnFromAPart) {
  const std::string text = "123456789";
  const auto bytes = std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size());
  // 0xCBF43926 is the standard check value of CRC-32 for the digits 1 to 9, so this pins the
  // polynomial, the bit order and the final inversion.
  EXPECT_EQ(host::record::crc32(bytes), 0xCBF43926u);
  // The second argument is the CRC of the bytes so far: the first 4 bytes, then the other 5 from
  // there, must give the same as all 9 at once. No bytes from the start give 0, which fits with
  // going on from nothing.
  EXPECT_EQ(host::record::crc32(bytes.subspan(4), host::record::crc32(bytes.first(4))), 0xCBF43926u);
  EXPECT_EQ(host::record::crc32({}), 0u);
}

}  // namespace
