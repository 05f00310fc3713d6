// The benchmarks' frame counts file: what a reader finds in it while the game runs.

#include "host/window/frame_stats.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "support/temp_folder.h"

namespace {

std::string contents(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

TEST(FrameStats, TheFileHoldsTheCountsAsTheyStandAtTheLastWrite) {
  test::TempFolder folder("frame-stats");
  const auto file = folder.path() / "stats";
  host::window::FrameStats stats(file.string());
  ASSERT_TRUE(stats.on());
  EXPECT_EQ(contents(file), "retraces 0\npictures 0\n");  // there from the start
  for (int i = 0; i < 12; ++i) stats.count_retrace();
  stats.count_picture();
  EXPECT_EQ(contents(file), "retraces 0\npictures 0\n");  // counted, not yet written
  stats.write();
  EXPECT_EQ(contents(file), "retraces 12\npictures 1\n");
  // Written again in place, longer: nothing of the earlier text is left over.
  for (int i = 0; i < 988; ++i) stats.count_retrace();
  stats.write();
  EXPECT_EQ(contents(file), "retraces 1000\npictures 1\n");
}

TEST(FrameStats, NoFileNamedOrNoneThatCanBeMadeCountsNothing) {
  test::TempFolder folder("frame-stats");
  for (const std::string& name : {std::string{}, (folder.path() / "missing" / "stats").string()}) {
    host::window::FrameStats stats(name);
    EXPECT_FALSE(stats.on()) << name;
    stats.count_retrace();
    stats.write();  // harmless
  }
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "missing"));
}
