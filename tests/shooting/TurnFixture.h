// A booted main scene playing small levels written in the test, for whole-turn tests: the board,
// the gun and the rules are the game's own; the level data is the test's.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "board/LoadResource.h"
#include "core/Slot.h"
#include "platform/HeadlessRunner.h"
#include "platform/Math.h"
#include "scenes/LevelSession.h"
#include "support/NoFirstLaunch.h"

namespace rb::test {

using Row = std::array<int, 9>;

// One level: rows top first, without the three empty rows every level ends with (added here).
struct TestLevel {
  std::vector<Row> ids;
  std::vector<Row> values;  // empty: life 1 everywhere
  int balls = 1;
};

std::shared_ptr<LoadResource> MakeLevelData(const std::vector<TestLevel>& levels);

class TurnFixture : public ::testing::Test {
 protected:
  static constexpr float kFrame = 1.f / 60;
  static constexpr int kTurnFrames = 60 * 120;

  void TearDown() override;

  // Boots the main scene through the headless runner with `levels` as the level data and
  // starts level `level`.
  void Boot(const std::vector<TestLevel>& levels, int level = 0, uint64_t seed = 7,
            const std::string& inputScript = "");
  // The same with level data of any source.
  void Boot(std::shared_ptr<LoadResource> data, int level, uint64_t seed = 7,
            const std::string& inputScript = "");
  void Step(int frames = 1);
  // Fires along `direction` and plays the turn to its end; fails the test if it hangs.
  void PlayTurn(Vector2 direction);

  // The first level start shows the aiming hand, whose sweep draws the guide line; tests put
  // it away unless they are about it.
  bool keepHand = false;
  // The play runs without the screens that later layers put above it.
  SlotScope emptySlots_ = Slots::AllowEmpty();
  NoFirstLaunch noFirstLaunch_;  // the level is started from code
  std::unique_ptr<HeadlessRunner> runner;
  std::unique_ptr<LevelSession> session;
};

}  // namespace rb::test
