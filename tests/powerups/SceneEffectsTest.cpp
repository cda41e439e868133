// The effects a scene may hold without any game flow starting them: the breaker icon and the
// white frame.
#include <gtest/gtest.h>

#include <string>

#include "platform/World.h"
#include "platform/render/SpriteRenderer.h"
#include "powerups/IconBlockBreak.h"
#include "powerups/WhiteFrameEffect.h"

namespace rb {
namespace {

// Drives two powerup effects as bare components: each test creates one GameObject, adds the effect
// and a SpriteRenderer, and links the two by hand. The icon is checked straight after Init, while
// the frame first gets Show, then PlayEffect, and needs World::Step calls to move through its hold
// and fade. World::Reset runs around each test, so neither builds on what the other left.
class SceneEffectsTest : public ::testing::Test {
 protected:
  void SetUp() override { World::Reset(); }
  void TearDown() override { World::Reset(); }
  // An eighth is a power of two, so the 0.25 s hold is exactly two steps and the 0.5 s fade four.
  static constexpr float kFrame = 0.125f;  // times add up exactly
};

TEST_F(SceneEffectsTest, BreakerIconTakesItsKindsShapeInADarkerShade) {
  GameObject* go = GameObject::Create("Icon");
  auto* icon = go->AddComponent<IconBlockBreak>();
  icon->icon = go->AddComponent<SpriteRenderer>();
  const struct {
    int kind;
    std::string sprite;
    float turn;
  } cases[] = {
      {7, "icon_line", 0}, {8, "icon_line", 90}, {9, "icon_cross", 0}, {10, "icon_block", 0}};
  for (const auto& c : cases) {
    // One icon serves all the cases, so the 90 degree turn of kind 8 must be undone when kind 9
    // follows.
    icon->Init(c.kind, {0.5f, 1, 0.2f, 0.8f});
    EXPECT_EQ(icon->icon->sprite, c.sprite) << c.kind;
    EXPECT_FLOAT_EQ(go->transform().localEulerZ(), c.turn) << c.kind;
    EXPECT_FLOAT_EQ(go->transform().localScale().x, IconBlockBreak::kScale);
  }
  // Hue and saturation stay; the brightest channel (the HSV value) drops to 0.7 of itself.
  const Color c = icon->icon->color;
  EXPECT_FLOAT_EQ(c.r, 0.35f);
  EXPECT_FLOAT_EQ(c.g, 0.7f);
  EXPECT_FLOAT_EQ(c.b, 0.14f);
  EXPECT_FLOAT_EQ(c.a, 0.8f);
}

TEST_F(SceneEffectsTest, WhiteFrameHoldsThenFadesAsItGrowsAndReports) {
  GameObject* go = GameObject::Create("Frame");
  auto* effect = go->AddComponent<WhiteFrameEffect>();
  effect->frame = go->AddComponent<SpriteRenderer>();
  go->transform().SetLocalScale({1.2f, 1.2f, 1});
  go->SetActive(false);
  bool shown = false, done = false;
  // The scale of 1.2 and the inactive object set above are what Show has to undo, and its callback
  // must have run by the time it returns.
  effect->Show([&] { shown = true; });
  EXPECT_TRUE(shown);
  EXPECT_TRUE(go->activeSelf());
  EXPECT_FLOAT_EQ(go->transform().localScale().x, 1);
  effect->PlayEffect(0.25f, 0.5f, [&] { done = true; });
  for (int i = 0; i < 2; ++i) World::Step(kFrame);
  EXPECT_FLOAT_EQ(effect->frame->color.a, 1) << "held through the delay";
  // Hold and fade take 0.75 s, six steps; with the two above this makes seven, one to spare.
  for (int i = 0; i < 5; ++i) World::Step(kFrame);
  EXPECT_TRUE(done);
  EXPECT_FLOAT_EQ(effect->frame->color.a, 0);
  EXPECT_FLOAT_EQ(go->transform().localScale().x, WhiteFrameEffect::kGrownScale);
}

}  // namespace
}  // namespace rb
