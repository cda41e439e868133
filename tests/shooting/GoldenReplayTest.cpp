// A fixed seed and a fixed pointer script on a level of every brick kind must give the same
// board and score, run after run: the hash below changes only when the game's rules do.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>

#include "board/BlockTarget.h"
#include "game/BasicController.h"
#include "platform/render/Camera.h"
#include "shooting/Gun.h"
#include "shooting/TurnFixture.h"

namespace rb::test {
namespace {

const TestLevel kEveryKind{{{{1, 22, 1, 0, 9, 0, 1, 22, 1}},
                            {{0, 1, 0, 20, 0, 19, 0, 1, 0}},
                            {{1, 1, 7, 1, 1, 1, 8, 1, 1}},
                            {{0, 21, 0, 1, 10, 1, 0, 21, 0}},
                            {{1, 0, 1, 0, 18, 0, 1, 0, 1}},
                            {{23, 23, 0, 1, 1, 1, 0, 23, 23}},
                            {{0, 0, 1, 0, 21, 0, 1, 0, 0}},
                            {{1, 0, 0, 1, 0, 1, 0, 0, 1}}},
                           {{{4, 6, 4, 0, 3, 0, 4, 6, 4}},
                            {{0, 5, 0, 1, 0, 1, 0, 5, 0}},
                            {{3, 2, 4, 3, 5, 3, 4, 2, 3}},
                            {{0, 1, 0, 2, 6, 2, 0, 1, 0}},
                            {{2, 0, 3, 0, 1, 0, 3, 0, 2}},
                            {{5, 4, 0, 2, 1, 2, 0, 4, 5}},
                            {{0, 0, 1, 0, 1, 0, 1, 0, 0}},
                            {{1, 0, 0, 2, 0, 2, 0, 0, 1}}},
                           8};

// Five volleys, ten seconds apart: press, drag, release at a point of the field given in
// reference pixels (1080 x 2160, y from the top; 108 pixels a world unit, origin at the centre).
std::string Script() {
  const float aims[][2] = {{0.5f, 2}, {-2, 3}, {3, 1}, {-0.3f, 4}, {1.5f, 0.5f}};
  std::string script = "# five volleys\n";
  uint64_t frame = 10;
  for (const auto& aim : aims) {
    const int x = static_cast<int>(std::lround(540 + 108 * aim[0]));
    const int y = static_cast<int>(std::lround(1080 - 108 * aim[1]));
    for (const char* kind : {"down", "move", "up"})
      script += std::to_string(frame++) + " " + kind + " " + std::to_string(x) + " " +
                std::to_string(y) + "\n";
    frame += 597;
  }
  return script;
}

uint64_t Mix(uint64_t hash, int64_t value) {
  for (int i = 0; i < 8; ++i) {
    hash ^= static_cast<uint64_t>(value >> (8 * i)) & 0xFF;
    hash *= 1099511628211ull;
  }
  return hash;
}

class GoldenReplayTest : public TurnFixture {
 protected:
  // The board (kind, life, shown, height of every brick), the score, the volley and the gun.
  uint64_t Replay() {
    Boot({kEveryKind}, 0, 20240601, Script());
    Step(10 + 5 * 600 + 600);
    const BasicController* rules = session->rules();
    uint64_t hash = 1469598103934665603ull;
    for (int i = 0; i < rules->MaxX(); ++i)
      for (int j = 0; j < rules->MaxY(); ++j)
        if (BlockTarget* b = rules->BlockAt(i, j)) {
          hash = Mix(hash, b->BlockType());
          hash = Mix(hash, b->CurrentHP());
          hash = Mix(hash, b->CanHitDam());
          hash = Mix(hash, std::lround(b->transform().localPosition().y * 100));
        }
    const Vector3 gun = session->gun()->transform().position();
    hash = Mix(hash, rules->CurrentScore());
    hash = Mix(hash, session->gun()->BallCount());
    hash = Mix(hash, session->gun()->ShootedTotal());
    hash = Mix(hash, std::lround(gun.x * 1000));
    std::printf("replay: score %d, volleys %d, next volley %d, gun x %.3f, hash %llu\n",
                rules->CurrentScore(), session->gun()->ShootedTotal() - Gun::kStartRowShowable,
                session->gun()->BallCount(), gun.x, static_cast<unsigned long long>(hash));
    return hash;
  }
};

TEST_F(GoldenReplayTest, SameSeedAndScriptGiveTheSameBoardAndScore) {
  const uint64_t first = Replay();
  EXPECT_EQ(session->gun()->ShootedTotal(), Gun::kStartRowShowable + 5) << "five volleys fired";
  TearDown();
  const uint64_t second = Replay();
  EXPECT_EQ(first, second) << "two replays in one process differ";
  EXPECT_EQ(first, 9927996244610579364ull) << "the golden hash";
}

}  // namespace
}  // namespace rb::test
