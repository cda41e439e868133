// Loops, callbacks, pausing, completing and killing tweens, by handle and by target; destroyed
// targets, callbacks that create and kill tweens, update order, delayed calls and recycling.
#include <string>
#include <vector>

#include "platform/store/LogCapture.h"
#include "platform/tween/TweenFixture.h"
#include "platform/tween/TweenManager.h"

namespace rb {
namespace {

// Drives tweens mostly in frames of 1/8 s and checks the values and callbacks they leave behind.
// The ramps write the fixture's value through a getter and a setter, while other tweens move
// transforms or fade the float of a small component, so that their targets can be killed or
// destroyed under them. Callbacks append to logs or counters, which are compared after a known
// number of frames. Tests that run a table of cases reset the world before each one, because
// tweens left running would carry over.
class Painted : public Component {
  REBOUND_COMPONENT(Painted)
 public:
  float alpha = 1;
};

class TweenLifecycleTest : public TweenFixture {
 protected:
  float value = 0;
  std::vector<std::string> log;
  // value: 0 -> 1 over one second, linear.
  TweenHandle Ramp(float seconds = 1) {
    // The lambdas capture this, so the tween must not outlive the fixture. It starts from whatever
    // value holds when it begins, which is why some tests set value back to 0 before another ramp.
    return Tweens::To([this] { return value; }, [this](float v) { value = v; }, 1.f, seconds)
        .SetEase(Ease::Linear);
  }
  std::function<void()> Note(std::string what) {
    // Copies the text into the callback, which runs long after the argument is gone.
    return [this, what] { log.push_back(what); };
  }
};

TEST_F(TweenLifecycleTest, LoopsRestartYoyoAndIncrement) {
  struct Sample {
    int frame;  // of 1/8 s since the start
    float value;
  };
  struct Case {
    LoopType type;
    int loops;
    std::vector<Sample> samples;
    float final;  // exact; NaN: still running after the samples
    int steps;    // OnStepComplete calls at the end
  };
  // NaN equals nothing, itself included, so the loop below has to ask std::isnan instead of
  // comparing.
  const float running = std::nanf("");
  // A loop is 8 frames, so frame 10 is a quarter into the second one: Restart shows 0.25, Yoyo
  // 0.75 on its way back and Incremental 1 + 0.25. Two yoyo loops end back at 0. In the endless
  // case frame 84 is 10.5 s (eleventh loop, forward) and frame 92 is 11.5 s (twelfth, backward),
  // both at 0.5, with 11 loops finished.
  const Case cases[] = {
      {LoopType::Restart, 3, {{2, 0.25f}, {10, 0.25f}, {20, 0.5f}}, 1, 3},
      {LoopType::Yoyo, 3, {{2, 0.25f}, {10, 0.75f}, {18, 0.25f}}, 1, 3},
      {LoopType::Yoyo, 2, {{6, 0.75f}, {12, 0.5f}}, 0, 2},
      {LoopType::Incremental, 3, {{10, 1.25f}, {20, 2.5f}}, 3, 3},
      {LoopType::Yoyo, -1, {{84, 0.5f}, {92, 0.5f}}, running, 11},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(static_cast<int>(c.type)) + " x" + std::to_string(c.loops));
    World::Reset();
    value = 0;
    int steps = 0, completes = 0;
    TweenHandle h = Ramp().SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; });
    h.OnComplete([&] { ++completes; });
    int frame = 0;
    for (const Sample& s : c.samples) {
      // Sample frames count from the start, so only the difference is stepped: samples at 2 and 10
      // mean 2 frames, then 8 more.
      Frames(s.frame - frame);
      frame = s.frame;
      EXPECT_NEAR(value, s.value, 1e-5f) << "frame " << frame;
    }
    if (std::isnan(c.final)) {
      EXPECT_TRUE(h.IsActive());
      EXPECT_EQ(steps, c.steps);
      continue;
    }
    // Three loops take 24 frames, so 40 more are plenty, and the surplus would show a callback
    // that ran twice.
    Frames(40);
    EXPECT_FALSE(h.IsActive());
    EXPECT_EQ(value, c.final);
    EXPECT_EQ(steps, c.steps);
    EXPECT_EQ(completes, 1);
  }
}

TEST_F(TweenLifecycleTest, CallbacksRunInOrderAndTheStartValueIsReadAfterTheDelay) {
  // The delay ends at frame 2, which gives start and an update at 0.5; frame 3 gives 0.75. Frame 4
  // closes the first loop, so step comes before an update that already shows the second loop's
  // start, 0.5. Frame 5 gives 0.75 again, and frame 6 reaches the end: there the update at 1 comes
  // first, then step, complete and kill.
  TweenHandle h = Ramp(0.25f).SetDelay(0.25f).SetLoops(2).OnStart(Note("start"));
  // The completion callback holds its own copy of the handle; the plain "complete" in the log
  // shows that the tween is already inactive by then.
  h.OnUpdate([this] { log.push_back("update " + std::to_string(value)); })
      .OnStepComplete(Note("step"))
      .OnComplete([this, h] { log.push_back(h.IsActive() ? "complete active" : "complete"); })
      .OnKill(Note("kill"));
  Frames(1);
  EXPECT_TRUE(log.empty());  // still waiting
  value = 0.5f;              // moved while the tween waits: it starts from here
  Frames(5);
  EXPECT_EQ(log, (std::vector<std::string>{"start", "update 0.500000", "update 0.750000", "step",
                                           "update 0.500000", "update 0.750000", "update 1.000000",
                                           "step", "complete", "kill"}));
}

TEST_F(TweenLifecycleTest, PauseHoldsRestartRewindsCompleteJumpsToTheEnd) {
  TweenHandle h = Ramp();
  Frames(2);
  h.Pause();
  EXPECT_FALSE(h.IsPlaying());
  Frames(4);
  EXPECT_FLOAT_EQ(value, 0.25f);
  h.Play();
  Frames(2);
  EXPECT_FLOAT_EQ(value, 0.5f);
  EXPECT_FLOAT_EQ(h.Elapsed(), 0.5f);
  // Restart writes the start value at once, without waiting for a frame, and the tween goes on
  // playing.
  h.Restart();
  EXPECT_EQ(value, 0);
  Frames(1);
  EXPECT_FLOAT_EQ(value, 0.125f);

  int completes = 0;
  h.OnComplete([&] { ++completes; });
  // Runs OnComplete inside the call. The second Complete below finds an inactive handle and must
  // not run it again.
  h.Complete();
  EXPECT_EQ(value, 1);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(h.IsActive());
  h.Complete();
  EXPECT_EQ(completes, 1);
}

TEST_F(TweenLifecycleTest, CompletingAForeverYoyoEndsTheLoopItIsIn) {
  int completes = 0;
  TweenHandle h = Ramp().SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completes; });
  Frames(10);  // 1.25 s: on the way back
  // The second loop runs from 1 back to 0, so completing lands on 0 and not on the ramp's end
  // value 1.
  h.Complete();
  EXPECT_EQ(value, 0);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(h.IsActive());
}

TEST_F(TweenLifecycleTest, KillStopsWithoutCompletingUnlessAsked) {
  int completes = 0, kills = 0;
  TweenHandle a = Ramp().OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
  Frames(2);
  a.Kill();
  Frames(2);
  EXPECT_FLOAT_EQ(value, 0.25f);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(kills, 1);

  TweenHandle b = Ramp().OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
  // b has not had a frame yet. Killing with true still has to jump to the end and run both
  // callbacks before the call returns.
  Tweens::Kill(b, true);
  EXPECT_EQ(value, 1);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(kills, 2);
}

TEST_F(TweenLifecycleTest, KillByTargetTakesEveryTweenOfThatTargetOnly) {
  GameObject* a = Make("a");
  GameObject* b = Make("b");
  Painted* paint = a->AddComponent<Painted>();
  int completes = 0;
  // The move and the scale are made on the transform, yet a kill by the game object takes them
  // along: with the delayed call bound by SetTarget that makes 3.
  Tweens::Move(a->transform(), {4, 0, 0}, 1).OnComplete([&] { ++completes; });
  Tweens::Scale(a->transform(), 2.f, 1).OnComplete([&] { ++completes; });
  Tweens::DelayedCall(1, [&] { ++completes; }).SetTarget(a);
  Tweens::Fade(
      paint, [paint] { return paint->alpha; }, [paint](float v) { paint->alpha = v; }, 0, 1);
  TweenHandle other = Tweens::Move(b->transform(), {4, 0, 0}, 1);
  Frames(1);
  EXPECT_TRUE(Tweens::IsTweening(a));
  EXPECT_TRUE(Tweens::IsTweening(paint));

  // The component is a target of its own: killing its object leaves the fade running.
  EXPECT_EQ(Tweens::Kill(a), 3);
  EXPECT_FALSE(Tweens::IsTweening(a));
  EXPECT_TRUE(Tweens::IsTweening(paint));
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(Tweens::Kill(paint, true), 1);
  EXPECT_EQ(paint->alpha, 0);
  EXPECT_TRUE(other.IsActive());
  EXPECT_EQ(Tweens::Kill(b->transform(), true), 1);
  EXPECT_EQ(b->transform().position(), Vector3(4, 0, 0));
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
  EXPECT_EQ(Tweens::Kill(nullptr), 0);
}

TEST_F(TweenLifecycleTest, DestroyedTargetsEndTheirTweensSilently) {
  GameObject* a = Make("a");
  Painted* paint = a->AddComponent<Painted>();
  int calls = 0;
  auto count = [&] { ++calls; };
  Tweens::Move(a->transform(), {4, 0, 0}, 1).OnComplete(count).OnKill(count);
  // The setter writes into the component: called after the destruction it would write freed
  // memory.
  Tweens::Fade(
      paint, [paint] { return paint->alpha; }, [paint](float v) { paint->alpha = v; }, 0, 1)
      .OnComplete(count)
      .OnKill(count);
  Tweens::DelayedCall(0.5f, count).SetTarget(a).OnKill(count);
  Frames(1);
  // The three tweens lose their target while active. Neither completion nor kill callbacks may run
  // in the 10 frames after, though the delayed call would have been due at frame 4.
  Object::DestroyImmediate(a);
  Frames(10);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenLifecycleTest, ATweenEarlierInTheFrameMayDestroyTheTargetOfALaterOne) {
  GameObject* a = Make("a");
  GameObject* b = Make("b");
  // Due in the first frame and made first, so it destroys b just before b's move would update in
  // that same frame. It is bound to a, which stays alive.
  Tweens::DelayedCall(
      0.125f, [b] { Object::DestroyImmediate(b); }, false)
      .SetTarget(a);
  int calls = 0;
  Tweens::Move(b->transform(), {1, 1, 0}, 1).OnUpdate([&] { ++calls; });
  Frames(3);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(TweenLifecycleTest, CallbacksMayCreateAndKillTweensSafely) {
  GameObject* g = Make("g");
  // A new tween made by a completion waits for the next frame.
  TweenHandle next;
  // The call is due in frame 1 and fills next through the reference. The new move still shows x =
  // 0 in that frame and one step of 1/8 in the next.
  Tweens::DelayedCall(
      0.125f, [&] { next = Tweens::LocalMoveX(g->transform(), 1, 1).SetEase(Ease::Linear); },
      false);
  Frames(1);
  EXPECT_TRUE(next.IsActive());
  EXPECT_EQ(g->transform().localPosition().x, 0);
  Frames(1);
  EXPECT_FLOAT_EQ(g->transform().localPosition().x, 0.125f);
  next.Kill();

  // A tween killing itself from its own update gets no more calls and no completion.
  int updates = 0, completes = 0, kills = 0;
  TweenHandle self;
  // self is captured by reference, as the handle is assigned only after OnUpdate has returned. The
  // second Kill meets a tween that is already dead, so kills stays at 1.
  self = Ramp().OnUpdate([&] {
    ++updates;
    self.Kill();
    self.Kill();
  });
  self.OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
  // A tween killing one made after it: that one does not move in this frame.
  int laterUpdates = 0;
  TweenHandle later;
  // Made first, this ramp updates first, so later is dead before its turn comes even in frame 1.
  Ramp().OnUpdate([&] { later.Kill(); });
  later = Tweens::LocalMoveY(g->transform(), 5, 1).OnUpdate([&] { ++laterUpdates; });
  Frames(3);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(laterUpdates, 0);
  EXPECT_EQ(g->transform().localPosition().y, 0);

  // Killing everything from a callback and starting afresh.
  Tweens::KillAll();
  TweenHandle fresh;
  // KillAll also takes the ramp made below, so only fresh is left after the frame. It needs 8
  // frames of its own, which the 9 below cover.
  Tweens::DelayedCall(0, [&] {
    Tweens::KillAll();
    fresh = Ramp();
  });
  Ramp();
  Frames(1);
  EXPECT_EQ(Tweens::ActiveCount(), 1u);
  Frames(9);
  EXPECT_FALSE(fresh.IsActive());
  EXPECT_EQ(value, 1);
}

TEST_F(TweenLifecycleTest, TweensUpdateInCreationOrderEvenInRecycledRecords) {
  std::vector<char> order;
  auto make = [&](char name) {
    return Ramp(10).OnUpdate([&order, name] { order.push_back(name); });
  };
  TweenHandle a = make('a');
  make('b');
  make('c');
  Frames(1);
  a.Kill();
  Frames(1);  // frees a's record
  make('d');  // likely in a's old record
  order.clear();
  Frames(1);
  EXPECT_EQ(order, (std::vector<char>{'b', 'c', 'd'}));
}

TEST_F(TweenLifecycleTest, DelayedCallsWaitInRealTimeUnlessAskedForGameTime) {
  struct Case {
    float timeScale;
    bool realTime;
    int frames;  // until a 0.5 s call runs; 0: never within 40 frames
  };
  // 0.5 s is 4 frames of 1/8 s in real time, whatever the scale. In game time a scale of 2 halves
  // that to 2 frames, and with a scale of 0 the delay never runs out.
  for (Case c : {Case{0, true, 4}, Case{2, true, 4}, Case{1, false, 4}, Case{2, false, 2},
                 Case{0, false, 0}}) {
    SCOPED_TRACE(std::to_string(c.timeScale) + (c.realTime ? " real" : " game"));
    World::Reset();
    Time::SetTimeScale(c.timeScale);
    // frame goes up before the step, so the callback stores the number of the frame it runs in; a
    // non-zero ranAt then ends the loop.
    int ranAt = 0, frame = 0;
    Tweens::DelayedCall(
        0.5f, [&] { ranAt = frame; }, c.realTime);
    while (++frame <= 40 && !ranAt) World::Step(kFrame);
    EXPECT_EQ(ranAt, c.frames);
  }
  // Even a zero delay waits for the tween update.
  bool ran = false;
  // The time scale is still the 0 of the last case, and the call has to run all the same.
  Tweens::DelayedCall(0, [&] { ran = true; });
  EXPECT_FALSE(ran);
  Frames(1);
  EXPECT_TRUE(ran);
}

TEST_F(TweenLifecycleTest, HandlesToFinishedKilledOrRecycledTweensDoNothing) {
  TweenHandle none;
  EXPECT_FALSE(none.IsActive());
  none.SetEase(Ease::InBack).SetLoops(3).Pause().Play().Restart().Kill(true);
  EXPECT_EQ(none.Elapsed(), 0);

  TweenHandle old = Ramp(0.125f);
  // One frame finishes the tween and the next lets its record be freed, so fresh can land in it. A
  // stale handle that looked only at the record would then hit the wrong tween.
  Frames(2);
  EXPECT_FALSE(old.IsActive());
  TweenHandle fresh = Ramp(1);  // may reuse the old record
  old.Kill();
  old.Complete();
  old.SetLoops(-1);
  EXPECT_TRUE(fresh.IsActive());
  EXPECT_FALSE(old == fresh);

  // Tweens made after a reset must still be told apart from those before it: a handle from earlier
  // may neither equal nor kill a new one.
  World::Reset();
  EXPECT_FALSE(fresh.IsActive());
  TweenHandle after = Ramp();
  EXPECT_FALSE(fresh == after);
  fresh.Kill();
  EXPECT_TRUE(after.IsActive());
}

TEST_F(TweenLifecycleTest, AWorldResetDropsEveryTweenWithoutCallbacks) {
  int calls = 0;
  Ramp().OnKill([&] { ++calls; }).OnComplete([&] { ++calls; });
  Tweens::DelayedCall(1, [&] { ++calls; });
  Frames(1);
  // Unlike Kill, the reset runs no OnKill. The 20 frames after it would reach the end of both
  // tweens if they had survived.
  World::Reset();
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
  Frames(20);
  EXPECT_EQ(calls, 0);
}

TEST_F(TweenLifecycleTest, ShortTweensReuseTheirRecords) {
  // A ball bouncing for a thousand legs, each leg one tween made by the last one's completion.
  GameObject* ball = Make("ball");
  int legs = 0;
  // The function refers to itself by reference, so it must stay alive while the legs run. Odd legs
  // go to 1 and even ones to -1; call 1001 makes no tween and ends the chain.
  std::function<void()> leg = [&] {
    if (++legs > 1000) return;
    Tweens::LocalMoveX(ball->transform(), legs % 2 ? 1.f : -1.f, 1 / 60.f).OnComplete(leg);
  };
  leg();
  const size_t before = TweenManager::Get().RecordCount();
  // A leg lasts one step and its successor starts in the next, so about 1000 steps are enough;
  // 1100 caps the loop should the chain break.
  for (int i = 0; i < 1100 && legs <= 1000; ++i) World::Step(1 / 60.f);
  EXPECT_GT(legs, 1000);
  // A finished leg and its successor can hold records side by side, which the slack of 2 allows;
  // records that were not reused would add up to about a thousand.
  EXPECT_LE(TweenManager::Get().RecordCount(), before + 2);
}

TEST_F(TweenLifecycleTest, EveryWayOfEndingFreesTheRecordsForReuse) {
  // A record is freed only once the frame loop sees it ended; whichever way a tween (or a
  // sequence with its tweens) ends, a hundred rounds of it must keep reusing the same records.
  struct Ending {
    const char* name;
    std::function<void(TweenHandle, GameObject*)> end;
  };
  const Ending endings[] = {
      {"plays to its end", [](TweenHandle, GameObject*) {}},
      {"killed", [](TweenHandle h, GameObject*) { h.Kill(); }},
      {"completed", [](TweenHandle h, GameObject*) { h.Complete(); }},
      {"killed by target", [](TweenHandle, GameObject* g) { Tweens::Kill(g); }},
      {"target destroyed", [](TweenHandle, GameObject* g) { Object::Destroy(g); }},
  };
  for (const Ending& e : endings) {
    for (bool inSequence : {false, true}) {
      SCOPED_TRACE(std::string(e.name) + (inSequence ? " (sequence)" : ""));
      World::Reset();
      size_t warm = 0;
      for (int round = 0; round < 100; ++round) {
        GameObject* g = Make("g");
        // One of the endings destroys the object; this handle then gives null, and the cleanup
        // below doesn't destroy it again.
        const Handle<GameObject> alive = g;
        TweenHandle h = Tweens::LocalMoveX(g->transform(), 1, 2 * kFrame);
        if (inSequence) {
          SequenceHandle s = Tweens::Sequence();
          // The sequence gets g as its own target, so that a kill by target reaches it. From here
          // on h stands for the whole sequence.
          s.Append(h).Append(Tweens::Scale(g->transform(), 2.f, kFrame)).SetTarget(g);
          h = s;
        }
        Frames(1);
        e.end(h, g);
        // With the frame above that makes 4: enough for the sequence of 2 + 1 frames and one more
        // to free the records.
        Frames(3);
        EXPECT_FALSE(h.IsActive());
        EXPECT_EQ(Tweens::ActiveCount(), 0u);
        if (GameObject* live = alive.get()) Object::Destroy(live);
        // The first round sets the level; the other 99 must not raise it.
        if (round == 0) warm = TweenManager::Get().RecordCount();
      }
      EXPECT_EQ(TweenManager::Get().RecordCount(), warm);
    }
  }
}

TEST_F(TweenLifecycleTest, BadSettingsFallBackToSafeOnes) {
  LogCapture logs;
  // A negative duration is logged and then acts like no length at all: the ramp reaches 1 and ends
  // in its first frame.
  TweenHandle h = Ramp(-1);
  EXPECT_TRUE(logs.Contains("[Tween]"));
  Frames(1);
  EXPECT_FALSE(h.IsActive());
  EXPECT_EQ(value, 1);

  value = 0;
  int steps = 0;
  // One loop is 2 frames, so the 4 below would leave time for a second step if it looped.
  Ramp(0.25f).SetLoops(0).OnStepComplete([&] { ++steps; });
  Frames(4);
  EXPECT_EQ(steps, 1);  // a loop count of 0 plays once
}

}  // namespace
}  // namespace rb
