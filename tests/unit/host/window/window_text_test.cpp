// What the window says: the CGA build's title tells it from the EGA's, the screenshot
// note keeps the build's title, and the close question goes on playing on Enter and
// Esc (the game's own click keys), quitting only on its Quit button.

#include <gtest/gtest.h>

#include <algorithm>

#include "host/window/window_text.h"

namespace {

using host::window::CloseAnswer;
using host::window::kCloseAnswers;

TEST(WindowText, EachBuildHasItsOwnTitle) {
  EXPECT_EQ(host::window::window_title(pc::Adapter::Ega), "Gaffer");
  EXPECT_EQ(host::window::window_title(pc::Adapter::Cga), "Gaffer (CGA)");
}

TEST(WindowText, TheScreenshotNoteAndTheQuestionNameTheBuild) {
  EXPECT_EQ(host::window::screenshot_note("Gaffer (CGA)", "/d/gaffer-000.png"),
            "Gaffer (CGA) - screenshot saved: /d/gaffer-000.png");
  EXPECT_EQ(host::window::close_question_title("Gaffer"), "Gaffer: quit?");
  EXPECT_EQ(host::window::close_question_title("Gaffer (CGA)"), "Gaffer (CGA): quit?");
}

TEST(WindowText, EnterAndEscGoOnPlaying) {
  const auto on_enter = std::find_if(kCloseAnswers.begin(), kCloseAnswers.end(),
                                     [](const CloseAnswer& a) { return a.on_enter; });
  const auto on_escape = std::find_if(kCloseAnswers.begin(), kCloseAnswers.end(),
                                      [](const CloseAnswer& a) { return a.on_escape; });
  ASSERT_NE(on_enter, kCloseAnswers.end());
  ASSERT_NE(on_escape, kCloseAnswers.end());
  EXPECT_FALSE(on_enter->quits);
  EXPECT_FALSE(on_escape->quits);
  EXPECT_EQ(std::count_if(kCloseAnswers.begin(), kCloseAnswers.end(), [](const CloseAnswer& a) { return a.on_enter; }),
            1);
  EXPECT_EQ(std::count_if(kCloseAnswers.begin(), kCloseAnswers.end(), [](const CloseAnswer& a) { return a.on_escape; }),
            1);
}

TEST(WindowText, OnlyTheQuitButtonQuits) {
  const auto quits = [](const CloseAnswer& a) { return a.quits; };
  ASSERT_EQ(std::count_if(kCloseAnswers.begin(), kCloseAnswers.end(), quits), 1);
  const CloseAnswer& quit = *std::find_if(kCloseAnswers.begin(), kCloseAnswers.end(), quits);
  EXPECT_STREQ(quit.label, "Quit");
  EXPECT_FALSE(quit.on_enter);
  EXPECT_FALSE(quit.on_escape);
}

}  // namespace
