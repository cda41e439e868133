// Ball legs against what lies ahead: a brick broken while a ball is on its way, and the shield.
#include <gtest/gtest.h>

#include "board/BlockTarget.h"
#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "game/BasicController.h"
#include "platform/Collider2D.h"
#include "platform/World.h"
#include "shooting/Ball.h"
#include "shooting/Gun.h"
#include "shooting/TurnFixture.h"

namespace rb::test {
namespace {

constexpr Row kEmpty{};

class BallTest : public TurnFixture {};

TEST_F(BallTest, BrickBrokenOnTheWayIsPassedWithoutDamage) {
  // Column 4: life 1 at local y 0, life 5 at local y 3. Both balls aim at the low brick; the
  // first breaks it, the second flies on to the high one. A hard brick keeps the level going.
  Boot({{{kEmpty,
          kEmpty,
          {{0, 0, 0, 0, 1, 0, 0, 0, 0}},
          kEmpty,
          kEmpty,
          {{1, 0, 0, 0, 1, 0, 0, 0, 0}}},
         {kEmpty,
          kEmpty,
          {{0, 0, 0, 0, 5, 0, 0, 0, 0}},
          kEmpty,
          kEmpty,
          {{99, 0, 0, 0, 1, 0, 0, 0, 0}}},
         2}});
  BlockTarget* low = session->rules()->BlockAt(1, 4);
  BlockTarget* high = session->rules()->BlockAt(4, 4);
  ASSERT_TRUE(low && high);
  PlayTurn({0, 1});
  EXPECT_FALSE(low->CanHitDam());
  EXPECT_EQ(high->CurrentHP(), 4) << "only the second ball reached it";
  EXPECT_EQ(session->Score(), 10);
}

TEST_F(BallTest, ShieldBouncesTheBallAndAnnouncesEveryBounce) {
  Boot({{{kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, {{1, 0, 0, 0, 0, 0, 0, 0, 0}}},
         {kEmpty, kEmpty, kEmpty, kEmpty, kEmpty, {{99, 0, 0, 0, 0, 0, 0, 0, 0}}},
         1}});
  // A shield just above the landing line and under the gun, replacing the line while it is up.
  GameObject* bottom = World::Find("Wall Bottom");
  ASSERT_NE(bottom, nullptr);
  auto* bottomCollider = bottom->GetComponent<BoxCollider2D>();
  bottomCollider->SetEnabled(false);
  GameObject* shield = GameObject::Create("Shield");
  shield->tag = BallTags::Shield;
  shield->transform().SetPosition(Vector3(0, -5.9f, 0));
  shield->AddComponent<BoxCollider2D>()->SetSize({9, 0.1f});

  int bounces = 0;
  auto& bus = EventDispatcher::Instance();
  bus.AddListener(EventKey::OnShieldCollision, this, 1, std::function<void()>([&] {
                    if (++bounces == 3) {  // worn out: the landing line takes over again
                      shield->SetActive(false);
                      bottomCollider->SetEnabled(true);
                    }
                  }));
  PlayTurn({0, 1});
  bus.RemoveListener(EventKey::OnShieldCollision, this, 1);
  EXPECT_EQ(bounces, 3);
  EXPECT_NEAR(session->gun()->transform().position().x, 0, 1e-4);
}

}  // namespace
}  // namespace rb::test
