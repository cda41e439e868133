// Pointer phases across frames, events that arrive together, extra fingers and keys.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/Debug.h"
#include "platform/World.h"
#include "platform/input/Input.h"

namespace rb {
namespace {

// Drives Input the way a running game does: events are queued, World::Step takes them in, and the
// queries then describe that one frame. A step takes at most one press or release and leaves later
// events waiting, so nothing queued in a burst is lost; many checks here pin down that spreading.
// Input is static, so the fixture resets it together with the world before a test starts. Frame
// and Frames squeeze the button state of successive steps into a string that can be compared at
// once.
class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    Input::Reset();
  }
  void TearDown() override { World::Reset(); }

  // One letter per frame: D down, H held, U up, - nothing.
  static std::string Frame() {
    World::Step(1 / 60.f);
    // The button must read as held in its press frame and as not held in its release frame; '?'
    // marks a contradiction, and since no expected string contains it, the comparison fails.
    if (Input::GetMouseButtonDown(0)) return Input::GetMouseButton(0) ? "D" : "?";
    if (Input::GetMouseButtonUp(0)) return Input::GetMouseButton(0) ? "?" : "U";
    return Input::GetMouseButton(0) ? "H" : "-";
  }
  static std::string Frames(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += Frame();
    return s;
  }
};

TEST_F(InputTest, PressHoldMoveAndReleaseGiveTheTouchPhases) {
  Input::QueuePointer(PointerEventKind::Down, {100, 200});
  World::Step(1 / 60.f);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  // A new touch has no earlier position to differ from, so its delta is zero rather than (100,
  // 200).
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));
  EXPECT_EQ(Vector2(Input::mousePosition()), Vector2(100, 200));

  World::Step(1 / 60.f);
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);

  Input::QueuePointer(PointerEventKind::Move, {130, 160});
  World::Step(1 / 60.f);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The delta is measured from the position of the frame before: 130 - 100 = 30 and 160 - 200 =
  // -40.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(30, -40));

  Input::QueuePointer(PointerEventKind::Up, {140, 150});
  World::Step(1 / 60.f);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_FALSE(Input::GetMouseButton(0));
  ASSERT_EQ(Input::touchCount(), 1);  // the ending touch is still reported in its frame
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_EQ(Vector2(Input::GetTouch(0).position), Vector2(140, 150));

  World::Step(1 / 60.f);
  EXPECT_EQ(Input::touchCount(), 0);
  EXPECT_FALSE(Input::GetMouseButtonUp(0));
}

TEST_F(InputTest, EventsQueuedTogetherAreSpreadOverFramesWithoutLoss) {
  struct Case {
    const char* name;
    std::vector<PointerEventKind> events;
    const char* frames;
  };
  using K = PointerEventKind;
  const Case cases[] = {
      {"down and up", {K::Down, K::Up}, "DU--"},
      {"tap twice", {K::Down, K::Up, K::Down, K::Up}, "DUDU-"},
      {"moves fold into the next press or release", {K::Move, K::Down, K::Move, K::Up}, "DU-"},
      {"a second down is a move", {K::Down, K::Down, K::Up}, "DU-"},
      {"up without down", {K::Up, K::Move}, "--"},
  };
  // Two taps queued at once need four frames, \"DUDU\", because a press and a release never share
  // one. Moves take no frame of their own when a press or release follows, and a second press
  // while already down gives no second D.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Input::Reset();
    float x = 0;
    // Each event lies 10 further right than the last, so the moves are real changes of position.
    for (K k : c.events) Input::QueuePointer(k, {x += 10, 0});
    // The expected string also sets how many frames are run; its trailing '-' frames show that
    // nothing is left over.
    EXPECT_EQ(Frames(int(std::string(c.frames).size())), c.frames);
  }
}

TEST_F(InputTest, ThePressKeepsItsOwnPositionWhenMoreEventsWait) {
  Input::QueuePointer(PointerEventKind::Move, {1, 1});
  Input::QueuePointer(PointerEventKind::Down, {10, 10});
  Input::QueuePointer(PointerEventKind::Move, {20, 20});
  Input::QueuePointer(PointerEventKind::Up, {30, 30});
  World::Step(1 / 60.f);
  // The first frame folds the move to (1, 1) into the press and stops there: the position is that
  // of the press, not that of the events still waiting.
  EXPECT_EQ(Vector2(Input::mousePosition()), Vector2(10, 10));
  World::Step(1 / 60.f);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  EXPECT_EQ(Vector2(Input::mousePosition()), Vector2(30, 30));
  // The second frame takes the move to (20, 20) and the release together, so the delta spans both:
  // from (10, 10) to (30, 30).
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(20, 20));
}

TEST_F(InputTest, ExtraFingersCountBesideThePointer) {
  Input::SetExtraTouches(1);
  // Extra touches count at once, without a step. Their finger ids start at 1, since 0 belongs to
  // the pointer, which also comes first in the list once it is down.
  EXPECT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 1);
  Input::QueuePointer(PointerEventKind::Down, {5, 5});
  World::Step(1 / 60.f);
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).fingerId, 0);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::GetTouch(1).fingerId, 1);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Stationary);
  Input::SetExtraTouches(0);
  EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputTest, TouchOutOfRangeIsLoggedAndCancelled) {
  std::vector<std::string> lines;
  // The sink holds a reference to `lines`, so it is removed before the checks, where a failing
  // ASSERT would leave the test early.
  int sink = Debug::AddSink(
      [&](const std::string& m, const std::string&, LogType) { lines.push_back(m); });
  Debug::SetConsoleOutput(false);
  Touch t = Input::GetTouch(3);
  Debug::SetConsoleOutput(true);
  Debug::RemoveSink(sink);
  EXPECT_EQ(t.fingerId, -1);
  EXPECT_EQ(t.phase, TouchPhase::Canceled);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("GetTouch(3)"), std::string::npos);
}

TEST_F(InputTest, KeyPressesLastOneFrameEach) {
  Input::QueueKey(KeyCode::Escape);
  Input::QueueKey(KeyCode::Escape);
  std::string seen;
  for (int i = 0; i < 3; ++i) {
    World::Step(1 / 60.f);
    // Two presses of the same key are not merged: each gets a frame of its own, and the third
    // frame is empty.
    seen += Input::GetKeyDown(KeyCode::Escape) ? "E" : "-";
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::Return));
  }
  EXPECT_EQ(seen, "EE-");
}

TEST_F(InputTest, WorldResetForgetsQueuedInput) {
  Input::QueuePointer(PointerEventKind::Down, {1, 1});
  Input::QueueKey(KeyCode::Escape);
  // The world's reset is enough by itself; Input::Reset is not called here.
  World::Reset();
  World::Step(1 / 60.f);
  EXPECT_FALSE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
}

// Quiet frames between events: what a frame read goes back to rest in the next one, and what
// is queued after a while still comes in the next frame.
TEST_F(InputTest, EventsAfterQuietFramesTakeEffectAndLastTheirFrame) {
  Input::QueuePointer(PointerEventKind::Down, {10, 10});
  World::Step(1 / 60.f);
  Input::QueuePointer(PointerEventKind::Move, {15, 22});
  World::Step(1 / 60.f);
  // 15 - 10 = 5 and 22 - 10 = 12. The loop below checks that this delta does not linger once the
  // pointer rests.
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 12));
  for (int i = 0; i < 3; ++i) {
    World::Step(1 / 60.f);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));
  }

  // Wheel turns of one frame add up and show for that frame; the place of the last one stays.
  Input::QueueScroll({0, 1}, {10, 20});
  Input::QueueScroll({0, 2}, {30, 40});
  Input::QueueScroll({std::nanf(""), 0}, {50, 60});  // refused
  World::Step(1 / 60.f);
  // 1 + 2 = 3. The turn with a NaN is dropped whole: it neither spoils the sum nor moves the
  // scroll position to (50, 60).
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 3));
  EXPECT_EQ(Input::scrollPosition(), Vector2(30, 40));
  World::Step(1 / 60.f);
  EXPECT_EQ(Input::mouseScrollDelta(), Vector2(0, 0));
  EXPECT_EQ(Input::scrollPosition(), Vector2(30, 40));

  // A key while the pointer is held: one frame, the pointer neither moves nor lets go.
  Input::QueueKey(KeyCode::Escape);
  World::Step(1 / 60.f);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_TRUE(Input::GetMouseButton(0));
  EXPECT_FALSE(Input::GetMouseButtonDown(0));
  World::Step(1 / 60.f);
  EXPECT_FALSE(Input::GetKeyDown(KeyCode::Escape));
  EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(0, 0));
  EXPECT_EQ(Frame(), "H");
  // Released where it was last moved to, after several quiet frames: the release still shows in
  // the very next frame, and for that frame only.
  Input::QueuePointer(PointerEventKind::Up, {15, 22});
  EXPECT_EQ(Frames(3), "U--");
}

}  // namespace
}  // namespace rb
