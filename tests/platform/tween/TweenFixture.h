// A clean world for tween tests, stepped in frames of 1/8 s so times add up exactly.
#pragma once

#include <gtest/gtest.h>

#include "platform/Time.h"
#include "platform/World.h"
#include "platform/tween/Tweens.h"

namespace rb {

class TweenFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 0.125f;

  void SetUp() override { World::Reset(); }
  void TearDown() override { World::Reset(); }

  static void Frames(int n) {
    for (int i = 0; i < n; ++i) World::Step(kFrame);
  }
  static GameObject* Make(const char* name, Vector3 position = {}, GameObject* parent = nullptr) {
    GameObject* g = GameObject::Create(name, parent);
    g->transform().SetLocalPosition(position);
    return g;
  }
};

}  // namespace rb
