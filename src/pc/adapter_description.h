#pragma once
// The display adapters a machine can be fitted with, each described once: everything
// that tells one build from another is read from here, or from a layer's own table
// of one value per adapter (PerAdapter: the display's back-end, the saved game's base),
// never from a test of which adapter it is. A new adapter is one more entry here, and
// every such table that lacks it does not compile.

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <utility>

#include "pc/cga.h"
#include "pc/display_adapter.h"
#include "pc/ega.h"

namespace pc {

// The display adapter the machine is fitted with: an index into kAdapters.
enum class Adapter : uint8_t { Ega, Cga };

// How the game's font looks on the screen, for a host that reads text off it: a bit a
// pixel in one ink colour on 8-pixel columns, or 2 bits a pixel that are the pixels'
// own colours on 4-pixel columns.
enum class ScreenFont : uint8_t { OneBitInk, TwoBitColours };

struct AdapterDescription {
  Adapter adapter;
  std::string_view name;          // a recording's "build" line, and what messages call it
  std::string_view program;       // the program built for it
  std::string_view window_title;  // tells the builds apart on a desktop that shows both
  uint8_t graphics_mode;          // the BIOS video mode the game draws in
  ScreenFont font;
  std::unique_ptr<DisplayAdapter> (*make)();
};

namespace adapter_detail {
inline std::unique_ptr<DisplayAdapter> make_ega() { return std::make_unique<Ega>(); }
inline std::unique_ptr<DisplayAdapter> make_cga() { return std::make_unique<Cga>(); }
}  // namespace adapter_detail

inline constexpr std::array kAdapters{
    AdapterDescription{Adapter::Ega, "EGA", "soccer-ega", "Gaffer", Ega::kGraphicsMode, ScreenFont::OneBitInk,
                       &adapter_detail::make_ega},
    AdapterDescription{Adapter::Cga, "CGA", "soccer-cga", "Gaffer (CGA)", Cga::kGraphicsMode,
                       ScreenFont::TwoBitColours, &adapter_detail::make_cga},
};
inline constexpr std::size_t kAdapterCount = kAdapters.size();

constexpr std::size_t adapter_index(Adapter a) { return static_cast<std::size_t>(a); }

constexpr bool adapters_in_order() {
  for (std::size_t i = 0; i < kAdapterCount; ++i) {
    if (adapter_index(kAdapters[i].adapter) != i) return false;
  }
  return true;
}
static_assert(adapters_in_order(), "kAdapters holds each adapter at its own index");

// An adapter that is not in the table (a byte cast to one) is a fault, not the EGA.
constexpr const AdapterDescription& describe(Adapter a) { return kAdapters.at(adapter_index(a)); }

// The adapter of a build's name ("EGA"); none for a name no adapter has.
constexpr std::optional<Adapter> adapter_named(std::string_view name) {
  for (const AdapterDescription& d : kAdapters) {
    if (d.name == name) return d.adapter;
  }
  return std::nullopt;
}

// A layer's own value for each adapter, given as {adapter, value} in kAdapters' order.
// A table that misses an adapter, or lists one out of place, is refused: a table made
// constexpr then does not compile.
template <class T>
class PerAdapter {
 public:
  constexpr PerAdapter(std::initializer_list<std::pair<Adapter, T>> entries) {
    if (entries.size() != kAdapterCount) throw std::logic_error("a table per adapter lacks or repeats an adapter");
    std::size_t i = 0;
    for (const auto& [adapter, value] : entries) {
      if (adapter_index(adapter) != i) throw std::logic_error("a table per adapter lists them out of order");
      values_[i++] = value;
    }
  }
  constexpr const T& operator[](Adapter a) const { return values_.at(adapter_index(a)); }

 private:
  std::array<T, kAdapterCount> values_{};
};

}  // namespace pc
