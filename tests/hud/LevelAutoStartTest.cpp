#include "core/Slot.h"
#include "hud/LevelAutoStart.h"

#include <gtest/gtest.h>

#include "board/LoadResource.h"
#include "core/LogCapture.h"
#include "platform/HeadlessRunner.h"
#include "player/PlayerInfo.h"
#include "player/ResourceManager.h"
#include "scenes/GameScenes.h"
#include "shooting/Gun.h"

namespace rb {
namespace {

// One level of `rows` rows of nine bricks of `life` (0 ids for the gaps of `pattern`), with the
// three empty rows every level ends with.
std::shared_ptr<LoadResource> Level(int rows, int life, const std::string& pattern = "111111111") {
  auto data = std::make_shared<LoadResource>();
  std::string ids, values;
  for (int r = 0; r < rows + LoadResource::kEmptyBottomRows; ++r)
    for (int c = 0; c < 9; ++c) {
      const bool brick = r < rows && pattern[c] == '1';
      ids += std::string(ids.empty() ? "" : ",") + (brick ? "1" : "0");
      values += std::string(values.empty() ? "" : ",") + (brick ? std::to_string(life) : "0");
    }
  data->dataID = {ids};
  data->dataValue = {values};
  data->dataBallCount = {1};
  return data;
}

class LevelAutoStartTest : public ::testing::Test {
 protected:
  // The play runs without the screens that later layers put above it.
  SlotScope emptySlots_ = Slots::AllowEmpty();
  void Boot(std::shared_ptr<LoadResource> level) {
    LoadResource::SetInstance(std::move(level));
    HeadlessConfig config;
    config.seed = 3;
    config.bootScene = GameSceneIndex::Main;
    runner_ = std::make_unique<HeadlessRunner>(config, RegisterGameScenes);
    ASSERT_TRUE(runner_->Boot());
    flow_ = LevelAutoStart::AddToScene();
    flow_->onTurn = [this](const LevelAutoStart::TurnReport& r) { reports_.push_back(r); };
    runner_->Step();
  }
  void TearDown() override {
    runner_.reset();
    LoadResource::ResetInstance();
  }
  // Fires straight up as soon as the gun is armed, until `plays` plays have started.
  bool PlayUntil(int plays, int maxFrames = 60 * 60) {
    return runner_->RunUntil(
        [&] {
          if (Gun* gun = World::FindObjectOfType<Gun>();
              gun && gun->CanShoot() && !gun->IsFiring() && !gun->IsChangingBoard())
            gun->ShootTowards({0.02f, 1});
          return flow_->Plays() >= plays;
        },
        maxFrames);
  }
  bool Logged(const std::string& part) const {
    for (const auto& line : logs_.lines)
      if (line.message.find(part) != std::string::npos) return true;
    return false;
  }

  test::LogCapture logs_;
  std::unique_ptr<HeadlessRunner> runner_;
  LevelAutoStart* flow_ = nullptr;
  std::vector<LevelAutoStart::TurnReport> reports_;
};

TEST_F(LevelAutoStartTest, OpensTheProfilesLevelAndStartsItAgainAfterAWin) {
  Boot(Level(1, 1, "000010000"));  // one brick straight above the gun
  EXPECT_EQ(flow_->Plays(), 1);
  EXPECT_EQ(ResourceManager::instance()->PlayerInfo().cLevel, 0);
  EXPECT_TRUE(Logged("[LevelAutoStart] level 1 started"));
  ASSERT_TRUE(PlayUntil(2));
  ASSERT_FALSE(reports_.empty());
  EXPECT_EQ(reports_.back().outcome, "win");
  EXPECT_EQ(reports_.back().turn, 1);
  EXPECT_GT(reports_.back().score, 0);
  EXPECT_TRUE(Logged("level 1 won with a score of " + std::to_string(reports_.back().score) +
                     " after 1 turns: starting it again"));
  // The new play has its board back and the gun armed.
  runner_->Step();
  EXPECT_EQ(flow_->Report().shownBricks, 1);
  EXPECT_EQ(flow_->Turns(), 0);
}

TEST_F(LevelAutoStartTest, DeclinesTheReviveAndStartsAgainAfterALoss) {
  Boot(Level(10, 99));  // a full board that the first descent brings over the line
  ASSERT_TRUE(PlayUntil(2));
  EXPECT_TRUE(Logged("no revive offer yet: the loss stands"));
  ASSERT_FALSE(reports_.empty());
  EXPECT_EQ(reports_.back().outcome, "loss");
  EXPECT_TRUE(Logged("level 1 lost with a score of"));
  EXPECT_TRUE(Logged("starting it again"));
}

TEST_F(LevelAutoStartTest, EveryFinishedTurnIsReportedWithTheBoardLower) {
  Boot(Level(3, 50, "101010101"));
  const float before = flow_->Report().topBrickY;
  Gun* gun = World::FindObjectOfType<Gun>();
  ASSERT_NE(gun, nullptr);
  for (int turn = 1; turn <= 2; ++turn) {
    ASSERT_TRUE(runner_->RunUntil([&] { return gun->CanShoot() && !gun->IsChangingBoard(); }, 600));
    ASSERT_TRUE(gun->ShootTowards({0.3f, 1}));
    ASSERT_TRUE(
        runner_->RunUntil([&] { return static_cast<int>(reports_.size()) == turn; }, 60 * 60));
    EXPECT_EQ(reports_.back().turn, turn);
    EXPECT_EQ(reports_.back().outcome, "unfinished");
    EXPECT_FLOAT_EQ(reports_.back().topBrickY, before - turn);
  }
  EXPECT_EQ(flow_->Plays(), 1);
}

}  // namespace
}  // namespace rb
