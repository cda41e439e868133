// Ball legs against what lies ahead: a brick broken while a ball is on its way, and the shield.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "board/BlockTarget.h"
#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "game/BasicController.h"
#include "platform/Collider2D.h"
#include "platform/World.h"
#include "shooting/Ball.h"
#include "shooting/BallFlight.h"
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

// The flight pass moves balls without writing their transforms; a reader asks. A turn whose
// balls are read every frame (as the renderer does) and one whose balls are read once, midway,
// play alike bit for bit: the same places at that frame, the same landing and score.
TEST_F(BallTest, ReadingFlyingBallsChangesNothing) {
  const TestLevel level{{kEmpty,
                         kEmpty,
                         {{1, 1, 0, 1, 1, 0, 1, 1, 0}},
                         kEmpty,
                         kEmpty,
                         {{0, 1, 1, 0, 1, 1, 0, 1, 1}}},
                        {kEmpty,
                         kEmpty,
                         {{3, 2, 0, 4, 1, 0, 2, 5, 0}},
                         kEmpty,
                         kEmpty,
                         {{0, 2, 3, 0, 6, 1, 0, 2, 4}}},
                        5};
  constexpr int kMidway = 50;
  struct Play {
    std::vector<Vector3> midway;  // every launched ball at frame kMidway
    Vector3 gun;
    int score = 0;
  };
  auto play = [&](bool readEveryFrame) {
    Boot({level});
    Gun* gun = session->gun();
    EXPECT_TRUE(session->Fire({0.35f, 1}));
    Play out;
    std::vector<Vector3> last;
    std::set<const Ball*> flyingBefore;
    for (int frame = 0; frame < kTurnFrames && !session->TurnOver(); ++frame) {
      Step();
      if (readEveryFrame || frame == kMidway)
        for (size_t i = 0; i < gun->activeBall.size(); ++i) {
          Ball& ball = *gun->activeBall[i];
          const Vector3 at = ball.transform().position();
          if (frame == kMidway) out.midway.push_back(at);
          if (i >= last.size()) last.resize(i + 1, Vector3(1e9f, 0, 0));
          // Flying the whole frame through, the ball cannot be where it was the frame before
          // (unless it is gliding to the gun from the gun's own place).
          const bool atGun = at.x == gun->Target.x && at.y == gun->Target.y;
          if (flyingBefore.count(&ball) && BallFlight::IsFlying(ball) && !atGun) {
            EXPECT_TRUE(at.x != last[i].x || at.y != last[i].y) << "ball " << i;
          }
          last[i] = at;
        }
      flyingBefore.clear();
      for (const Handle<Ball>& ball : gun->activeBall)
        if (BallFlight::IsFlying(*ball)) flyingBefore.insert(ball.get());
    }
    EXPECT_TRUE(session->TurnOver());
    out.gun = gun->transform().position();
    out.score = session->Score();
    TearDown();
    return out;
  };
  const Play read = play(true), unread = play(false);
  ASSERT_EQ(read.midway.size(), unread.midway.size());
  EXPECT_GT(read.midway.size(), 1u);
  for (size_t i = 0; i < read.midway.size(); ++i) {
    EXPECT_EQ(read.midway[i].x, unread.midway[i].x) << "ball " << i;
    EXPECT_EQ(read.midway[i].y, unread.midway[i].y) << "ball " << i;
  }
  EXPECT_EQ(read.gun.x, unread.gun.x);
  EXPECT_EQ(read.score, unread.score);
  EXPECT_GT(read.score, 0);
}

}  // namespace
}  // namespace rb::test
