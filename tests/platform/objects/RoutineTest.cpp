// Routines waiting game time, real time and frames, under different time scales.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Time.h"
#include "platform/World.h"

namespace rb {
namespace {

class Host : public Component {
  REBOUND_COMPONENT(Host)
};

class RoutineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    World::Reset();
    host = GameObject::Create("host")->AddComponent<Host>();
  }
  void TearDown() override { World::Reset(); }
  // Frames of 0.1 s until `done` or the limit; returns the frames stepped.
  int StepUntil(const bool& done, int limit = 1000) {
    int n = 0;
    while (!done && n < limit) {
      World::Step(0.1f);
      ++n;
    }
    return n;
  }
  Host* host = nullptr;
};

Routine WaitGame(float s, bool& done) {
  co_await WaitForSeconds{s};
  done = true;
}

Routine WaitReal(float s, bool& done) {
  co_await WaitForSecondsRealtime{s};
  done = true;
}

TEST_F(RoutineTest, GameTimeFollowsTheTimeScaleAndRealTimeDoesNot) {
  struct Case {
    float scale;
    bool realTime;
    int frames;  // of 0.1 s to finish a 1 s wait
  };
  for (Case c : {Case{1, false, 10}, Case{2, false, 5}, Case{0, false, 1000}, Case{0, true, 10},
                 Case{2, true, 10}}) {
    World::Reset();
    host = GameObject::Create("host")->AddComponent<Host>();
    Time::SetTimeScale(c.scale);
    bool done = false;
    host->StartCoroutine(c.realTime ? WaitReal(1, done) : WaitGame(1, done));
    EXPECT_EQ(StepUntil(done), c.frames) << "scale " << c.scale << " real " << c.realTime;
  }
}

Routine Inner(std::vector<int>& log) {
  log.push_back(2);
  co_await NextFrame{};
  log.push_back(3);
}

Routine Outer(std::vector<int>& log) {
  log.push_back(1);
  co_await Inner(log);
  log.push_back(4);
  co_await WaitUntil{[&log] { return log.size() >= 5; }};
  log.push_back(6);
}

TEST_F(RoutineTest, NestedRoutinesRunInOrderAndStartAtOnce) {
  std::vector<int> log;
  host->StartCoroutine(Outer(log));
  EXPECT_EQ(log, (std::vector<int>{1, 2}));
  World::Step(0.1f);
  EXPECT_EQ(log, (std::vector<int>{1, 2, 3, 4}));
  log.push_back(5);
  World::Step(0.1f);
  EXPECT_EQ(log, (std::vector<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

Routine CountsAtOnce(int& n) {
  ++n;
  co_return;
}

Routine ManyNestedThatFinishAtOnce(int count, int& n, bool& done) {
  for (int i = 0; i < count; ++i) co_await CountsAtOnce(n);
  done = true;
}

Routine Chain(int depth, int& reached) {
  if (depth == 0) {
    ++reached;
    co_await NextFrame{};
    ++reached;
    co_return;
  }
  co_await Chain(depth - 1, reached);
}

// Starting and finishing nested routines hands control back and forth through the scheduler,
// on a flat stack: a long run of them, or a deep chain, neither overflows it nor waits a frame.
TEST_F(RoutineTest, NestedHandOversNeitherGrowTheStackNorWait) {
  int n = 0;
  bool done = false;
  host->StartCoroutine(ManyNestedThatFinishAtOnce(200000, n, done));
  EXPECT_TRUE(done);
  EXPECT_EQ(n, 200000);

  int reached = 0;
  host->StartCoroutine(Chain(5000, reached));
  EXPECT_EQ(reached, 1);
  World::Step(0.1f);
  EXPECT_EQ(reached, 2);
  EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

TEST_F(RoutineTest, StoppingOneAllOrByDeactivation) {
  bool a = false, b = false, c = false;
  RoutineHandle ha = host->StartCoroutine(WaitGame(0.5f, a));
  host->StartCoroutine(WaitGame(0.5f, b));
  EXPECT_TRUE(ha.IsRunning());
  host->StopCoroutine(ha);
  EXPECT_FALSE(ha.IsRunning());
  host->StopAllCoroutines();
  host->StartCoroutine(WaitGame(0.5f, c));
  host->gameObject()->SetActive(false);
  host->gameObject()->SetActive(true);
  for (int i = 0; i < 10; ++i) World::Step(0.1f);
  EXPECT_FALSE(a);
  EXPECT_FALSE(b);
  EXPECT_FALSE(c);
  EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

Routine StopsItself(Host* host, int& steps) {
  ++steps;
  host->StopAllCoroutines();
  co_await NextFrame{};
  ++steps;
}

TEST_F(RoutineTest, ARoutineCanStopItselfAndDiesWithItsOwner) {
  int steps = 0;
  host->StartCoroutine(StopsItself(host, steps));
  World::Step(0.1f);
  EXPECT_EQ(steps, 1);
  bool done = false;
  host->StartCoroutine(WaitGame(0.2f, done));
  Object::DestroyImmediate(host->gameObject());
  for (int i = 0; i < 5; ++i) World::Step(0.1f);
  EXPECT_FALSE(done);
}

std::vector<std::string> switches;

// Journals its switches in `switches`, as "id:on" and "id:off".
class Switched : public Component {
  REBOUND_COMPONENT(Switched)
 public:
  std::string id;

 protected:
  void OnEnable() override { switches.push_back(id + ":on"); }
  void OnDisable() override { switches.push_back(id + ":off"); }
};

// Runs `atEnd` when the routine's frame goes, however it ends.
struct AtEnd {
  std::function<void()> run;
  ~AtEnd() { run(); }
};

Routine RunsUntilStopped(std::function<void()> atEnd) {
  AtEnd end{std::move(atEnd)};
  while (true) co_await NextFrame{};
}

// The end of a routine stopped by a deactivation may take components off the object and put
// others on it; the switch's hooks reach what is there once the routines have ended.
TEST_F(RoutineTest, ARoutineEndedByDeactivationMayChangeTheObjectBeingSwitched) {
  GameObject* go = host->gameObject();
  auto add = [&](const std::string& id) {
    auto* s = go->AddComponent<Switched>();
    s->id = id;
    return s;
  };
  add("a");
  Switched* b = add("b");
  host->StartCoroutine(RunsUntilStopped([&] {
    Object::DestroyImmediate(b);
    add("c");
  }));
  switches.clear();
  go->SetActive(false);
  EXPECT_EQ(switches, (std::vector<std::string>{"b:off", "a:off"}));
  switches.clear();
  go->SetActive(true);
  EXPECT_EQ(switches, (std::vector<std::string>{"a:on", "c:on"}));
}

// Deactivation stops an object's routines there and then, however the component's earlier
// routines ended, and a copy made while one runs owns none of them.
TEST_F(RoutineTest, DeactivationStopsRoutinesAtOnceHoweverEarlierOnesEnded) {
  bool ignored = false;
  int steps = 0;
  const std::vector<std::pair<const char*, std::function<void()>>> endings = {
      {"none started", [] {}},
      {"finished on its own",
       [&] {
         host->StartCoroutine(WaitGame(0.1f, ignored));
         World::Step(0.1f);
         World::Step(0.1f);
       }},
      {"stopped by its handle",
       [&] { host->StopCoroutine(host->StartCoroutine(WaitGame(1, ignored))); }},
      {"stopped with all the others",
       [&] {
         host->StartCoroutine(WaitGame(1, ignored));
         host->StartCoroutine(WaitGame(2, ignored));
         host->StopAllCoroutines();
       }},
      {"stopped itself while it ran", [&] { host->StartCoroutine(StopsItself(host, steps)); }},
      {"its object went inactive",
       [&] {
         host->StartCoroutine(WaitGame(1, ignored));
         host->gameObject()->SetActive(false);
         host->gameObject()->SetActive(true);
       }},
      {"its object was copied",
       [&] {
         host->StartCoroutine(WaitGame(1, ignored));
         Host* copy = GameObject::Instantiate(host->gameObject())->GetComponent<Host>();
         copy->StartCoroutine(WaitGame(1, ignored));
         copy->gameObject()->SetActive(false);  // stops the copy's routine, not the original's
         EXPECT_EQ(RoutineScheduler::Count(), 1u);
         Object::DestroyImmediate(copy->gameObject());
       }},
  };
  for (const auto& [name, ending] : endings) {
    SCOPED_TRACE(name);
    ending();
    bool done = false;
    host->StartCoroutine(WaitGame(0.5f, done));
    host->StartCoroutine(WaitGame(0.7f, done));
    EXPECT_GE(RoutineScheduler::Count(), 2u);
    host->gameObject()->SetActive(false);
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
    host->gameObject()->SetActive(true);
    for (int i = 0; i < 10; ++i) World::Step(0.1f);
    EXPECT_FALSE(done);
  }
}

Routine Wakes(std::vector<std::string>& log, std::string name) {
  co_await WaitForSeconds{0.15f};
  log.push_back(name);
}

Routine StartedInATick(std::vector<std::string>& log) {
  log.push_back("d starts");
  co_await WaitUntil{[] { return true; }};
  log.push_back("d");
}

Routine WakesAndMeddles(Host* host, GameObject* other, std::vector<std::string>& log,
                        RoutineHandle& victim) {
  co_await WaitForSeconds{0.15f};
  log.push_back("a");
  host->StopCoroutine(victim);
  log.push_back(victim.IsRunning() ? "c runs" : "c stopped");
  other->SetActive(false);
  host->StartCoroutine(StartedInATick(log));
}

// Routines woken in one frame run in the order they were started. One stopped by another that
// woke before it, or whose owner went inactive, does not run; one started during the frame runs
// up to its first wait at once and is looked at again only in the next frame.
TEST_F(RoutineTest, RoutinesChangedDuringAFrameKeepTheirOrderAndTiming) {
  Host* other = GameObject::Create("other")->AddComponent<Host>();
  std::vector<std::string> log;
  RoutineHandle c;
  host->StartCoroutine(WakesAndMeddles(host, other->gameObject(), log, c));
  host->StartCoroutine(Wakes(log, "b"));
  c = host->StartCoroutine(Wakes(log, "c"));
  other->StartCoroutine(Wakes(log, "f"));
  host->StartCoroutine(Wakes(log, "e"));
  EXPECT_EQ(RoutineScheduler::Count(), 5u);
  World::Step(0.1f);
  EXPECT_TRUE(log.empty());
  World::Step(0.1f);
  EXPECT_EQ(log, (std::vector<std::string>{"a", "c stopped", "d starts", "b", "e"}));
  EXPECT_EQ(RoutineScheduler::Count(), 1u);
  World::Step(0.1f);
  EXPECT_EQ(log.back(), "d");
  EXPECT_EQ(RoutineScheduler::Count(), 0u);
}

// Notes the frame of every wake: `waits` game seconds each (negative: real seconds).
Routine WakeLog(std::vector<float> waits, std::vector<uint64_t>& frames) {
  for (float w : waits) {
    if (w < 0)
      co_await WaitForSecondsRealtime{-w};
    else
      co_await WaitForSeconds{w};
    frames.push_back(Time::frameCount());
  }
}

// A frame in which no routine can be due skips the routines altogether: a routine still wakes in
// the frame its wait ends, whatever the others wait for and whenever they were started.
TEST_F(RoutineTest, EveryRoutineWakesInTheFrameItsWaitEnds) {
  struct Case {
    const char* name;
    std::vector<std::vector<float>> routines;   // started together, in this order
    std::vector<std::vector<uint64_t>> frames;  // of 0.1 s, from 1
    float timeScale = 1;                        // from frame 3 to frame 6
  };
  const std::vector<Case> cases = {
      {"a short wait started after a long one", {{0.55f}, {0.15f}}, {{6}, {2}}},
      {"one not due when another wakes", {{0.35f}, {0.15f, 0.15f}}, {{4}, {2, 4}}},
      {"waits one after another", {{0.15f, 0.25f, 0.05f}}, {{2, 5, 6}}},
      {"a zero wait lasts a frame", {{0, 0, 0.55f}}, {{1, 2, 8}}},
      {"real time while the game is paused", {{-0.45f}, {0.45f}}, {{5}, {9}}, 0},
      {"game time in fast forward", {{0.65f}, {-0.65f}}, {{5}, {7}}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    World::Reset();
    host = GameObject::Create("host")->AddComponent<Host>();
    std::vector<std::vector<uint64_t>> frames(c.routines.size());
    for (size_t i = 0; i < c.routines.size(); ++i)
      host->StartCoroutine(WakeLog(c.routines[i], frames[i]));
    for (int frame = 1; frame <= 12; ++frame) {
      Time::SetTimeScale(frame >= 3 && frame <= 6 ? c.timeScale : 1);
      World::Step(0.1f);
    }
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(RoutineScheduler::Count(), 0u);
  }
  Time::SetTimeScale(1);
}

}  // namespace
}  // namespace rb
