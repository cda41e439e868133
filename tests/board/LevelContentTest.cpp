// The shipped levels: every one builds cleanly, ends with the three empty rows, uses known ids;
// together they teach first, grow in difficulty, and bring in every brick kind in turn; the ball
// counts match the design text they are imported from. (That each level is winnable, and how
// hard, is the verifier's: rebound-sim verify-levels.)
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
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

// The first levels teach with few bricks; life to break per ball rises over the first three
// hundred levels (where the curve gets hard) and ball counts never fall.
TEST_F(LevelContentTest, LevelsTeachFirstAndGrowHarder) {
  const int count = shipped->LevelMax();
  ASSERT_EQ(count, 1000);
  std::vector<double> lifePerBall;
  for (int level = 0; level < count; ++level) {
    std::vector<int> ids, values;
    ASSERT_TRUE(shipped->GetBoard(ids, values, level));
    long life = 0;
    int bricks = 0;
    for (size_t k = 0; k < ids.size(); ++k)
      if (ids[k] != 0 && BlockId::IsCounted(ids[k])) life += values[k], ++bricks;
    if (level < 5) {
      EXPECT_LE(bricks, 25) << level;
    }
    lifePerBall.push_back(static_cast<double>(life) / shipped->GetBallCount(level));
    if (level > 0) {
      EXPECT_GE(shipped->GetBallCount(level), shipped->GetBallCount(level - 1)) << level;
    }
  }
  auto mean = [&](int from, int to) {
    double sum = 0;
    for (int i = from; i < to; ++i) sum += lifePerBall[i];
    return sum / (to - from);
  };
  EXPECT_LT(mean(0, 10), mean(10, 100));
  EXPECT_LT(mean(10, 100), mean(100, 200));
  EXPECT_LT(mean(100, 200), mean(200, 300));
  EXPECT_GT(mean(300, 1000), mean(10, 100));
}

// Each kind has a first level, the kinds arrive one after another rather than all at once, and
// every kind comes back in every hundred levels after its first.
TEST_F(LevelContentTest, EveryKindIsIntroducedInTurnAndComesBack) {
  std::map<int, std::vector<int>> levelsOf;
  for (int level = 0; level < shipped->LevelMax(); ++level) {
    std::vector<int> ids, values;
    ASSERT_TRUE(shipped->GetBoard(ids, values, level));
    for (int id : std::set<int>(ids.begin(), ids.end()))
      if (id != 0) levelsOf[id].push_back(level);
  }
  std::set<int> debuts;
  for (int kind : {1, 7, 8, 9, 10, 18, 19, 20, 21, 22, 23, 24, 25}) {
    ASSERT_TRUE(levelsOf.count(kind)) << kind;
    const std::vector<int>& seen = levelsOf[kind];
    debuts.insert(seen.front());
    for (int from = seen.front(); from + 100 <= shipped->LevelMax(); from += 100)
      EXPECT_TRUE(std::any_of(seen.begin(), seen.end(),
                              [from](int l) { return l >= from && l < from + 100; }))
          << "kind " << kind << " is missing from levels " << from << " to " << from + 99;
  }
  EXPECT_GE(debuts.size(), 10u) << "most kinds have a first level of their own";
  EXPECT_GE(*debuts.rbegin(), 40) << "the last kinds arrive well after the first levels";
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
