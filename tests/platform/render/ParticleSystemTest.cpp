// Particle counts and motion over time, deterministic from run to run.
#include <gtest/gtest.h>

#include <vector>

#include "platform/Time.h"
#include "platform/World.h"
#include "platform/render/ParticleSystem.h"

namespace rb {
namespace {

constexpr float kFrame = 0.02f;

class ParticleSystemTest : public ::testing::Test {
 protected:
  void SetUp() override { World::Reset(); }
  void TearDown() override {
    World::Reset();
    Time::SetTimeScale(1);
  }
  static ParticleSystem* Make(bool playOnAwake = false) {
    GameObject* go = GameObject::Create("fx");
    go->SetActive(false);  // configure before the system wakes, as a scene builder does
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->playOnAwake = playOnAwake;
    ps->startLifetime = 1;
    ps->rateOverTime = 10;
    return ps;
  }
  static void Run(float seconds) {
    for (int i = 0, n = int(seconds / kFrame + 0.5f); i < n; ++i) World::Step(kFrame);
  }
};

TEST_F(ParticleSystemTest, RateAndLifetimeGiveTheCountOverTime) {
  ParticleSystem* ps = Make(true);
  ps->gameObject()->SetActive(true);
  EXPECT_TRUE(ps->isPlaying());
  struct Step {
    float until;
    int count;
  };
  // Ten a second, each living one second: the count climbs to ten and stays there.
  const Step steps[] = {{0.1f, 1}, {0.5f, 5}, {0.98f, 9}, {1.5f, 10}, {3.0f, 10}};
  float t = 0;
  for (const Step& s : steps) {
    Run(s.until - t);
    t = s.until;
    EXPECT_EQ(ps->particleCount(), s.count) << "at " << t << " s";
  }
}

// The frame pass keeps its list of systems from frame to frame: every system switched on or
// off between frames must still be stepped, or left alone, from the next frame on.
TEST_F(ParticleSystemTest, TheFramePassFollowsSystemsSwitchedOnAndOff) {
  ParticleSystem* a = Make(true);
  a->gameObject()->SetActive(true);
  World::Step(kFrame);
  EXPECT_FLOAT_EQ(a->time(), kFrame);

  ParticleSystem* b = Make(true);
  b->gameObject()->SetActive(true);
  World::Step(kFrame);
  EXPECT_FLOAT_EQ(a->time(), 2 * kFrame);
  EXPECT_FLOAT_EQ(b->time(), kFrame);

  a->gameObject()->SetActive(false);
  World::Step(kFrame);
  EXPECT_FLOAT_EQ(b->time(), 2 * kFrame);
  a->gameObject()->SetActive(true);  // plays again from the start
  Object::DestroyImmediate(b->gameObject());
  World::Step(kFrame);
  EXPECT_FLOAT_EQ(a->time(), kFrame);
}

TEST_F(ParticleSystemTest, BurstsOfAShotThatDoesNotLoopThenStop) {
  ParticleSystem* ps = Make();
  ps->loop = false;
  ps->duration = 0.5f;
  ps->rateOverTime = 0;
  ps->startLifetime = 0.3f;
  ps->bursts = {{0, 12, 1, 0}, {0.2f, 4, 2, 0.1f}};
  int stopped = 0;
  ps->onStopped = [&] { ++stopped; };
  ps->stopAction = ParticleSystem::StopAction::Disable;
  ps->gameObject()->SetActive(true);
  ps->Play();
  World::Step(kFrame);
  EXPECT_EQ(ps->particleCount(), 12);
  Run(0.2f);  // the second burst fires at 0.2 and 0.3 s; the first twelve die at 0.3 s
  EXPECT_EQ(ps->particleCount(), 4 + 12);
  Run(0.12f);
  EXPECT_EQ(ps->particleCount(), 8);
  EXPECT_TRUE(ps->isEmitting());
  Run(0.2f);  // emission ended at 0.5 s; the last four live until 0.6 s
  EXPECT_EQ(ps->particleCount(), 4);
  EXPECT_TRUE(ps->isPlaying());
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_EQ(stopped, 0);
  Run(0.1f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(stopped, 1);
  EXPECT_FALSE(ps->gameObject()->activeSelf());
}

TEST_F(ParticleSystemTest, StopClearEmitAndTheParticleCap) {
  ParticleSystem* ps = Make();
  ps->maxParticles = 5;
  ps->gameObject()->SetActive(true);
  ps->Emit(8);  // works while stopped, up to the cap
  EXPECT_EQ(ps->particleCount(), 5);
  EXPECT_FALSE(ps->isPlaying());
  Run(1.1f);
  EXPECT_EQ(ps->particleCount(), 0);

  ps->maxParticles = 100;
  ps->Play();
  Run(0.5f);
  ps->Stop();
  EXPECT_EQ(ps->particleCount(), 5);  // living particles run out
  Run(1.0f);
  EXPECT_EQ(ps->particleCount(), 0);
  ps->Play();
  Run(0.5f);
  ps->Stop(true, true);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleSystemTest, GameTimeFreezesWithTheTimeScaleUnlessUnscaled) {
  ParticleSystem* game = Make(true);
  ParticleSystem* real = Make(true);
  real->useUnscaledTime = true;
  game->gameObject()->SetActive(true);
  real->gameObject()->SetActive(true);
  Time::SetTimeScale(0);
  Run(0.5f);
  EXPECT_EQ(game->particleCount(), 0);
  EXPECT_EQ(real->particleCount(), 5);
}

TEST_F(ParticleSystemTest, GravityPullsWorldParticlesDown) {
  ParticleSystem* ps = Make();
  ps->simulationSpace = ParticleSystem::SimulationSpace::World;
  ps->startSpeed = 0;
  ps->gravityModifier = 1;
  ps->shape = ParticleSystem::ShapeType::Box;
  ps->boxSize = {0, 0};
  ps->gameObject()->transform().SetPosition({2, 3, 0});
  ps->gameObject()->transform().SetEulerZ(90);  // gravity stays world-down whatever the turn
  ps->gameObject()->SetActive(true);
  ps->Emit(1);
  Run(0.5f);
  ASSERT_EQ(ps->particleCount(), 1);
  Vector2 p = ps->particles()[0].position;
  EXPECT_NEAR(p.x, 2, 1e-4f);
  EXPECT_LT(p.y, 3 - 0.5f * 9.81f * 0.25f * 0.9f);
}

TEST_F(ParticleSystemTest, TwoRunsGiveTheSameParticles) {
  auto run = [] {
    World::Reset();
    ParticleSystem* a = Make(true);
    a->startSpeed = {1, 4};
    a->startSize = {0.1f, 0.3f};
    a->shape = ParticleSystem::ShapeType::Circle;
    a->gravityModifier = 0.2f;
    ParticleSystem* b = Make(true);  // a second system gets a different stream
    a->gameObject()->SetActive(true);
    b->gameObject()->SetActive(true);
    Run(0.7f);
    std::vector<float> values;
    for (auto* ps : {a, b})
      for (auto& p : ps->particles())
        values.insert(values.end(), {p.position.x, p.position.y, p.startSize});
    return values;
  };
  std::vector<float> first = run(), second = run();
  ASSERT_FALSE(first.empty());
  EXPECT_EQ(first, second);
  size_t half = first.size() / 2;
  EXPECT_NE(std::vector<float>(first.begin(), first.begin() + half),
            std::vector<float>(first.begin() + half, first.end()));
}

TEST_F(ParticleSystemTest, AnInstantiatedCopyStartsFresh) {
  ParticleSystem* ps = Make();
  ps->gameObject()->SetActive(true);
  ps->Play();
  Run(0.5f);
  GameObject* copy = GameObject::Instantiate(ps->gameObject());
  auto* cps = copy->GetComponent<ParticleSystem>();
  EXPECT_EQ(cps->particleCount(), 0);
  EXPECT_FALSE(cps->isPlaying());
  EXPECT_FLOAT_EQ(cps->rateOverTime, 10);
}

}  // namespace
}  // namespace rb
