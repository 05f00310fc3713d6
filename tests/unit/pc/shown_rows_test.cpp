// What a host reads off either adapter row by row: the rows it asks for, as the whole
// picture has them, and the screen row each byte of the shown memory belongs to.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "pc/cga.h"
#include "pc/ega.h"

namespace {

using Picture = pc::DisplayAdapter::Picture;
constexpr int kWidth = pc::DisplayAdapter::kWidth;
constexpr int kHeight = pc::DisplayAdapter::kHeight;

// An adapter with random memory, and a way to change one random byte of it as the
// game would (for the EGA, one byte of one plane).
struct Rig {
  std::string name;
  std::unique_ptr<pc::DisplayAdapter> adapter;
  std::function<void(std::mt19937&)> poke;
};

Rig ega_rig(std::mt19937& random, uint16_t start) {
  auto ega = std::make_unique<pc::Ega>();
  pc::Ega* e = ega.get();
  for (int plane = 0; plane < 4; ++plane) {
    e->set_map_mask(static_cast<uint8_t>(1 << plane));
    for (uint32_t a = 0; a < 0x10000; ++a) e->write(static_cast<uint16_t>(a), static_cast<uint8_t>(random()));
  }
  e->set_start_high(static_cast<uint8_t>(start >> 8));
  e->set_start_low(static_cast<uint8_t>(start));
  auto poke = [e](std::mt19937& r) {
    e->set_map_mask(static_cast<uint8_t>(1 << (r() % 4)));
    // Mostly within the shown page, which runs 8000 bytes from the start and may wrap.
    const auto offset = static_cast<uint16_t>(r() % 9000);
    e->write(static_cast<uint16_t>(e->start_address() + offset), static_cast<uint8_t>(r()));
  };
  return {"EGA from " + std::to_string(start), std::move(ega), poke};
}

Rig cga_rig(std::mt19937& random) {
  auto cga = std::make_unique<pc::Cga>();
  pc::Cga* c = cga.get();
  for (uint32_t a = 0; a < pc::Cga::kMemorySize; ++a) c->write(static_cast<uint16_t>(a), static_cast<uint8_t>(random()));
  auto poke = [c](std::mt19937& r) {
    if (r() % 50 == 0) {
      c->set_color_select(static_cast<uint8_t>(r()));  // every row's colours
    } else {
      c->write(static_cast<uint16_t>(r() % pc::Cga::kMemorySize), static_cast<uint8_t>(r()));
    }
  };
  return {"CGA", std::move(cga), poke};
}

std::vector<Rig> rigs(std::mt19937& random) {
  std::vector<Rig> all;
  for (const int start : {0x0000, 0x2000, 0xF000, 0xFFF3}) all.push_back(ega_rig(random, static_cast<uint16_t>(start)));
  all.push_back(cga_rig(random));
  return all;
}

std::set<int> rows_that_differ(const Picture& a, const Picture& b) {
  std::set<int> rows;
  for (int y = 0; y < kHeight; ++y) {
    for (int x = 0; x < kWidth; ++x) {
      const auto at = static_cast<std::size_t>(y * kWidth + x);
      if (a[at] != b[at]) {
        rows.insert(y);
        break;
      }
    }
  }
  return rows;
}

}  // namespace

TEST(ShownRows, AreThoseRowsOfTheWholePictureAndLeaveTheOthers) {
  std::mt19937 random(3);
  for (const Rig& rig : rigs(random)) {
    SCOPED_TRACE(rig.name);
    Picture whole{};
    rig.adapter->shown_picture(whole);
    for (const auto& [first, end] : std::vector<std::pair<int, int>>{{0, 200}, {0, 1}, {199, 200}, {57, 58}, {1, 199}, {100, 100}}) {
      Picture part;
      part.fill(0xEE);
      rig.adapter->shown_rows(part, first, end);
      for (int y = 0; y < kHeight; ++y) {
        const bool asked = y >= first && y < end;
        for (int x = 0; x < kWidth; ++x) {
          const auto at = static_cast<std::size_t>(y * kWidth + x);
          ASSERT_EQ(part[at], asked ? whole[at] : 0xEE) << "rows " << first << "-" << end << ", pixel " << x << "," << y;
        }
      }
    }
  }
}

// Each changed byte of the shown memory names the row it changed, and only the rows it
// names change on the screen.
TEST(ShownRowOf, NamesTheRowsThatAChangedByteChanges) {
  std::mt19937 random(5);
  for (Rig& rig : rigs(random)) {
    SCOPED_TRACE(rig.name);
    int every_row = 0;
    for (int change = 0; change < 400; ++change) {
      std::vector<uint8_t> memory_before, memory_after;
      Picture before{}, after{};
      rig.adapter->shown_memory(memory_before);
      rig.adapter->shown_picture(before);
      rig.poke(random);
      rig.adapter->shown_memory(memory_after);
      rig.adapter->shown_picture(after);
      ASSERT_EQ(memory_before.size(), memory_after.size());
      std::set<int> named;
      bool all = false;
      for (std::size_t i = 0; i < memory_after.size(); ++i) {
        if (memory_before[i] == memory_after[i]) continue;
        const int row = rig.adapter->shown_row_of(i);
        ASSERT_TRUE(row == pc::DisplayAdapter::kEveryRow || (row >= 0 && row < kHeight)) << row;
        if (row == pc::DisplayAdapter::kEveryRow) {
          all = true;
        } else {
          named.insert(row);
        }
      }
      every_row += all ? 1 : 0;
      const std::set<int> changed = rows_that_differ(before, after);
      if (all) continue;
      EXPECT_EQ(changed, named) << "change " << change;
    }
    if (rig.name == "CGA") {
      EXPECT_GT(every_row, 0) << "the colour select was changed at times";
    }
  }
}
