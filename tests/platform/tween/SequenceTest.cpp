// Sequences: placing tweens, intervals and callbacks on one timeline, loops and ease of the
// whole, nesting, and what happens to the tweens inside when the sequence or a target ends.
#include <string>
#include <vector>

#include "platform/store/LogCapture.h"
#include "platform/tween/TweenFixture.h"

namespace rb {
namespace {

// Builds sequences from short tweens on one object, steps the world in eighth-second frames and
// compares the transform and a log of callbacks with the timeline worked out by hand. X supplies
// linear moves whose position can be read off from the time, and Note supplies callbacks that add
// a word to the log, so order can be tested as well as values. Tests that reset the world midway
// must make g again before they call t() or X.
class SequenceTest : public TweenFixture {
 protected:
  void SetUp() override {
    TweenFixture::SetUp();
    g = Make("g");
  }
  Transform& t() { return g->transform(); }
  // The default half second is four frames, so a move from 0 to 1 gains 0.25 a frame.
  TweenHandle X(float x, float seconds = 0.5f) {
    return Tweens::LocalMoveX(t(), x, seconds).SetEase(Ease::Linear);
  }
  // The text is copied into the callback, which runs long after the argument is gone; the log is
  // reached through the fixture.
  std::function<void()> Note(std::string what) {
    return [this, what] { log.push_back(what); };
  }
  GameObject* g = nullptr;
  std::vector<std::string> log;
};

TEST_F(SequenceTest, AppendJoinInsertAndIntervalsShareOneTimeline) {
  SequenceHandle s = Tweens::Sequence();
  s.Append(X(1))                                                                  // 0 to 0.5
      .Join(Tweens::Scale(t(), 2.f, 0.5f).SetEase(Ease::Linear))                  // 0 to 0.5
      .AppendInterval(0.25f)                                                      // to 0.75
      .Append(Tweens::LocalMoveY(t(), 1, 0.5f).SetEase(Ease::Linear))             // 0.75 to 1.25
      .Insert(0.25f, Tweens::LocalRotateZ(t(), 90, 0.5f).SetEase(Ease::Linear));  // 0.25 to 0.75
  // Appended parts add up to 0.5 + 0.25 + 0.5. The joined scale and the inserted turn end within
  // that and add nothing.
  EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
  // The four tweens inside no longer count on their own, only the sequence does.
  EXPECT_EQ(Tweens::ActiveCount(), 1u);
  struct Moment {
    int frame;
    float x, scale, degrees, y;
  };
  const Moment moments[] = {{2, 0.5f, 1.5f, 0, 0},
                            {4, 1, 2, 45, 0},
                            {6, 1, 2, 90, 0},
                            {8, 1, 2, 90, 0.5f},
                            {10, 1, 2, 90, 1}};
  int frame = 0;
  for (const Moment& m : moments) {
    // The table holds frames counted from the start, so only the difference is stepped. At frame
    // 4, or 0.5 s, the turn inserted at 0.25 is half done and reads 45 degrees.
    Frames(m.frame - frame);
    frame = m.frame;
    SCOPED_TRACE(frame);
    EXPECT_NEAR(t().localPosition().x, m.x, 1e-5f);
    EXPECT_NEAR(t().localScale().x, m.scale, 1e-5f);
    EXPECT_NEAR(t().localEulerZ(), m.degrees, 1e-4f);
    EXPECT_NEAR(t().localPosition().y, m.y, 1e-5f);
  }
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(t().localPosition(), Vector3(1, 1, 0));
}

TEST_F(SequenceTest, PrependIntervalDelaysEverythingPlacedSoFar) {
  SequenceHandle s = Tweens::Sequence().Append(X(1)).AppendCallback(Note("done"));
  s.PrependInterval(0.25f);
  EXPECT_FLOAT_EQ(s.Duration(), 0.75f);
  // These two frames use up the new interval, so the move has not left its start. The callback
  // shifts with it, from 0.5 to 0.75.
  Frames(2);
  EXPECT_EQ(t().localPosition().x, 0);
  Frames(2);
  EXPECT_NEAR(t().localPosition().x, 0.5f, 1e-5f);
  EXPECT_TRUE(log.empty());
  Frames(2);
  EXPECT_EQ(log, std::vector<std::string>{"done"});
}

TEST_F(SequenceTest, CallbacksAndTweensFollowTimelineOrderWhateverTheFrameLength) {
  auto build = [this] {
    log.clear();
    World::Reset();
    g = Make("g");
    TweenHandle a = X(1).OnStart(Note("a start")).OnComplete(Note("a complete"));
    TweenHandle b = X(2).OnStart(Note("b start")).OnComplete(Note("b complete"));
    b.OnKill(Note("b kill"));
    Tweens::Sequence()
        .Append(a)
        .AppendCallback(Note("after a"))
        .Append(b)
        .InsertCallback(0.25f, Note("quarter"))
        .AppendCallback(Note("end"))
        .OnComplete(Note("sequence complete"))
        .OnKill(Note("sequence kill"));
  };
  // The quarter callback is added after b but logged by its time, 0.25. The events that share 0.5
  // keep the order in which they were placed. The kill of b waits until the sequence itself has
  // completed, since inner tweens are released along with it.
  const std::vector<std::string> expected = {
      "a start",    "quarter", "a complete",        "after a", "b start",
      "b complete", "end",     "sequence complete", "b kill",  "sequence kill"};
  build();
  Frames(10);
  EXPECT_EQ(log, expected);
  build();
  World::Step(3);  // one long frame passes every event at once
  EXPECT_EQ(log, expected);
  EXPECT_EQ(t().localPosition().x, 2);
}

TEST_F(SequenceTest, LoopsReplayOrRunBackTheWholeTimeline) {
  struct Case {
    LoopType type;
    float xAt1_25;  // a quarter second into the second loop
    float final;
    int ends;  // callbacks at the end of the timeline (forward passes only)
  };
  // The timeline lasts one second. At 1.25 a restarted loop is a quarter second into the first
  // move, at 0.5, while a yoyo has come back a quarter second from 2, to 1.5. The yoyo finishes at
  // the start value and passes the end callback only on the way out.
  for (Case c : {Case{LoopType::Restart, 0.5f, 2, 2}, Case{LoopType::Yoyo, 1.5f, 0, 1}}) {
    SCOPED_TRACE(static_cast<int>(c.type));
    World::Reset();
    g = Make("g");
    int steps = 0, ends = 0;
    // Two moves of the same value: the second starts from where the first ended.
    SequenceHandle s = Tweens::Sequence()
                           .Append(X(1))
                           .Append(X(2))
                           .AppendCallback([&] { ++ends; })
                           .SetLoops(2, c.type)
                           .OnStepComplete([&] { ++steps; });
    Frames(6);
    EXPECT_NEAR(t().localPosition().x, 1.5f, 1e-5f);
    Frames(4);
    EXPECT_NEAR(t().localPosition().x, c.xAt1_25, 1e-5f);
    // Brings the total to 16 frames, exactly two loops of one second.
    Frames(6);
    EXPECT_FALSE(s.IsActive());
    EXPECT_EQ(t().localPosition().x, c.final);
    EXPECT_EQ(steps, 2);
    EXPECT_EQ(ends, c.ends);
  }
}

TEST_F(SequenceTest, EveryLoopReplaysInstantTweensAndCallbacks) {
  int instant = 0, callbacks = 0;
  Tweens::Sequence()
      .AppendCallback([&] { ++callbacks; })
      .Append(X(1, 0.25f))
      .Append(Tweens::DelayedCall(0, [&] { ++instant; }))
      .SetLoops(3);
  // Three loops of 0.25 s take six frames; the two spare ones would show a callback that fires too
  // often.
  Frames(8);
  EXPECT_EQ(instant, 3);
  EXPECT_EQ(callbacks, 3);
}

TEST_F(SequenceTest, ASequenceEndedBeforeItsFirstFrameFreesItsTweensOnce) {
  // The sequence is made before the tweens in it, so it comes first in the update list.
  SequenceHandle s = Tweens::Sequence();
  s.Append(X(1)).Append(X(2));
  // Completes the sequence before any frame has updated it, so it and its tweens all end together
  // in the next update.
  s.Complete();
  Frames(1);
  std::vector<TweenHandle> fresh;
  // If a tween had been released twice, its record could be handed out twice, and two of these new
  // handles would be equal.
  for (int i = 0; i < 6; ++i) fresh.push_back(X(static_cast<float>(i), 1));
  for (size_t i = 0; i < fresh.size(); ++i)
    for (size_t j = i + 1; j < fresh.size(); ++j) EXPECT_FALSE(fresh[i] == fresh[j]) << i << j;
  fresh[0].Kill();
  // One kill must end exactly one of the six, and nothing of the completed sequence may still be
  // counted.
  EXPECT_EQ(Tweens::ActiveCount(), 5u);
}

TEST_F(SequenceTest, RestartRewindsTheWholeTimeline) {
  int ends = 0;
  SequenceHandle s = Tweens::Sequence()
                         .Append(X(1))
                         .Append(Tweens::LocalMoveY(t(), 1, 0.5f).SetEase(Ease::Linear))
                         .InsertCallback(0.25f, [&] { ++ends; });
  Frames(6);
  EXPECT_NEAR(t().localPosition().y, 0.5f, 1e-5f);
  s.Restart();
  // Both moves had begun by 0.75, so the restart has to undo y as well as x.
  EXPECT_EQ(t().localPosition(), Vector3(0, 0, 0));
  Frames(2);
  EXPECT_NEAR(t().localPosition().x, 0.5f, 1e-5f);
  EXPECT_EQ(t().localPosition().y, 0);
  // The callback at 0.25 ran once before the restart and once more in the two frames after it.
  EXPECT_EQ(ends, 2);
}

TEST_F(SequenceTest, TheSequenceEaseAndTimeModeApplyToEverythingInIt) {
  Time::SetTimeScale(0);
  // With the time scale at zero only real time moves this. Half way, InQuad maps 0.5 to 0.25, and
  // the linear tween inside then stands at x = 0.25.
  Tweens::Sequence().Append(X(1, 1)).SetEase(Ease::InQuad).SetRealTime();
  Frames(4);
  EXPECT_NEAR(t().localPosition().x, 0.25f, 1e-5f);
  Frames(4);
  EXPECT_EQ(t().localPosition().x, 1);
}

TEST_F(SequenceTest, CompletingOrKillingASequenceEndsTheTweensInIt) {
  TweenHandle a = X(1).OnComplete(Note("a complete")).OnKill(Note("a kill"));
  TweenHandle b = Tweens::LocalMoveY(t(), 3, 0.5f).OnComplete(Note("b complete"));
  SequenceHandle s = Tweens::Sequence().Append(a).Append(b).AppendCallback(Note("end"));
  Frames(1);
  // Only a has begun, yet completing plays out the rest of the timeline: b reaches its end value
  // and the last callback runs before a reports its kill.
  s.Complete();
  EXPECT_EQ(t().localPosition(), Vector3(1, 3, 0));
  EXPECT_EQ(log, (std::vector<std::string>{"a complete", "b complete", "end", "a kill"}));
  EXPECT_FALSE(a.IsActive() || b.IsActive() || s.IsActive());

  log.clear();
  TweenHandle c = X(5).OnComplete(Note("c complete")).OnKill(Note("c kill"));
  SequenceHandle k = Tweens::Sequence().Append(c).OnComplete(Note("k complete"));
  Frames(1);
  // Killing, unlike completing, skips the completion callbacks of both the tween and the sequence.
  // The frames that follow show that none arrives late.
  k.Kill();
  Frames(8);
  EXPECT_EQ(log, std::vector<std::string>{"c kill"});
  EXPECT_FALSE(c.IsActive());
  EXPECT_EQ(Tweens::ActiveCount(), 0u);
}

TEST_F(SequenceTest, ATweenInsideLosingItsTargetOrKilledByTargetLeavesTheRestPlaying) {
  GameObject* doomed = Make("doomed");
  GameObject* dropped = Make("dropped");
  SequenceHandle s = Tweens::Sequence()
                         .Append(Tweens::LocalMoveX(doomed->transform(), 4, 0.5f))
                         .Join(Tweens::LocalMoveX(dropped->transform(), 4, 0.5f))
                         .Append(X(1))
                         .OnComplete(Note("complete"));
  Frames(1);
  EXPECT_TRUE(Tweens::IsTweening(dropped));
  EXPECT_EQ(Tweens::Kill(dropped), 1);
  // Killing leaves the object where it was, so this position must still hold at the end.
  const float droppedAt = dropped->transform().localPosition().x;
  Object::DestroyImmediate(doomed);
  // The move of g keeps its place at 0.5 to 1.0 although both tweens before it are gone, and
  // eleven frames in all are enough to finish it.
  Frames(10);
  EXPECT_EQ(log, std::vector<std::string>{"complete"});
  EXPECT_EQ(t().localPosition().x, 1);
  EXPECT_EQ(dropped->transform().localPosition().x, droppedAt);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, SequencesNestAndRunBackwardsInsideAYoyo) {
  SequenceHandle inner = Tweens::Sequence().Append(X(1)).Append(
      Tweens::LocalMoveY(t(), 1, 0.5f).SetEase(Ease::Linear));
  SequenceHandle outer =
      Tweens::Sequence().Append(Tweens::Scale(t(), 2.f, 0.5f).SetEase(Ease::Linear)).Append(inner);
  outer.SetLoops(2, LoopType::Yoyo);
  Frames(6);  // 0.75: inside the inner sequence's first move
  EXPECT_NEAR(t().localScale().x, 2, 1e-5f);
  // The inner sequence starts at 0.5 on the outer timeline, so its first move is 0.25 s in, or
  // half done.
  EXPECT_NEAR(t().localPosition().x, 0.5f, 1e-5f);
  Frames(6);  // 1.5: the end of the forward pass
  EXPECT_EQ(t().localPosition(), Vector3(1, 1, 0));
  Frames(4);  // 2.0: half way back
  // The playhead has come back from 1.5 to 1.0, the moment where the inner x move ends and the y
  // move begins.
  EXPECT_NEAR(t().localPosition().y, 0, 1e-5f);
  EXPECT_NEAR(t().localPosition().x, 1, 1e-5f);
  Frames(8);
  EXPECT_FALSE(outer.IsActive());
  EXPECT_EQ(t().localPosition(), Vector3(0, 0, 0));
  EXPECT_EQ(t().localScale(), Vector3(1, 1, 1));
}

TEST_F(SequenceTest, TweensThatCannotJoinAreRefusedWithALogLine) {
  LogCapture logs;
  TweenHandle running = X(3, 1);
  Frames(1);
  TweenHandle forever = X(2).SetLoops(-1);
  // Both are refused, one because it is already playing and the other because endless loops give
  // it no length to place on a timeline.
  SequenceHandle s = Tweens::Sequence().Append(running).Append(forever);
  EXPECT_EQ(logs.lines.size(), 2u);
  EXPECT_EQ(s.Duration(), 0);
  TweenHandle fine = Tweens::LocalMoveY(t(), 1, 0.5f);
  // The first append is accepted and the second logs a line, since a tween can have only one place
  // in a sequence.
  s.Append(fine).Append(fine);  // twice
  EXPECT_EQ(logs.lines.size(), 3u);
  fine.Pause();  // follows its sequence regardless
  Frames(1);
  s.Append(Tweens::Scale(t(), 3.f, 1));  // the sequence plays already
  EXPECT_EQ(logs.lines.size(), 4u);
  // Only the one accepted tween counts towards the length.
  EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
  Frames(4);
  EXPECT_FALSE(s.IsActive());
  EXPECT_EQ(t().localPosition().y, 1);
  EXPECT_TRUE(running.IsActive());  // refused tweens carry on alone
}

}  // namespace
}  // namespace rb
