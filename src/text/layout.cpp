/*
 * Interprets layout scripts, in which a byte is either an operation followed by its operands or a
 * character to draw. Scripts enter through draw_layout, and sub-scripts and centred runs call the
 * interpreter again one level deeper. The levels share the cursor held in the game, so text drawn
 * by an inner script moves the place where the outer one goes on.
 */
#include "text/layout.h"

#include "display/display.h"
#include "text/format.h"
#include "text/routines.h"
#include "text/script.h"

namespace text {

namespace {

constexpr int kMaxNesting = 16;  // sub-scripts deeper than this are not followed
constexpr uint8_t kBlankGlyph[16] = {};  // the largest glyph of either font

// Reads a script with every read checked against its end: a script that runs out
// ends there.
class Reader {
 public:
  explicit Reader(std::span<const uint8_t> s) : s_(s) {}
  bool done() const { return pos_ >= s_.size(); }
  // Past the end this yields kEnd without moving, so an operation cut short gets kEnd as its
  // missing operands and the loop then stops.
  uint8_t byte() { return done() ? uint8_t{kEnd} : s_[pos_++]; }
  // Words are stored low byte first: 0x34, 0x12 gives 0x1234. The low byte is read in its own
  // statement to fix the order of the two reads.
  uint16_t word() {
    const uint8_t lo = byte();
    return static_cast<uint16_t>(lo | (byte() << 8));
  }
  std::size_t position() const { return pos_; }
  std::span<const uint8_t> rest() const { return s_.subspan(pos_); }
  // The position may pass the end here, which done() allows for; rest() must not be called in that
  // state.
  void skip(std::size_t n) { pos_ += n; }

 private:
  std::span<const uint8_t> s_;
  std::size_t pos_ = 0;
};

void interpret(game::Game& g, std::span<const uint8_t> script, int depth);

// Size 0 asks for one byte and any other size for a word. A word starting on the record's last
// byte is cut to that byte, and an offset outside the record gives 0.
uint16_t record_field(std::span<const uint8_t> record, uint8_t offset, uint8_t size) {
  if (offset >= record.size()) return 0;
  if (size == 0 || offset + 1u >= record.size()) return record[offset];
  return static_cast<uint16_t>(record[offset] | (record[offset + 1u] << 8));
}

// The two special references are tested before the world's words. The bound covers both bytes of a
// word, and adding 1u widens the sum, so 0xFFFF does not wrap round to 0.
uint16_t variable_value(game::Game& g, uint16_t reference) {
  if (reference == kCurrentWorthVariable) return g.focus.current_worth;
  if (reference == kCurrentWagesVariable) return g.focus.current_wages;
  if (reference + 1u < data::kClubBlockSize) return g.world.word(reference);
  return 0;
}

void centred(game::Game& g, Reader& r, int depth) {
  const uint8_t y = r.byte();
  const std::span<const uint8_t> rest = r.rest();
  // The run is measured in bytes up to its end mark. A character is two half-columns wide, so
  // starting at 38 - n centres it on half-column 38: 20 characters run from 18 to 58. Operations
  // inside the run would count as bytes, not as the width they print.
  std::size_t n = 0;
  while (n < rest.size() && rest[n] != kEnd) ++n;
  set_text_position(g, n < 38 ? static_cast<int>(38 - n) : 0, y);
  interpret(g, rest.first(n), depth);
  // The extra one steps over the end mark, which belongs to this run and must not end the
  // enclosing script.
  r.skip(n + 1);
}

void interpret(game::Game& g, std::span<const uint8_t> script, int depth) {
  // Depths 0 to 16 run and deeper ones draw nothing, which stops a sub-script that calls itself.
  if (depth > kMaxNesting) return;
  Reader r(script);
  while (!r.done()) {
    const uint8_t op = r.byte();
    switch (op) {
      case kEnd: return;
      case kMoveTo: {
        // Operands are read into locals first because C++ does not fix the order in which
        // arguments are evaluated.
        const uint8_t x = r.byte();
        set_text_position(g, x, r.byte());
        break;
      }
      case kSubScript: {
        const uint16_t number = r.word();
        // A number with no sub-script is passed over, and the script goes on after its operand.
        if (number < g.text.sub_scripts.size()) interpret(g, g.text.sub_scripts[number], depth + 1);
        break;
      }
      case kByteNumber: print_number(g, r.byte()); break;
      case kWordNumber: print_number(g, r.word()); break;
      case kCall: call_routine(g, static_cast<Routine>(r.word())); break;
      case kRepeat: {
        const uint8_t c = r.byte();
        for (uint8_t n = r.byte(); n > 0; --n) draw_char(g, c);
        break;
      }
      case kCentred: centred(g, r, depth + 1); break;
      case kPlayerField: {
        const uint8_t offset = r.byte();
        const auto* p = g.current_player().bytes();
        print_number(g, record_field({p, data::PlayerRecord::kSize}, offset, r.byte()));
        break;
      }
      case kClubField: {
        const uint8_t offset = r.byte();
        print_number(g, record_field(g.current_club().image(), offset, r.byte()));
        break;
      }
      case kInFlag: print_in_flag(g, r.byte()); break;
      case kDatabaseText: print_db_string(g, r.word()); break;
      case kVariable: {
        const bool money = r.byte() != 0;
        const uint16_t value = variable_value(g, r.word());
        if (money) print_money(g, value);
        else print_number(g, value);
        break;
      }
      // A byte that matches no operation is drawn as a character.
      default: draw_char(g, op); break;
    }
  }
}

}  // namespace

void draw_layout(game::Game& g, std::span<const uint8_t> script) { interpret(g, script, 0); }

void set_text_position(game::Game& g, int x, int y) {
  g.text.cursor = display::text_cursor_at(g, x, y);
}

const uint8_t* find_glyph(game::Game& g, uint8_t character) {
  const auto i = kCharacterMap.find(static_cast<char>(character));
  if (i == std::string_view::npos) return kBlankGlyph;
  // Glyphs lie in map order at a fixed size, so C, at index 2, starts two glyphs into the font.
  return &g.display.font[display::glyph_size(g) * i];
}

void draw_char(game::Game& g, uint8_t character) {
  display::draw_glyph(g, find_glyph(g, character));
}

void print_centred(game::Game& g, int row, std::string_view characters) {
  draw_layout(g, Script().centred(row, characters).bytes());
}

void print_db_string(game::Game& g, uint16_t offset) {
  // The characters are drawn directly, never interpreted as operations, and the size test ends a
  // text that has no zero byte.
  for (std::size_t i = offset; i < g.world.players.size() && g.world.players[i] != 0; ++i) {
    draw_char(g, g.world.players[i]);
  }
}

}  // namespace text
