// Ball legs make hundreds of short tweens a second: once warm, a leg must cost no allocation.
// This program counts every operator new (the count is only read inside the measured window).
#include <gtest/gtest.h>

#include "platform/World.h"
#include "platform/tween/TweenManager.h"
#include "platform/tween/Tweens.h"
#include "support/CountingNew.h"


namespace rb {
namespace {

// A ball flying leg after leg, as the game's balls do: a linear move per leg whose completion
// starts the next one.
struct Flight {
  GameObject* ball = nullptr;
  int legs = 0;
  TweenHandle tween;
  void Next() {
    ++legs;
    tween.Kill();
    tween = Tweens::Move(ball->transform(), {legs % 2 ? 3.f : -3.f, legs * 0.01f, 0}, 0.05f)
                .SetEase(Ease::Linear)
                .OnComplete([this] { Next(); });
  }
};

TEST(TweenAllocationTest, SteadyStateLegsAllocateNothing) {
  World::Reset();
  World::Step(1 / 60.f);  // the tween updates below use this frame's delta
  std::vector<Flight> flights(50);
  for (auto& f : flights) {
    f.ball = GameObject::Create("ball");
    f.Next();
  }
  TweenManager& manager = TweenManager::Get();
  for (int i = 0; i < 60; ++i) manager.Update();  // warm: records and lists at full size
  const int legsBefore = flights[0].legs;
  rb::testing::allocations = 0;
  for (int i = 0; i < 600; ++i) manager.Update();
  const size_t counted = rb::testing::allocations;
  EXPECT_GT(flights[0].legs - legsBefore, 150);
  EXPECT_EQ(counted, 0u);
  World::Reset();
}

}  // namespace
}  // namespace rb
