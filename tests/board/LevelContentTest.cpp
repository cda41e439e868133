// The shipped levels: every one builds cleanly, ends with the three empty rows, uses known ids;
// together they use every brick kind and grow in difficulty; the ball counts match the design
// text they are imported from.
#include <gtest/gtest.h>

#include <set>

#include "board/BoardFixture.h"
#include "core/DataAsset.h"
#include "platform/Assets.h"

namespace rb::test {
namespace {

class LevelContentTest : public BoardTest {
 protected:
  void SetUp() override {
    BoardTest::SetUp();
    shipped = LoadDataAsset<LoadResource>(LoadResource::NAME_FILE);
  }
  std::unique_ptr<LoadResource> shipped;
};

TEST_F(LevelContentTest, EveryLevelIsPlayableAndEveryKindIsUsed) {
  ASSERT_GE(shipped->LevelMax(), 30);
  std::set<int> used;
  for (int level = 0; level < shipped->LevelMax(); ++level) {
    for (const std::string& problem : shipped->CheckLevel(level, templates.templates.get()))
      ADD_FAILURE() << problem;
    std::vector<int> ids, values;
    ASSERT_TRUE(shipped->GetBoard(ids, values, level));
    used.insert(ids.begin(), ids.end());
  }
  for (int kind : {1, 7, 8, 9, 10, 18, 19, 20, 21}) EXPECT_TRUE(used.count(kind)) << kind;
  EXPECT_TRUE(std::any_of(used.begin(), used.end(), [](int id) { return id > 21; }));
}

TEST_F(LevelContentTest, BallCountsAreTheImportOfTheDesignText) {
  auto text = Assets::LoadText(LoadResource::BallCountResource);
  ASSERT_TRUE(text);
  EXPECT_EQ(ImportBallCounts(*text, shipped->LevelMax()), shipped->dataBallCount);
  EXPECT_TRUE(logs.lines.empty()) << logs.lines.front().message;
}

// Life to break per ball of the volley, and the rows waiting above the field, both grow.
TEST_F(LevelContentTest, LevelsGrowInDifficulty) {
  const int count = shipped->LevelMax();
  std::vector<double> lifePerBall;
  std::vector<int> rows;
  for (int level = 0; level < count; ++level) {
    std::vector<int> ids, values;
    ASSERT_TRUE(shipped->GetBoard(ids, values, level));
    long life = 0;
    for (size_t k = 0; k < ids.size(); ++k)
      if (ids[k] != 0 && BlockId::IsCounted(ids[k])) life += values[k];
    lifePerBall.push_back(static_cast<double>(life) / shipped->GetBallCount(level));
    rows.push_back(static_cast<int>(ids.size()) / 9);
    if (level > 0) {
      EXPECT_GE(shipped->GetBallCount(level), shipped->GetBallCount(level - 1)) << level;
      EXPECT_GE(rows[level], rows[level - 1]) << level;
    }
  }
  auto mean = [&](int from, int to) {
    double sum = 0;
    for (int i = from; i < to; ++i) sum += lifePerBall[i];
    return sum / (to - from);
  };
  const int third = count / 3;
  EXPECT_LT(mean(0, third), mean(third, 2 * third));
  EXPECT_LT(mean(third, 2 * third), mean(2 * third, count));
  EXPECT_GT(rows.back(), rows.front());
}

TEST_F(LevelContentTest, EveryLevelBuildsWithoutAContentError) {
  LoadResource::SetInstance(std::shared_ptr<LoadResource>(std::move(shipped)));
  for (int level = 0; level < LoadResource::Instance()->LevelMax(); ++level) {
    logs.Clear();
    ASSERT_TRUE(Load(level)) << level;
    EXPECT_FALSE(loader->board.empty()) << level;
    for (const auto& line : logs.lines)
      EXPECT_NE(line.type, LogType::Error) << level << ": " << line.message;
  }
}

}  // namespace
}  // namespace rb::test
