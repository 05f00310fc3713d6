// The EGA's fast paths against its byte-by-byte ones: random register states, plane
// contents, addresses (many of them wrapping at 64 KiB), lengths and sequences of
// accesses, every plane byte, latch and register compared after each call. The
// masked stores past the registers are held to the rule they are documented by.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <memory>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <vector>

#include "pc/ega.h"
#include "support/ega_state.h"

namespace pc {

// Reaches the byte-by-byte paths (a friend of Ega).
class EgaByteByByte {
 public:
  static void write(Ega& ega, uint16_t address, uint8_t value) { ega.write_byte(address, value); }
  static void write_run(Ega& ega, uint16_t address, const uint8_t* source, std::size_t count) {
    ega.write_run_bytes(address, source, count);
  }
  static void move_run(Ega& ega, uint16_t source, uint16_t destination, std::size_t count) {
    ega.move_run_bytes(source, destination, count);
  }
};

}  // namespace pc

namespace {

using pc::Ega;
using pc::EgaByteByByte;

constexpr std::size_t kPlaneSize = Ega::kPlaneSize;

// A random source of the values the cases are made of.
class Dice {
 public:
  explicit Dice(uint32_t seed) : engine_(seed) {}
  std::size_t below(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(engine_); }
  bool one_in(std::size_t n) { return below(n) == 0; }
  uint8_t byte() { return static_cast<uint8_t>(below(256)); }
  // Bytes of a drawing: often all ones or all zeros, which the paths treat apart.
  uint8_t drawing_byte() {
    const std::size_t kind = below(4);
    return kind == 0 ? uint8_t{0x00} : kind == 1 ? uint8_t{0xFF} : byte();
  }
  // An address anywhere, or near either end of the planes so that runs wrap.
  uint16_t address() {
    switch (below(4)) {
      case 0: return static_cast<uint16_t>(kPlaneSize - 1 - below(80));
      case 1: return static_cast<uint16_t>(below(80));
      default: return static_cast<uint16_t>(below(kPlaneSize));
    }
  }
  // A run's length: mostly short, at times a page, at times the whole plane and past it.
  std::size_t length() {
    switch (below(16)) {
      case 0: return 8000;
      case 1: return kPlaneSize - below(3);
      case 2: return kPlaneSize + 1 + below(5000);
      case 3:
      case 4:
      case 5: return below(2000);
      default: return below(40);
    }
  }
  std::mt19937& engine() { return engine_; }
  void fill(std::span<uint8_t> bytes) {
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
      const uint32_t word = static_cast<uint32_t>(engine_());
      std::memcpy(&bytes[i], &word, std::min<std::size_t>(4, bytes.size() - i));
    }
  }

 private:
  std::mt19937 engine_;
};

// Random registers, mostly the states the game uses (all planes, write modes 0 and 1).
void shuffle_registers(Ega& ega, Dice& dice) {
  ega.set_map_mask(dice.one_in(2) ? uint8_t{0x0F} : dice.byte());
  ega.set_write_mode(dice.one_in(3) ? dice.byte() : static_cast<uint8_t>(dice.below(2)));
  ega.set_data_rotate(dice.one_in(2) ? uint8_t{0x00} : dice.byte());
  ega.set_read_map(dice.byte());
}

// Two adapters in the same random state: one for the fast paths, one for the byte-by-byte ones.
struct Pair {
  std::unique_ptr<Ega> fast = std::make_unique<Ega>();
  std::unique_ptr<Ega> bytes = std::make_unique<Ega>();

  explicit Pair(Dice& dice) {
    test::fill_planes_at_random(*fast, dice.engine());
    shuffle_registers(*fast, dice);
    *bytes = *fast;
  }
  void registers(Dice& dice) {
    shuffle_registers(*fast, dice);
    *bytes = *fast;
  }
};

constexpr int kSequences = 600;
constexpr int kCallsPerSequence = 25;

TEST(EgaFastPaths, RandomSequencesOfWritesRunsAndMovesLeaveEveryByteAndLatchAsByteByByte) {
  std::vector<uint8_t> source(2 * kPlaneSize);
  for (int sequence = 0; sequence < kSequences; ++sequence) {
    Dice dice(static_cast<uint32_t>(1000 + sequence));
    Pair pair(dice);
    dice.fill(source);
    for (int call = 0; call < kCallsPerSequence; ++call) {
      if (dice.one_in(3)) pair.registers(dice);
      std::ostringstream what;
      const std::size_t kind = dice.below(5);
      if (kind == 0) {
        const uint16_t address = dice.address();
        const uint8_t value = dice.drawing_byte();
        what << "write(" << address << ", " << int{value} << ")";
        pair.fast->write(address, value);
        EgaByteByByte::write(*pair.bytes, address, value);
      } else if (kind == 1) {
        const uint16_t address = dice.address();
        const std::size_t count = dice.length();
        const std::size_t from = dice.below(source.size() - count + 1);
        what << "write_run(" << address << ", " << count << ")";
        pair.fast->write_run(address, &source[from], count);
        EgaByteByByte::write_run(*pair.bytes, address, &source[from], count);
      } else if (kind == 2) {
        // A read between writes: the latches of a random place.
        const uint16_t address = dice.address();
        what << "read(" << address << ")";
        EXPECT_EQ(pair.fast->read(address), pair.bytes->read(address));
      } else {
        // Moves, a destination often just ahead of or behind its source.
        const uint16_t from = dice.address();
        const std::size_t count = dice.length();
        uint16_t to = dice.address();
        const std::size_t near = dice.below(4);
        if (near == 0) to = static_cast<uint16_t>(from + dice.below(std::max<std::size_t>(count, 1) + 2));
        if (near == 1) to = static_cast<uint16_t>(from - dice.below(std::max<std::size_t>(count, 1) + 2));
        what << "move_run(" << from << ", " << to << ", " << count << ")";
        pair.fast->move_run(from, to, count);
        EgaByteByByte::move_run(*pair.bytes, from, to, count);
      }
      ASSERT_TRUE(test::same_ega_state(*pair.fast, *pair.bytes))
          << "sequence " << sequence << ", call " << call << ": " << what.str() << " with map mask "
          << int{pair.fast->map_mask()} << ", write mode " << int{pair.fast->write_mode()} << ", function "
          << int(pair.fast->function());
    }
  }
}

// The cases that each fast path sets itself apart by, in every write mode and with
// every function, on all planes and on some.
TEST(EgaFastPaths, TheEdgesOfEachFastPathLeaveTheSameAsByteByByte) {
  struct Move {
    uint16_t from, to;
    std::size_t count;
  };
  const Move moves[] = {
      {0x4000, 0x0000, 8000},   {0x6000, 0x2000, 8000},  {0x0000, 0x0001, 300},   {0x0001, 0x0000, 300},
      {0x1000, 0x1000, 500},    {0xFF00, 0x0100, 0x200}, {0x0100, 0xFF00, 0x200}, {0xFFFF, 0x0000, 1},
      {0x0000, 0xFFFF, 2},      {0x2000, 0x2028, 0x2000}, {0x0000, 0x8000, kPlaneSize}, {0x0010, 0x0000, kPlaneSize + 7},
      {0x1234, 0x5678, 0},
  };
  const std::pair<uint16_t, std::size_t> runs[] = {
      {0x0000, 8000}, {0xFFF0, 0x20}, {0xFFFF, 1}, {0x0000, kPlaneSize}, {0x8000, kPlaneSize}, {0x0005, kPlaneSize + 3}, {0x0100, 0},
  };
  std::vector<uint8_t> source(kPlaneSize + 16);
  Dice dice(7);
  dice.fill(source);
  for (uint8_t mode = 0; mode < 4; ++mode) {
    for (uint8_t function = 0; function < 4; ++function) {
      for (const uint8_t mask : {uint8_t{0x0F}, uint8_t{0x05}, uint8_t{0x00}}) {
        const auto set = [&](Ega& ega) {
          ega.set_write_mode(mode);
          ega.set_data_rotate(static_cast<uint8_t>(function << 3));
          ega.set_map_mask(mask);
        };
        Pair pair(dice);
        set(*pair.fast);
        set(*pair.bytes);
        const std::string state = "mode " + std::to_string(mode) + ", function " + std::to_string(function) +
                                  ", mask " + std::to_string(mask);
        for (const Move& m : moves) {
          pair.fast->move_run(m.from, m.to, m.count);
          EgaByteByByte::move_run(*pair.bytes, m.from, m.to, m.count);
          ASSERT_TRUE(test::same_ega_state(*pair.fast, *pair.bytes))
              << state << ": move_run(" << m.from << ", " << m.to << ", " << m.count << ")";
        }
        for (const auto& [address, count] : runs) {
          pair.fast->write_run(address, source.data(), count);
          EgaByteByByte::write_run(*pair.bytes, address, source.data(), count);
          ASSERT_TRUE(test::same_ega_state(*pair.fast, *pair.bytes)) << state << ": write_run(" << address << ", " << count << ")";
        }
        for (const uint16_t address : {uint16_t{0}, uint16_t{0xFFFF}, uint16_t{0x2000}}) {
          pair.fast->read(static_cast<uint16_t>(address + 17));
          pair.bytes->read(static_cast<uint16_t>(address + 17));
          pair.fast->write(address, 0x5A);
          EgaByteByByte::write(*pair.bytes, address, 0x5A);
          ASSERT_TRUE(test::same_ega_state(*pair.fast, *pair.bytes)) << state << ": write(" << address << ")";
        }
      }
    }
  }
}

// store_masked as documented: row after row `stride` apart from `first`, `width`
// bytes of each (four at most), each byte of each plane (byte & keep) | colour,
// wrapping at 64 KiB; the registers and latches untouched.
TEST(EgaFastPaths, MaskedStoresOfRandomRowsKeepAndSetTheBitsTheyAreGivenAndNothingElse) {
  constexpr int kCases = 4000;
  Dice dice(50000);
  Pair pair(dice);  // `bytes` holds the state before each store: its registers and latches are to stay
  for (int c = 0; c < kCases; ++c) {
    if (c % 100 == 0) pair = Pair(dice);
    if (dice.one_in(4)) pair.registers(dice);
    std::vector<Ega::MaskedRow> rows(dice.below(20));
    const auto word = [&] {
      uint32_t w = 0;
      for (int b = 0; b < 4; ++b) w |= static_cast<uint32_t>(dice.drawing_byte()) << (8 * b);
      return w;
    };
    for (auto& row : rows) row = {word(), {word(), word(), word(), word()}};
    const uint16_t first = dice.address();
    const std::size_t strides[] = {40, 0, 1, 2, 3, 4, 5, 80, kPlaneSize - 1, dice.below(kPlaneSize)};
    const std::size_t stride = strides[dice.below(std::size(strides))];
    const std::size_t width = dice.below(7);

    std::array<std::vector<uint8_t>, 4> expected;
    for (int p = 0; p < 4; ++p) expected[static_cast<std::size_t>(p)].assign(pair.bytes->plane(p), pair.bytes->plane(p) + kPlaneSize);
    std::size_t address = first;
    for (const Ega::MaskedRow& row : rows) {
      for (std::size_t b = 0; b < std::min<std::size_t>(width, 4); ++b) {
        for (std::size_t p = 0; p < 4; ++p) {
          uint8_t& byte = expected[p][(address + b) % kPlaneSize];
          byte = static_cast<uint8_t>((byte & (row.keep >> (8 * b))) | (row.colours[p] >> (8 * b)));
        }
      }
      address = (address + stride) % kPlaneSize;
    }

    pair.fast->store_masked(first, stride, width, rows);
    const std::string what = "case " + std::to_string(c) + ": " + std::to_string(rows.size()) + " rows from " +
                             std::to_string(first) + ", stride " + std::to_string(stride) + ", width " +
                             std::to_string(width);
    for (int p = 0; p < 4; ++p) {
      ASSERT_EQ(0, std::memcmp(pair.fast->plane(p), expected[static_cast<std::size_t>(p)].data(), kPlaneSize))
          << what << ", plane " << p;
    }
    ASSERT_EQ(pair.fast->latches(), pair.bytes->latches()) << what;
    ASSERT_EQ(pair.fast->map_mask(), pair.bytes->map_mask()) << what;
    ASSERT_EQ(pair.fast->write_mode(), pair.bytes->write_mode()) << what;
    ASSERT_EQ(pair.fast->function(), pair.bytes->function()) << what;
    ASSERT_EQ(pair.fast->read_map(), pair.bytes->read_map()) << what;
    *pair.bytes = *pair.fast;
  }
}

}  // namespace
