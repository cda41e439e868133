// The developer console: its five-tap opening gesture, the lines it records and its window.
#include "core/IngameConsole.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/Clock.h"
#include "platform/Screen.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/input/Input.h"

namespace rb {
namespace {

class IngameConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Input::Reset();
    Screen::Reset();
    // The services get a pointer to a fixture member, so TearDown takes it back before the clock
    // is destroyed with the fixture.
    Services::SetClock(&clock);
    Debug::SetConsoleOutput(false);
  }
  void TearDown() override {
    World::Reset();
    Input::Reset();
    Screen::Reset();
    Services::SetClock(nullptr);
    Debug::SetConsoleOutput(true);
  }
  // A fixed time lets the stamp of a recorded line be compared as exact text.
  FixedClock clock{Ticks::FromDateTime({2024, 3, 9, 14, 5, 6})};
};

TEST_F(IngameConsoleTest, FiveQuickTapsOpenTheWindow) {
  struct Case {
    const char* name;
    // Holds one entry less than there are taps, because the first tap is made before the loop at t
    // = 100.
    std::vector<double> gaps;  // seconds between taps
    bool shown;
    // The count left after the last tap: 0 once the window has opened, otherwise the length of the
    // current run.
    int clickCount;
  };
  // The limit applies to each gap and not to the whole run: four gaps of 0.19 s span 0.76 s and
  // still open the window. In the case with the long pause, the tap after 1.0 s starts a new run
  // at 1 and the next one makes it 2.
  const Case cases[] = {
      {"four quick taps", {0.1, 0.1, 0.1}, false, 4},
      {"five quick taps", {0.1, 0.1, 0.1, 0.1}, true, 0},
      {"just under the limit", {0.19, 0.19, 0.19, 0.19}, true, 0},
      {"a pause of exactly 0.2 s restarts", {0.1, 0.1, 0.1, 0.2}, false, 1},
      {"a long pause restarts", {0.1, 0.1, 0.1, 1.0, 0.1}, false, 2},
      {"five after a restart", {0.1, 0.1, 0.5, 0.1, 0.1, 0.1, 0.1}, true, 0},
      {"taps while shown are ignored", {0.1, 0.1, 0.1, 0.1, 0.1, 0.1}, true, 0},
  };
  for (const Case& c : cases) {
    // The window state and the tap count live in the console object, so each case starts with a
    // new one.
    World::Reset();
    IngameConsole* console = IngameConsole::Instance();
    double t = 100;
    console->Tap(t);
    // Tap takes a point in time, not a gap, so t carries the running sum.
    for (double gap : c.gaps) console->Tap(t += gap);
    EXPECT_EQ(console->show, c.shown) << c.name;
    EXPECT_EQ(console->clickCount, c.clickCount) << c.name;
  }
}

TEST_F(IngameConsoleTest, PointerPressesInRealTimeOpenIt) {
  IngameConsole* console = IngameConsole::Instance();
  Time::SetTimeScale(0);  // a paused game still opens it
  for (int i = 0; i < 5; ++i) {
    // Press and release are queued together but take two steps to play out. One pass is therefore
    // one tap, and presses lie 2/60 s, about 0.03 s, apart, well under the 0.2 s limit.
    Input::QueuePointer(PointerEventKind::Down, {500, 500});
    Input::QueuePointer(PointerEventKind::Up, {500, 500});
    World::Step(1 / 60.f);  // pressed in this frame
    EXPECT_EQ(console->show, i == 4) << i;
    World::Step(1 / 60.f);  // released
  }
  // The fixture does not set the time scale itself, so the test puts it back.
  Time::SetTimeScale(1);
}

TEST_F(IngameConsoleTest, RecordsLinesWhileEnabled) {
  // Fetched before the first line is written, because the console has to exist to record it.
  IngameConsole* console = IngameConsole::Instance();
  Debug::Log("one");
  Debug::LogWarning("careful");
  Debug::LogError("bad");
  Debug::LogException("worse");
  Debug::Write(LogType::Assert, "never");
  ASSERT_EQ(console->logs.size(), 5u);
  EXPECT_EQ(console->logs[0].message, "one");
  EXPECT_EQ(console->logs[0].time, "2024-03-09T14:05:06");
  EXPECT_EQ(console->logs[1].type, LogType::Warning);
  EXPECT_EQ(console->normalLogCount, 1);
  EXPECT_EQ(console->warningLogCount, 1);
  // Error, Exception and Assert all count as errors, so the five lines split into 1 + 1 + 3.
  EXPECT_EQ(console->errorLogCount, 3);
  // Scrolled to the newest line of the kinds shown (warnings are hidden by default).
  EXPECT_EQ(console->scrollPosition.y, 100.f * 4);

  console->SetEnabled(false);
  Debug::Log("unseen");
  EXPECT_EQ(console->logs.size(), 5u);
  console->SetEnabled(true);
  // Showing warnings brings the earlier one into the height as well: six lines of 100 give 600,
  // where four of five lines gave 400 before.
  console->showWarning = true;
  Debug::Log("seen");
  EXPECT_EQ(console->logs.size(), 6u);
  EXPECT_EQ(console->scrollPosition.y, 100.f * 6);

  console->ClearLog();
  EXPECT_TRUE(console->logs.empty());
  EXPECT_EQ(console->normalLogCount + console->warningLogCount + console->errorLogCount, 0);
  EXPECT_EQ(console->scrollPosition.y, 0);

  Object::Destroy(console->gameObject());
  Debug::Log("after");  // the sink went with the console
}

TEST_F(IngameConsoleTest, WindowFollowsTheScreen) {
  struct Case {
    int width, height, fontSize;
  };
  // The expected sizes fit 25 * shorter side / 1080, rounded: 720 gives 16.67 and so 17, 1000
  // gives 23.15 and so 23.
  for (const Case c : {Case{1080, 2160, 25}, Case{720, 1280, 17}, Case{2000, 1000, 23}}) {
    World::Reset();
    // Set before the console is created, since its window is checked against this width right
    // after creation.
    Screen::SetResolution(c.width, c.height);
    IngameConsole* console = IngameConsole::Instance();
    // The small window is 100 wide and keeps 20 from the right edge, so at width 1080 it spans 960
    // to 1060.
    const Rect small{c.width - 120.f, 20, 100, 50};
    EXPECT_EQ(console->windowRect, small);
    // Set by hand to prove that Show always falls back to the small window.
    console->screenFulling = true;
    console->Show();
    EXPECT_TRUE(console->show);
    EXPECT_FALSE(console->screenFulling);
    EXPECT_EQ(console->guiFontSize, c.fontSize);
    EXPECT_EQ(console->windowRect, small);
    console->ShowFullScreen();
    EXPECT_EQ(console->windowRect,
              (Rect{20, 20, static_cast<float>(c.width - 40), static_cast<float>(c.height - 40)}));
    console->ShowMinimize();
    EXPECT_EQ(console->windowRect, small);
    console->Hide();
    EXPECT_FALSE(console->show);
  }
}

}  // namespace
}  // namespace rb
