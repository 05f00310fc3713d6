/*
 * Reads typed names and numbers one key at a time and echoes them in a fixed-width field at the
 * text cursor. Both entry functions open a space-filled field, then loop on a filtered key reader
 * that handles Backspace itself and hands back control codes for the caller to act on. The cursor
 * must already stand at the field's start, since each echo redraws from there and puts it back.
 */
#include "text/text_entry.h"

#include <algorithm>

#include "display/display.h"
#include "text/format.h"
#include "text/layout.h"
#include "text/script.h"

namespace text {

namespace {

// The last ten characters of the alphabet, so the digits must stay at its end.
constexpr std::string_view kDigits = kEntryAlphabet.substr(kEntryAlphabet.size() - 10);

// The position of the scan code in one table picks the character in the other; a key in neither
// the table nor the switch gives kNoKey.
char translate(uint8_t scan_code) {
  const auto found = std::find(kEntryScanCodes.begin(), kEntryScanCodes.end(), scan_code);
  if (found != kEntryScanCodes.end()) return kEntryAlphabet[static_cast<std::size_t>(found - kEntryScanCodes.begin())];
  switch (scan_code) {
    case pc::scan::kEsc: return kEsc;
    case pc::scan::kBackspace: return kBackspace;
    case pc::scan::kEnter: return kEnter;
    default: return kNoKey;
  }
}

// The first `length` characters are typed and the rest stay spaces, so redrawing the whole buffer
// also wipes a deleted character.
struct EntryField {
  std::string buffer;  // n characters
  std::size_t length = 0;
};

// Overwrites the field in place: the cursor goes back to its start.
void print_field(game::Game& g, const EntryField& field) {
  const uint16_t cursor = g.text.cursor;
  draw_layout(g, Script().text(field.buffer).bytes());
  g.text.cursor = cursor;
}

// A character of `allowed` or a control code other than Backspace, which it handles.
char read_allowed_key(game::Game& g, EntryField& field, std::string_view allowed) {
  for (;;) {
    const char c = read_key_char(g);
    if (c == kBackspace) {
      if (field.length > 0) field.buffer[--field.length] = ' ';
      print_field(g, field);
      continue;
    }
    // kNoKey is 0 and leaves here too, so callers must skip it.
    if (static_cast<uint8_t>(c) < 0x20) return c;
    if (allowed.find(c) != std::string_view::npos) return c;
  }
}

EntryField open_field(game::Game& g, int n) {
  EntryField field{std::string(static_cast<std::size_t>(n), ' '), 0};
  display::show_menus_as_drawn(g);
  if (display::shown_after_frame(g)) display::next_frame(g);
  print_field(g, field);
  return field;
}

}  // namespace

char read_key_char(game::Game& g) {
  g.world.system_flags() |= data::kTextEntryWaiting;
  // The keyboard routine stores every byte in turn, one key event a retrace.
  g.input.scan_code = 0;
  while (g.input.scan_code == 0) display::next_frame(g);
  g.world.system_flags() &= static_cast<uint8_t>(~data::kTextEntryWaiting);
  return translate(g.input.scan_code);
}

std::optional<std::string> enter_text(game::Game& g, int n) {
  EntryField field = open_field(g, n);
  for (;;) {
    const char c = read_allowed_key(g, field, kEntryAlphabet);
    if (c == kEsc) return std::nullopt;
    if (c == kEnter) {
      // A typed space counts towards the length, so a field of spaces alone can be accepted.
      if (field.length > 0) return field.buffer;
      continue;
    }
    if (c == kNoKey) continue;
    // A character typed into a full field accepts it, and is not kept.
    if (field.length == field.buffer.size()) return field.buffer;
    field.buffer[field.length++] = c;
    print_field(g, field);
  }
}

uint16_t enter_number(game::Game& g, int n) {
  EntryField field = open_field(g, n);
  for (;;) {
    const char c = read_allowed_key(g, field, kDigits);
    // With n = 2, typing 4, 2, 7 ends the entry at 42 and drops the 7.
    const bool finish = c == kEnter || (kDigits.find(c) != std::string_view::npos && field.length == field.buffer.size());
    if (finish && field.length > 0) break;
    // Enter on an empty field, Esc and unknown keys are all ignored here.
    if (finish || static_cast<uint8_t>(c) < 0x20) continue;
    field.buffer[field.length++] = c;
    print_field(g, field);
  }
  uint16_t value = 0;
  for (std::size_t i = 0; i < field.length && kDigits.find(field.buffer[i]) != std::string_view::npos; ++i) {
    // The value wraps at 16 bits: 70000 would come back as 4464.
    value = static_cast<uint16_t>(value * kNumberBase + static_cast<uint16_t>(field.buffer[i] - '0'));
  }
  return value;
}

}  // namespace text
