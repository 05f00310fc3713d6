// The window's settings file: what it keeps, what it refuses, and a write that
// replaces the file whole.

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/settings.h"

namespace {

TEST(Settings, WhatIsWrittenReadsBackAndUnsetKeysStayUnset) {
  app::Settings kept;
  kept.width = 1280;
  kept.height = 960;
  kept.x = -20;  // a window partly off the left edge of the desktop
  kept.y = 40;
  kept.fullscreen = false;
  kept.pixel_perfect = true;
  kept.fast_forward = 0;  // max
  kept.pause_when_minimised = false;
  std::string problem;
  EXPECT_EQ(app::parse_settings(app::format_settings(kept), problem), kept) << problem;
  const app::Settings only_size{1024, 768, {}, {}, {}, {}, {}, {}};
  EXPECT_EQ(app::parse_settings(app::format_settings(only_size), problem), only_size) << problem;
  EXPECT_EQ(app::parse_settings("# a comment\n\n", problem), app::Settings{});
}

TEST(Settings, AnyBadLineRefusesTheWholeFileAndNamesTheLine) {
  const char* bad[] = {"width=wide\n", "colour=red\n", "fullscreen=maybe\n", "scaling=blurry\n", "fast_forward=3\n", "pause_when_minimised=sometimes\n", "no equals sign\n",
                       "width=99999999999999999999\n"};
  for (const char* text : bad) {
    std::string problem;
    EXPECT_FALSE(app::parse_settings(text, problem)) << text;
    EXPECT_FALSE(problem.empty()) << text;
  }
}

TEST(Settings, AMissingOrDamagedFileGivesTheDefaultsAndAWriteReplacesIt) {
  const auto folder = std::filesystem::temp_directory_path() / ("gaffer-settings-" + std::to_string(::getpid()));
  const auto file = folder / "gaffer" / "settings";
  std::filesystem::remove_all(folder);
  const app::LoadedSettings missing = app::read_settings(file);
  EXPECT_EQ(missing.settings, app::Settings{});
  EXPECT_TRUE(missing.problem.empty());  // no file is no fault

  std::filesystem::create_directories(file.parent_path());
  std::ofstream(file) << "width=\x01\x02garbage\n";
  const app::LoadedSettings damaged = app::read_settings(file);
  EXPECT_EQ(damaged.settings, app::Settings{});
  EXPECT_FALSE(damaged.problem.empty());

  const app::Settings kept{800, 600, 10, 20, true, false, 2, true};
  EXPECT_EQ(app::write_settings(file, kept), "");
  EXPECT_EQ(app::read_settings(file).settings, kept);
  EXPECT_TRUE(app::read_settings(file).problem.empty());

  // A file that cannot be replaced says why, and leaves no new file beside it.
  std::filesystem::remove(file);
  std::filesystem::create_directories(file);
  EXPECT_EQ(app::write_settings(file, kept), "cannot replace " + file.string() + ": Is a directory");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(file.parent_path()), {}), 1);
  std::filesystem::remove_all(folder);
}

}  // namespace
