// The host options: what each one takes.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/options.h"

namespace {

std::string refusal(std::vector<const char*> args) {
  args.insert(args.begin(), "soccer-ega");
  std::string error;
  EXPECT_FALSE(app::parse_options(static_cast<int>(args.size()), args.data(), error)) << args[1];
  return error;
}

TEST(Options, AnOptionThatTakesAValueRefusesNoneAndAnEmptyOne) {
  for (const char* option : {"--headless", "--data", "--drives", "--scale", "--floppies"}) {
    SCOPED_TRACE(option);
    const std::string needs = std::string(option) + " needs a value";
    EXPECT_EQ(refusal({option}), needs);
    EXPECT_EQ(refusal({option, ""}), needs);
    EXPECT_EQ(refusal({option, "", "--no-mouse"}), needs);  // not taken as left out
  }
  std::string error;
  const char* given[] = {"soccer-ega", "--headless", "s.script", "--data", "d", "--drives", "r"};
  const auto options = app::parse_options(7, given, error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->headless_script, "s.script");
  EXPECT_EQ(options->data, "d");
  EXPECT_EQ(options->drives, "r");
}

}  // namespace
