// Every kind of tween reaches its midpoint and its end in game time at scales 0, 1 and 2 and in
// real time; paths, shakes and punches keep their shapes and come back to rest exactly.
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/Random.h"
#include "platform/tween/TweenFixture.h"

namespace rb {
namespace {

using Quad = std::array<float, 4>;
// Flattens each kind of tweened value into four floats, with unused slots at zero, so that one
// loop can compare them all. The table test builds a fresh Scene for every pair of tween kind and
// time mode, reads the start, steps the world and checks a point on the way and the end. The path,
// shake and punch tests below compare positions or whole traces, which Trace collects by stepping
// the world until the tween ends.
Quad Q(Vector3 v) {
  return {v.x, v.y, v.z, 0};
}
Quad Q(float f) {
  return {f, 0, 0, 0};
}
Quad Q(Vector2 v) {
  return {v.x, v.y, 0, 0};
}
Quad Q(Color c) {
  return {c.r, c.g, c.b, c.a};
}

// Gives Fade a component to act on, with a plain value for its getter and setter to reach.
class AlphaProbe : public Component {
  REBOUND_COMPONENT(AlphaProbe)
 public:
  float alpha = 1;
};

// The To tweens read and write these fields through references, so a Scene has to stay in place
// while its tween runs. The start values differ from the targets in the table, so a tween that
// does nothing cannot pass.
struct Scene {
  GameObject* parent = nullptr;
  GameObject* object = nullptr;
  AlphaProbe* probe = nullptr;
  float number = 2;
  Vector2 pair{1, -1};
  Vector3 triple{0, 1, 2};
  Color color{0, 0.5f, 1, 1};
  Transform& t() { return object->transform(); }
};

class TweenKindsTest : public TweenFixture {
 protected:
  // A child of a moved, turned and scaled parent, so world and local values differ.
  Scene Build() {
    Scene s;
    s.parent = Make("parent", {10, 4, 0});
    s.parent->transform().SetLocalEulerZ(30);
    s.parent->transform().SetLocalScale({2, 2, 1});
    // The local position (1, 2) is doubled to (2, 4), turned by 30 degrees and shifted by the
    // parent, which puts the object near (9.73, 8.46) in the world.
    s.object = Make("object", {1, 2, 0}, s.parent);
    s.object->transform().SetLocalEulerZ(10);
    s.probe = s.object->AddComponent<AlphaProbe>();
    return s;
  }
};

TEST_F(TweenKindsTest, EveryKindReachesMidpointAndEndInEachTimeMode) {
  struct Kind {
    const char* name;
    std::function<TweenHandle(Scene&)> make;
    std::function<Quad(Scene&)> read;
    // Takes the start because single-axis moves must leave the other axes as they were.
    std::function<Quad(Quad start)> end;
    bool exact;  // world positions under a turned parent go through a matrix and back
  };
  auto world = [](Scene& s) { return Q(s.t().position()); };
  auto local = [](Scene& s) { return Q(s.t().localPosition()); };
  // For kinds that set every component, where the end does not depend on the start.
  auto fixed = [](Quad q) { return [q](Quad) { return q; }; };
  const Kind kinds[] = {
      {"Move",
       [](Scene& s) {
         return Tweens::Move(s.t(), {21, 12, 3}, 1);
       },
       world, fixed({21, 12, 3, 0}), false},
      {"LocalMove",
       [](Scene& s) {
         return Tweens::LocalMove(s.t(), {5, 6, 1}, 1);
       },
       local, fixed({5, 6, 1, 0}), true},
      {"MoveX", [](Scene& s) { return Tweens::MoveX(s.t(), 31, 1); }, world,
       [](Quad q) {
         // World y and z must hold still, although under the turned parent this move changes both
         // local x and local y.
         return Quad{31, q[1], q[2], 0};
       },
       false},
      {"MoveY", [](Scene& s) { return Tweens::MoveY(s.t(), -8, 1); }, world,
       [](Quad q) {
         return Quad{q[0], -8, q[2], 0};
       },
       false},
      {"LocalMoveX", [](Scene& s) { return Tweens::LocalMoveX(s.t(), -3, 1); }, local,
       [](Quad q) {
         return Quad{-3, q[1], q[2], 0};
       },
       true},
      {"LocalMoveY", [](Scene& s) { return Tweens::LocalMoveY(s.t(), 7, 1); }, local,
       [](Quad q) {
         return Quad{q[0], 7, q[2], 0};
       },
       true},
      {"Scale",
       [](Scene& s) {
         return Tweens::Scale(s.t(), Vector3{2, 3, 4}, 1);
       },
       [](Scene& s) { return Q(s.t().localScale()); }, fixed({2, 3, 4, 0}), true},
      {"Scale uniform", [](Scene& s) { return Tweens::Scale(s.t(), 0.5f, 1); },
       [](Scene& s) { return Q(s.t().localScale()); }, fixed({0.5f, 0.5f, 0.5f, 0}), true},
      {"RotateZ", [](Scene& s) { return Tweens::RotateZ(s.t(), -180, 1); },
       [](Scene& s) { return Q(s.t().eulerZ()); }, fixed({-180, 0, 0, 0}), true},
      {"LocalRotateZ", [](Scene& s) { return Tweens::LocalRotateZ(s.t(), 100, 1); },
       [](Scene& s) { return Q(s.t().localEulerZ()); }, fixed({100, 0, 0, 0}), true},
      {"To float",
       [](Scene& s) {
         return Tweens::To([&s] { return s.number; }, [&s](float v) { s.number = v; }, 7.f, 1);
       },
       [](Scene& s) { return Q(s.number); }, fixed({7, 0, 0, 0}), true},
      {"To Vector2",
       [](Scene& s) {
         return Tweens::To([&s] { return s.pair; }, [&s](Vector2 v) { s.pair = v; }, Vector2{4, 5},
                           1);
       },
       [](Scene& s) { return Q(s.pair); }, fixed({4, 5, 0, 0}), true},
      {"To Vector3",
       [](Scene& s) {
         return Tweens::To([&s] { return s.triple; }, [&s](Vector3 v) { s.triple = v; },
                           Vector3{-1, -2, -3}, 1);
       },
       [](Scene& s) { return Q(s.triple); }, fixed({-1, -2, -3, 0}), true},
      {"To Color",
       [](Scene& s) {
         return Tweens::To([&s] { return s.color; }, [&s](Color c) { s.color = c; },
                           Color{1, 0, 0.5f, 0}, 1);
       },
       [](Scene& s) { return Q(s.color); }, fixed({1, 0, 0.5f, 0}), true},
      {"Fade",
       [](Scene& s) {
         AlphaProbe* p = s.probe;
         return Tweens::Fade(
             p, [p] { return p->alpha; }, [p](float a) { p->alpha = a; }, 0, 1);
       },
       [](Scene& s) { return Q(s.probe->alpha); }, fixed({0, 0, 0, 0}), true},
  };
  struct Mode {
    const char* name;
    float timeScale;
    bool realTime;
    float rate;  // tween seconds per real second
  };
  // The rate is what the test expects: game time follows the time scale, while real time runs at 1
  // whether the game is paused or doubled.
  const Mode modes[] = {{"game x1", 1, false, 1},
                        {"game x2", 2, false, 2},
                        {"game paused", 0, false, 0},
                        {"real paused", 0, true, 1},
                        {"real x2", 2, true, 1}};
  for (const Kind& kind : kinds) {
    for (const Mode& mode : modes) {
      SCOPED_TRACE(std::string(kind.name) + ", " + mode.name);
      World::Reset();
      Scene s = Build();
      Time::SetTimeScale(mode.timeScale);
      TweenHandle h = kind.make(s).SetEase(Ease::Linear).SetRealTime(mode.realTime);
      // Read before the first frame, while the tween has not moved anything yet.
      const Quad start = kind.read(s);
      const Quad end = kind.end(start);

      Frames(2);  // a quarter of a second
      // At double speed a quarter second covers half of the one-second tween, so the float going
      // from 2 to 7 should read 4.5. Paused, the progress stays 0.
      const float p = std::min(1.f, 0.25f * mode.rate);
      Quad mid = kind.read(s);
      for (int i = 0; i < 4; ++i) EXPECT_NEAR(mid[i], start[i] + (end[i] - start[i]) * p, 1e-4f);

      // Ten frames make 1.25 s in all, past the end in every mode that runs.
      Frames(8);
      const Quad last = kind.read(s);
      // A paused tween has to stay alive and leave its value exactly as it was.
      if (mode.rate == 0) {
        EXPECT_TRUE(h.IsActive());
        EXPECT_EQ(last, start);
        continue;
      }
      EXPECT_FALSE(h.IsActive());
      for (int i = 0; i < 4; ++i) {
        // Values the tween writes directly must land on the target itself; world positions get a
        // small tolerance for the trip through the parent.
        if (kind.exact)
          EXPECT_EQ(last[i], end[i]) << i;
        else
          EXPECT_NEAR(last[i], end[i], 1e-4f) << i;
      }
    }
  }
}

TEST_F(TweenKindsTest, NewTweensUseTheDefaultEase) {
  GameObject* g = Make("g");
  Tweens::LocalMoveX(g->transform(), 8, 1);
  Frames(4);
  // Four frames are half of the one-second tween, so the expected position is the default curve at
  // 0.5 times the distance of 8.
  EXPECT_NEAR(g->transform().localPosition().x, 8 * Easing::Evaluate(kDefaultEase, 0.5f), 1e-5f);
}

TEST_F(TweenKindsTest, LegsLandExactlyOnAwkwardEndPoints) {
  // A ball flies legs of odd lengths and durations at 60 frames a second; every leg must end
  // exactly on its hit point, or the next cast starts from the wrong place.
  GameObject* ball = Make("ball", {0.1f, 0.7f, 0});
  const std::vector<Vector3> hits = {
      {1.f / 3, 2.2f, 0}, {-4.71f, 9.999f, 0}, {0.3f, -4.9f, 0}, {4.7f, 0.05f, 0}};
  size_t leg = 0;
  std::vector<Vector3> landed;
  std::function<void()> fly = [&] {
    // Ends the chain once the last hit point is reached; otherwise each completion starts the next
    // leg.
    if (leg == hits.size()) return;
    const Vector3 hit = hits[leg++];
    // A constant speed gives lengths that do not fit whole frames. The first leg is about 1.52
    // units and lasts about 0.111 s, or 6.6 frames, so its end falls between two frames.
    const float seconds = Vector3::Distance(ball->transform().position(), hit) / 13.7f;
    Tweens::Move(ball->transform(), hit, seconds).SetEase(Ease::Linear).OnComplete([&] {
      landed.push_back(ball->transform().position());
      fly();
    });
  };
  fly();
  // All the legs take about 2.4 s, so the cap of 240 frames, or 4 s, only stops a chain that has
  // broken off.
  for (int i = 0; i < 240 && landed.size() < hits.size(); ++i) World::Step(1 / 60.f);
  EXPECT_EQ(landed, hits);
}

TEST_F(TweenKindsTest, LinearPathKeepsAnEvenSpeedAndEndsOnItsLastPoint) {
  GameObject* g = Make("piece");
  // Up 4, then across 3: seven units in one second.
  Tweens::Path(g->transform(), {{0, 4, 0}, {3, 4, 0}}, 1, PathType::Linear).SetEase(Ease::Linear);
  Frames(2);
  // A quarter of the 7 units is 1.75, still on the way up. The path starts from where the object
  // stands, which is not in the list of points.
  EXPECT_NEAR(g->transform().position().y, 1.75f, 1e-4f);
  EXPECT_NEAR(g->transform().position().x, 0, 1e-4f);
  Frames(4);
  // At 0.75 s the object has covered 5.25 units: 4 up and 1.25 across.
  EXPECT_NEAR(g->transform().position().x, 1.25f, 1e-4f);
  EXPECT_NEAR(g->transform().position().y, 4, 1e-4f);
  Frames(2);
  EXPECT_EQ(g->transform().position(), Vector3(3, 4, 0));
}

TEST_F(TweenKindsTest, CurvedPathRunsThroughItsPointsFromWhereTheObjectStands) {
  GameObject* g = Make("piece", {1, 1, 0});
  Tweens::Path(g->transform(), {{1, 5, 0}, {4, 5, 0}}, 1, PathType::CatmullRom)
      .SetEase(Ease::Linear);
  float nearest = 1e9f;
  float firstStep = 0;
  for (int i = 0; i < 64; ++i) {
    World::Step(1 / 64.f);
    const Vector3 p = g->transform().position();
    if (i == 0) firstStep = Vector3::Distance(p, {1, 1, 0});
    nearest = std::min(nearest, Vector3::Distance(p, {1, 5, 0}));
  }
  // The path is at least 7 units long, or about 0.11 a step on average. Starting from the first
  // listed point instead of the object's place would show as a step of 4.
  EXPECT_LT(firstStep, 0.2f);  // no jump at the start
  EXPECT_LT(nearest, 0.1f);
  EXPECT_EQ(g->transform().position(), Vector3(4, 5, 0));
}

// Samples a shake or punch every 1/64 s until it ends.
std::vector<Vector3> Trace(const std::function<Vector3()>& read, TweenHandle h) {
  std::vector<Vector3> out;
  // The cap keeps a tween that never ends from hanging the test.
  while (h.IsActive() && out.size() < 1000) {
    World::Step(1 / 64.f);
    // Read after the step, so the last sample is the value left behind by the frame in which the
    // tween ended.
    out.push_back(read());
  }
  return out;
}

TEST_F(TweenKindsTest, PositionShakeStaysInBoundsFadesOutAndComesBackToRest) {
  GameObject* camera = Make("camera", {1, 2, -10});
  auto read = [camera] { return camera->transform().localPosition(); };
  const auto trace = Trace(read, Tweens::ShakePosition(camera->transform(), 1, 0.5f, 10, 90));
  ASSERT_GT(trace.size(), 60u);
  float largest = 0, late = 0;
  // Leaves out the last sample, which is the return to rest and is checked by itself below.
  for (size_t i = 0; i + 1 < trace.size(); ++i) {
    const Vector3 offset = trace[i] - Vector3(1, 2, -10);
    EXPECT_LE(std::fabs(offset.x), 0.5f + 1e-5f);
    EXPECT_LE(std::fabs(offset.y), 0.5f + 1e-5f);
    // A single strength shakes x and y only, so the camera keeps its depth.
    EXPECT_EQ(offset.z, 0);
    largest = std::max(largest, offset.Magnitude());
    if (i >= trace.size() * 3 / 4) late = std::max(late, offset.Magnitude());
  }
  // Without a lower limit a shake that never moved would pass the bounds above.
  EXPECT_GT(largest, 0.2f);
  EXPECT_LT(late, 0.5f * 0.3f + 1e-5f);  // faded to under a third in the last quarter
  EXPECT_EQ(trace.back(), Vector3(1, 2, -10));
}

TEST_F(TweenKindsTest, ShakesRepeatAfterAResetAndLeaveTheGameRandomAlone) {
  auto run = [] {
    GameObject* camera = Make("camera");
    return Trace([camera] { return camera->transform().localPosition(); },
                 Tweens::ShakePosition(camera->transform(), 0.5f, Vector3{1, 2, 0}, 20, 180));
  };
  Random::Seed(7);
  // The value the game would draw with no shake running. After seeding again, the same draw must
  // follow a whole shake, which shows that shakes take nothing from this generator.
  const float expectedDraw = Random::Value();
  Random::Seed(7);
  const auto first = run();
  EXPECT_EQ(Random::Value(), expectedDraw);
  // The reset must also start the shakes' own randomness over, or the second trace would differ
  // from the first.
  World::Reset();
  EXPECT_EQ(run(), first);
}

TEST_F(TweenKindsTest, SnappedShakeMovesInWholeUnits) {
  GameObject* g = Make("g", {3, 4, 0});
  const auto trace = Trace([g] { return g->transform().localPosition(); },
                           Tweens::ShakePosition(g->transform(), 0.5f, 3, 10, 90, true));
  bool moved = false;
  for (Vector3 p : trace) {
    // The rest position is whole as well, so whole offsets keep every sample whole.
    EXPECT_EQ(p.x, std::round(p.x));
    EXPECT_EQ(p.y, std::round(p.y));
    moved = moved || p != Vector3(3, 4, 0);
  }
  // A trace that stayed at rest would satisfy the rounding checks, so some sample must differ.
  EXPECT_TRUE(moved);
}

TEST_F(TweenKindsTest, RotationShakeSwingsBothWaysWithinItsStrength) {
  GameObject* tube = Make("tube", {2, 2, 0});
  tube->transform().SetLocalEulerZ(15);
  // The angle travels in x, because Trace collects vectors.
  const auto trace = Trace([tube] { return Vector3(tube->transform().localEulerZ(), 0, 0); },
                           Tweens::ShakeRotation(tube->transform(), 1, 7, 15, 90));
  // Both limits start at the rest angle. The swing may reach from 8 to 22 degrees and has to pass
  // 13 on one side and 17 on the other.
  float low = 15, high = 15;
  for (Vector3 a : trace) {
    EXPECT_LE(std::fabs(a.x - 15), 7 + 1e-4f);
    low = std::min(low, a.x);
    high = std::max(high, a.x);
  }
  EXPECT_LT(low, 13.f);
  EXPECT_GT(high, 17.f);
  EXPECT_EQ(tube->transform().localEulerZ(), 15);
  EXPECT_EQ(tube->transform().localPosition(), Vector3(2, 2, 0));
}

TEST_F(TweenKindsTest, PunchKicksTowardsItsDirectionAndSwingsBackByElasticity) {
  struct Case {
    float elasticity;
    bool swingsPast;
  };
  for (Case c : {Case{1, true}, Case{0, false}}) {
    SCOPED_TRACE(c.elasticity);
    World::Reset();
    GameObject* g = Make("g");
    const auto trace =
        Trace([g] { return g->transform().localScale(); },
              Tweens::PunchScale(g->transform(), {0.5f, 0.25f, 0}, 0.5f, 10, c.elasticity));
    // Guards the index below, and a punch of 0.5 s should give about 32 samples anyway.
    ASSERT_GT(trace.size(), 4u);
    EXPECT_GT(trace[1].x, 1.f);  // the first move goes the way of the punch
    float lowest = 1, highest = 1;
    for (Vector3 s : trace) {
      lowest = std::min(lowest, s.x);
      highest = std::max(highest, s.x);
    }
    // The punch adds at most 0.5 to a scale of 1, and its peak has to come close to that.
    EXPECT_LE(highest, 1.5f);
    EXPECT_GT(highest, 1.4f);
    // With elasticity 1 the scale must swing below rest; with 0 it may not fall under it by more
    // than the small margin.
    EXPECT_EQ(lowest < 1 - 1e-3f, c.swingsPast);
    EXPECT_EQ(trace.back(), Vector3(1, 1, 1));
  }
}

TEST_F(TweenKindsTest, PositionAndRotationPunchesComeBackToRest) {
  GameObject* g = Make("g", {1, 1, 0});
  TweenHandle move = Tweens::PunchPosition(g->transform(), {0, 2, 0}, 0.5f);
  TweenHandle turn = Tweens::PunchRotation(g->transform(), 30, 0.5f);
  // One short step catches both tweens on their first kick, before they can swing back.
  World::Step(1 / 64.f);
  EXPECT_GT(g->transform().localPosition().y, 1.f);
  EXPECT_GT(g->transform().localEulerZ(), 0.f);
  // With the short step this makes just over 0.5 s, so both punches have ended and each has
  // restored its own property.
  Frames(4);
  EXPECT_FALSE(move.IsActive() || turn.IsActive());
  EXPECT_EQ(g->transform().localPosition(), Vector3(1, 1, 0));
  EXPECT_EQ(g->transform().localEulerZ(), 0);
}

}  // namespace
}  // namespace rb
