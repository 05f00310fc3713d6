// The one description of each display adapter: complete, each name its own, and the
// tables other layers keep per adapter refused when they miss one.

#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "pc/adapter_description.h"
#include "pc/machine.h"

namespace {

TEST(AdapterDescription, EveryAdapterIsDescribedInFullAndMakesItsOwnMachine) {
  ASSERT_GE(pc::kAdapterCount, 2u);
  for (const pc::AdapterDescription& d : pc::kAdapters) {
    const std::string what(d.name);
    // A build's name is one word of a recording's header line.
    EXPECT_FALSE(d.name.empty());
    EXPECT_EQ(d.name.find_first_of(" \t\n"), std::string_view::npos) << what;
    EXPECT_FALSE(d.program.empty()) << what;
    EXPECT_EQ(d.program.find_first_of(" \t\n/"), std::string_view::npos) << what;
    EXPECT_FALSE(d.window_title.empty()) << what;
    // The game leaves in the text mode 03h, which closes the window: it never draws in it.
    EXPECT_NE(d.graphics_mode, 0x03) << what;
    EXPECT_EQ(&pc::describe(d.adapter), &d) << what;
    ASSERT_NE(d.make, nullptr) << what;
    const auto made = d.make();
    ASSERT_NE(made, nullptr) << what;
    EXPECT_FALSE(made->palette().empty()) << what;
    // A machine fitted with it says so and has that adapter, whatever the others are.
    pc::MachineConfig config;
    config.adapter = d.adapter;
    const pc::Machine machine(config);
    EXPECT_EQ(machine.adapter(), d.adapter) << what;
    const pc::DisplayAdapter& fitted = machine.display();
    const pc::DisplayAdapter& own = *made;
    EXPECT_EQ(typeid(fitted), typeid(own)) << what;
  }
}

TEST(AdapterDescription, NamesProgramsTitlesAndModesTellTheAdaptersApart) {
  std::set<std::string_view> names, programs, titles;
  std::set<int> modes;
  for (const pc::AdapterDescription& d : pc::kAdapters) {
    EXPECT_TRUE(names.insert(d.name).second) << "two adapters are called " << d.name;
    EXPECT_TRUE(programs.insert(d.program).second) << "two adapters' programs are " << d.program;
    EXPECT_TRUE(titles.insert(d.window_title).second) << "two windows are titled " << d.window_title;
    EXPECT_TRUE(modes.insert(d.graphics_mode).second) << "two adapters draw in mode " << int{d.graphics_mode};
    EXPECT_EQ(pc::adapter_named(d.name), d.adapter) << d.name;
  }
  // A name is looked up as it is written, and nothing else is one.
  for (const char* name : {"", "ega", "Cga", "EGA ", " CGA", "VGA", "soccer-ega", "Gaffer"}) {
    EXPECT_EQ(pc::adapter_named(name), std::nullopt) << "'" << name << "'";
  }
}

TEST(AdapterDescription, AnAdapterOutsideTheTableIsAFaultNotAnotherAdapter) {
  const auto stray = static_cast<pc::Adapter>(pc::kAdapterCount);
  EXPECT_THROW(pc::describe(stray), std::out_of_range);
  constexpr pc::PerAdapter<int> table{{pc::Adapter::Ega, 1}, {pc::Adapter::Cga, 2}};
  EXPECT_THROW(table[stray], std::out_of_range);
}

TEST(PerAdapter, ATableHoldsOneValueForEachAdapterInTheirOrderOrIsRefused) {
  constexpr pc::PerAdapter<int> table{{pc::Adapter::Ega, 10}, {pc::Adapter::Cga, 20}};
  EXPECT_EQ(table[pc::Adapter::Ega], 10);
  EXPECT_EQ(table[pc::Adapter::Cga], 20);
  using Table = pc::PerAdapter<int>;
  constexpr auto kEga = pc::Adapter::Ega;
  constexpr auto kCga = pc::Adapter::Cga;
  EXPECT_THROW((Table{{kEga, 1}}), std::logic_error) << "one missing";
  EXPECT_THROW((Table{}), std::logic_error) << "none";
  EXPECT_THROW((Table{{kCga, 2}, {kEga, 1}}), std::logic_error) << "out of order";
  EXPECT_THROW((Table{{kEga, 1}, {kEga, 2}}), std::logic_error) << "one twice";
  EXPECT_THROW((Table{{kEga, 1}, {kCga, 2}, {kCga, 3}}), std::logic_error) << "one too many";
}

}  // namespace
