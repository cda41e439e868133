// The spread of a hit: its fade and its growth each follow their own curve over their own time,
// from the first frame after it starts, and the spread stops when the growth ends.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/Time.h"
#include "platform/World.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Ease.h"
#include "powerups/SpreadBlockHitEffect.h"

namespace rb {
namespace {

constexpr float kFrame = 1.f / 60;

class SpreadTest : public ::testing::Test {
 protected:
  void SetUp() override { World::Reset(); }
  void TearDown() override { World::Reset(); }
};

// The value a curve gives after `time` seconds, worked out on its own.
float Along(float from, float to, double time, float duration, Ease ease) {
  const double u = std::clamp(duration > 0 ? time / duration : 1.0, 0.0, 1.0);
  const float e = Easing::Evaluate(ease, static_cast<float>(u));
  return e == 1.f ? to : from + (to - from) * e;
}

TEST_F(SpreadTest, FadeAndGrowthFollowTheirOwnCurvesAndTheGrowthEndsTheSpread) {
  struct Case {
    float fadeSeconds;
    Ease fadeEase;
    float scaleSeconds;
    Ease scaleEase;
  };
  for (Case c : {Case{0.25f, Ease::OutQuad, 0.25f, Ease::OutQuad},
                 Case{0.1f, Ease::OutQuad, 0.3f, Ease::OutQuad},
                 Case{0.3f, Ease::OutQuad, 0.1f, Ease::OutQuad},
                 Case{0.25f, Ease::Linear, 0.25f, Ease::OutQuad},
                 Case{0.25f, Ease::InOutSine, 0.25f, Ease::OutBack}}) {
    World::Reset();
    GameObject* go = GameObject::Create("spread");
    auto* sprite = go->AddComponent<SpriteRenderer>();
    auto* spread = go->AddComponent<SpreadBlockHitEffect>();
    spread->sprite = sprite;
    spread->isAutoDisable = false;
    spread->fadeDuration = c.fadeSeconds;
    spread->fadeEase = c.fadeEase;
    spread->scaleDuration = c.scaleSeconds;
    spread->scaleEase = c.scaleEase;
    spread->StartSpread("");  // between frames: it plays from the next one
    double time = 0;
    int frames = 0;
    while (spread->IsPlaying() && frames < 100) {
      World::Step(kFrame);
      time += Time::deltaTime();
      ++frames;
      ASSERT_EQ(sprite->color.a, Along(spread->fadeStartValue, spread->fadeEndValue, time,
                                       c.fadeSeconds, c.fadeEase))
          << "fade " << c.fadeSeconds << " s, frame " << frames;
      ASSERT_EQ(
          go->transform().localScale().x,
          Along(spread->scaleStartValue, spread->scaleEndValue, time, c.scaleSeconds, c.scaleEase))
          << "growth " << c.scaleSeconds << " s, frame " << frames;
    }
    // The growth ends on the first frame its time reaches its length.
    EXPECT_GE(time, static_cast<double>(c.scaleSeconds));
    EXPECT_LT(time - static_cast<double>(kFrame), static_cast<double>(c.scaleSeconds));
  }
}

}  // namespace
}  // namespace rb
