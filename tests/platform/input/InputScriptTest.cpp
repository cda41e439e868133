// Parsing scripted pointer input, refusing bad lines by number, and mapping it to the screen.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>

#include "platform/Screen.h"
#include "platform/World.h"
#include "platform/input/InputRecorder.h"
#include "platform/input/InputScript.h"

namespace rb {
namespace {

// Turns script text into an ordered list of events and plays it into Input. Parse or Load gives
// the events or an error; QueueUpTo then hands over those due by a given frame, and the next
// World::Step makes them visible to Input's queries. The screen size, the click resolver and Input
// are shared static state, so tests that play a script set them up first. InputRecorder writes the
// same format, which is checked by reading its output back.
TEST(InputScriptTest, ParsesEventsCommentsAndBlankLines) {
  const char* text =
      "# aim and fire\n"
      "\n"
      "0 down 540 1800\r\n"
      "3 move 300.5 900   # drag left\n"
      "   3 up 300.5 900\n";
  std::string error;
  auto script = InputScript::Parse(text, &error);
  ASSERT_TRUE(script) << error;
  ASSERT_EQ(script->events().size(), 3u);
  const auto& e = script->events();
  EXPECT_EQ(e[0].frame, 0u);
  EXPECT_EQ(e[0].kind, PointerEventKind::Down);
  EXPECT_EQ(e[0].reference, Vector2(540, 1800));
  EXPECT_EQ(e[0].line, 3);
  EXPECT_EQ(e[1].kind, PointerEventKind::Move);
  EXPECT_EQ(e[1].reference, Vector2(300.5f, 900));
  EXPECT_EQ(e[2].kind, PointerEventKind::Up);
  EXPECT_EQ(e[2].line, 5);
  EXPECT_EQ(script->lastFrame(), 3u);
}

TEST(InputScriptTest, RefusesTheFirstBadLineWithItsNumber) {
  struct Case {
    const char* text;
    const char* error;
  };
  const Case cases[] = {
      {"0 down 1 1\n1 press 5 5\n", "input script line 2: unknown pointer event 'press'"},
      {"0 down 1\n", "input script line 1: expected 'FRAME down|move|up X Y'"},
      {"0 down 1 1 1\n", "input script line 1: expected"},
      {"#\n\n-1 up 1 1\n", "input script line 3: frame '-1' is not a whole number"},
      {"x up 1 1\n", "input script line 1: frame 'x'"},
      {"5 down 1 1\n4 up 1 1\n", "input script line 2: frame 4 comes after frame 5"},
      {"0 move 1e3 5\n", "input script line 1: coordinates '1e3 5' are not numbers"},
      {"0 move nan 5\n", "input script line 1: coordinates"},
      {"0 move 1081 5\n", "input script line 1: point (1081, 5) lies outside"},
      {"0 move 5 -2\n", "input script line 1: point (5, -2) lies outside"},
      {"0 key home\n", "input script line 1: unknown key 'home' (use back)"},
      {"0 click\n", "input script line 1: expected 'FRAME key back' or 'FRAME click NAME'"},
      {"3 key back\n2 click ok\n", "input script line 2: frame 2 comes after frame 3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string error;
    EXPECT_FALSE(InputScript::Parse(c.text, &error));
    // rfind from position 0 can match only at the very start, so a case may give just the
    // beginning of its message.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
  }
}

TEST(InputScriptTest, KeysAndClicksByNameAreQueuedWhereTheResolverPoints) {
  auto script = InputScript::Parse("0 key back\n1 click okButton\n1 click missing\n");
  ASSERT_TRUE(script);
  // Names are not looked up while parsing: `missing` still makes an event, and a click is a single
  // event here although it later gives both a press and a release.
  ASSERT_EQ(script->events().size(), 3u);
  EXPECT_EQ(script->events()[0].action, ScriptedPointer::Action::Key);
  EXPECT_EQ(script->events()[1].target, "okButton");
  World::Reset();
  Input::Reset();
  Screen::SetResolution(1080, 2160);
  InputScript::SetClickResolver([](const std::string& name) -> std::optional<Vector2> {
    if (name == "okButton") return Vector2{100, 160};
    return std::nullopt;
  });
  // Queueing alone changes nothing a query can see; the step after it takes the key in.
  script->QueueUpTo(0);
  World::Step(1.f / 60);
  EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
  script->QueueUpTo(1);  // the missing name is logged and skipped
  World::Step(1.f / 60);
  EXPECT_TRUE(Input::GetMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition().x, 100);
  // The resolver answers in reference pixels, with y counted from the top: 160 becomes 2160 - 160
  // = 2000 on this screen.
  EXPECT_EQ(Input::mousePosition().y, 2000);
  // The click queued its release along with its press, so one more step ends it without further
  // queueing.
  World::Step(1.f / 60);
  EXPECT_TRUE(Input::GetMouseButtonUp(0));
  // The resolver is static and would otherwise stay set for later tests in the same process.
  InputScript::SetClickResolver({});
  Input::Reset();
}

TEST(InputScriptTest, ARecordedPlayReadsBackAsTheSameScript) {
  // The process id keeps test processes that run side by side from writing to one file.
  const std::string path =
      ::testing::TempDir() + "/rebound-record-" + std::to_string(::getpid()) + ".input";
  std::string error;
  {
    // The inner block ends the recorder's life before Load opens the path, so the file is read
    // only after its writer is gone.
    InputRecorder recorder;
    ASSERT_TRUE(recorder.Open(path, 42, "", error)) << error;
    recorder.Pointer(3, PointerEventKind::Down, {540.04f, 1400.26f});
    recorder.Pointer(4, PointerEventKind::Move, {500, 1380});
    recorder.Back(9);
    recorder.Pointer(9, PointerEventKind::Up, {500, 1380});
  }
  auto script = InputScript::Load(path, &error);
  std::remove(path.c_str());
  ASSERT_TRUE(script) << error;
  ASSERT_EQ(script->events().size(), 4u);
  EXPECT_EQ(script->events()[0].reference, InputRecorder::Rounded({540.04f, 1400.26f}));
  // Coordinates are recorded to one decimal: 540.04 becomes 540 and 1400.26 becomes 1400.3.
  EXPECT_EQ(script->events()[0].reference, Vector2(540, 1400.3f));
  // The key and the release share frame 9, and they read back in the order they were recorded.
  EXPECT_EQ(script->events()[2].action, ScriptedPointer::Action::Key);
  EXPECT_EQ(script->events()[3].kind, PointerEventKind::Up);
  EXPECT_EQ(script->lastFrame(), 9u);
  EXPECT_FALSE(InputRecorder().Open("/nonexistent/dir/play.input", 1, "", error));
}

TEST(InputScriptTest, MissingFileIsReported) {
  std::string error;
  EXPECT_FALSE(InputScript::Load("/nonexistent/script.txt", &error));
  EXPECT_NE(error.find("/nonexistent/script.txt"), std::string::npos);
}

TEST(InputScriptTest, ReferencePixelsMapToTheCurrentScreenWithYFlipped) {
  struct Case {
    int width, height;
    Vector2 reference, screen;
  };
  const Case cases[] = {
      {1080, 2160, {0, 0}, {0, 2160}},
      {1080, 2160, {540, 2160}, {540, 0}},
      {540, 1080, {1080, 540}, {540, 810}},
      {720, 1600, {270, 1080}, {180, 800}},
  };
  // The axes scale separately from a reference of 1080 by 2160, then y is flipped. In the last
  // case x is 270 * 720 / 1080 = 180 and y is 1600 - 1080 * 1600 / 2160 = 800.
  for (const Case& c : cases) {
    Screen::SetResolution(c.width, c.height);
    Vector2 s = InputScript::ReferenceToScreen(c.reference);
    EXPECT_FLOAT_EQ(s.x, c.screen.x);
    EXPECT_FLOAT_EQ(s.y, c.screen.y);
  }
  Screen::Reset();
}

TEST(InputScriptTest, QueuesEachEventBeforeItsFrame) {
  World::Reset();
  Input::Reset();
  Screen::Reset();
  auto script = InputScript::Parse("1 down 100 2060\n1 up 100 2060\n3 down 200 160\n");
  ASSERT_TRUE(script);
  std::string seen;
  for (uint64_t frame = 0; frame < 5; ++frame) {
    script->QueueUpTo(frame);
    World::Step(1 / 60.f);
    // A pointer that is merely held also gives '-': the last letter is frame 4, where the press of
    // frame 3 is still down.
    seen += Input::GetMouseButtonDown(0) ? "D" : Input::GetMouseButtonUp(0) ? "U" : "-";
  }
  // The up queued with the down of frame 1 takes effect a frame later.
  EXPECT_EQ(seen, "-DUD-");
  EXPECT_EQ(Vector2(Input::mousePosition()), Vector2(200, 2000));
  World::Reset();
}

}  // namespace
}  // namespace rb
