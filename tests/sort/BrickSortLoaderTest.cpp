// The level text format: token groups, blank tokens, the tube count from the text's length, and
// every way a text or a level is refused, each with its place.
#include "sort/BrickSortLoader.h"

#include <gtest/gtest.h>

#include "core/LogCapture.h"
#include "sort/SortDataBrickSprite.h"
#include "sort/SortLevelCheck.h"

namespace rb {
namespace {

SortTubeLists Read(const std::string& text, int level = 3) {
  BrickSortLoader loader;
  loader.MapText.assign(static_cast<size_t>(level) + 2, "");
  loader.MapText[static_cast<size_t>(level)] = text;
  std::string problem;
  auto lists = loader.ReadLevel(level, &problem);
  EXPECT_TRUE(lists) << text << ": " << problem;
  return lists.value_or(SortTubeLists{});
}

TEST(BrickSortLoaderTest, TokensFillTubesFourAtATimeAndTheLengthGivesTheTubeCount) {
  struct Case {
    std::string text;
    SortTubeLists lists;
  };
  const Case cases[] = {
      // length 7: (7 + 1) / 9 + 2 = 2 lists
      {"1,2,3,4", {{1, 2, 3, 4}, {}}},
      // length 15: 3 lists, the last reached by no token
      {"1,1,2,2,2,2,1,1", {{1, 1, 2, 2}, {2, 2, 1, 1}, {}}},
      // a blank token leaves its place unfilled: the tube has three pieces
      {"5,,5,5,7,7,7,5", {{5, 5, 5}, {7, 7, 7, 5}, {}}},
      // the same groups with two-digit ids are longer (length 23): one more empty tube
      {"10,10,11,11,11,11,10,10", {{10, 10, 11, 11}, {11, 11, 10, 10}, {}, {}}},
      // white space round the text does not count; inside a token it does (length 9)
      {"  1, 2 ,3,4 \n", {{1, 2, 3, 4}, {}, {}}},
      // whole groups of blanks are empty tubes in the middle
      {"1,0,1,0,,,,,0,1,0,1", {{1, 0, 1, 0}, {}, {0, 1, 0, 1}, {}}},
      // an empty text is two empty tubes
      {"", {{}, {}}},
      {"+3,-1", {{3, -1}, {}}},
  };
  for (const Case& c : cases) EXPECT_EQ(Read(c.text), c.lists) << '"' << c.text << '"';
}

TEST(BrickSortLoaderTest, RefusedTextsNameTheToken) {
  struct Case {
    std::string text;
    std::string problem;
  };
  const Case cases[] = {
      {"1,x,3,4", "token 1: \"x\""},
      {"1,2,3,4,5,6,7,8, 1.5", "token 8: \"1.5\""},
      {"1,2,99999999999", "token 2: \"99999999999\""},
      {"1 2,3", "token 0: \"1 2\""},
      // length 14 makes three lists, but token 12 opens a fourth group
      {"1,,,,,,,,,,,,2", "token 12: tube 4 of tokens, but the text makes only 3 tube lists"},
  };
  for (const Case& c : cases) {
    BrickSortLoader loader;
    loader.MapText = {c.text, ""};
    std::string problem;
    EXPECT_FALSE(loader.ReadLevel(0, &problem)) << c.text;
    EXPECT_EQ(problem, c.problem) << c.text;
  }
}

TEST(BrickSortLoaderTest, LoadDataLogsOneLocatedLineAndNeverLoadsTheLastText) {
  BrickSortLoader loader;
  loader.SetSource("data/BrickSortLoader.json");
  loader.MapText = {"1,1,1,1", "1,x", "2,2,2,2"};
  test::LogCapture logs;
  EXPECT_TRUE(loader.LoadData(0));
  EXPECT_FALSE(loader.LoadData(1));
  EXPECT_FALSE(loader.LoadData(2));  // the last text
  EXPECT_FALSE(loader.LoadData(-1));
  EXPECT_EQ(loader.LevelCount(), 2);
  ASSERT_FALSE(logs.lines.empty());
  EXPECT_EQ(logs.lines[0].message, "data/BrickSortLoader.json: MapText[1]: token 1: \"x\"");
  EXPECT_EQ(logs.lines[0].type, LogType::Error);
}

TEST(BrickSortLoaderTest, TheSingleListFormIgnoresTheGroups) {
  std::vector<int> list;
  EXPECT_TRUE(BrickSortLoader::ConvertDataToInt("4,,, ,5,6,,,,,7", list));
  EXPECT_EQ(list, (std::vector<int>{4, 5, 6, 7}));
  std::string problem;
  EXPECT_FALSE(BrickSortLoader::ConvertDataToInt("8,?,9", list, &problem));
  EXPECT_EQ(problem, "token 1: \"?\"");
}

TEST(BrickSortLoaderTest, TheAssetKeepsEveryLevelInItsPlace) {
  test::LogCapture logs;
  BrickSortLoader loader;
  loader.LoadAsset(Json::parse(R"({"maxLevel": 7, "MapText": ["1,1,1,1", 5, "2,2,2,2", ""]})"),
                   "levels.json");
  EXPECT_EQ(loader.maxLevel, 7);
  ASSERT_EQ(loader.MapText.size(), 4u);
  EXPECT_TRUE(loader.ReadLevel(0));
  EXPECT_FALSE(loader.ReadLevel(1));  // the entry that was not a text reads as refused
  EXPECT_EQ(*loader.ReadLevel(2), (SortTubeLists{{2, 2, 2, 2}, {}}));
  EXPECT_EQ(logs.Count("levels.json: MapText[1] is not a text"), 1);
}

// What the game plays and what it refuses, by level.
class SortLevelCheckTest : public ::testing::Test {
 protected:
  SortLevelCheckTest() {
    loader.SetSource("data/BrickSortLoader.json");
    sprites.spr = {"a", "b", "c"};
  }
  SortLevelReport Check(const std::string& text, int level = 3) {
    loader.MapText.assign(static_cast<size_t>(level) + 2, "");
    loader.MapText[static_cast<size_t>(level)] = text;
    return CheckSortLevel(loader, level, &sprites, &solver);
  }
  BrickSortLoader loader;
  SortDataBrickSprite sprites;
  SortSolver solver;
};

TEST_F(SortLevelCheckTest, TheFirstThreeLevelsDropTheirLastList) {
  // Four lists: two mixed tubes, an empty one, and a last empty one.
  const std::string text = "1,0,1,0,,,,,0,1,0,1";
  for (int level = 0; level <= 4; ++level) {
    const SortLevelReport report = Check(text, level);
    ASSERT_TRUE(report.playable()) << report.problem;
    EXPECT_EQ(report.tubes->size(), level < 3 ? 3u : 4u) << level;
    EXPECT_EQ(report.colours, 2);
  }
}

TEST_F(SortLevelCheckTest, RefusalsNameTheLevelAndTheCause) {
  struct Case {
    std::string text;
    std::string problem;
  };
  const Case cases[] = {
      {"1,1,1,1,2,x", "data/BrickSortLoader.json: MapText[3]: token 5: \"x\""},
      {"1,1,1,1,2,2,2,9",
       "data/BrickSortLoader.json: MapText[3]: token 7: colour 9 has no sprite (the sprite set "
       "has 3)"},
      {"-1,-1,-1,-1",
       "data/BrickSortLoader.json: MapText[3]: token 0: colour -1 has no sprite (the sprite set "
       "has 3)"},
      {",,,", "data/BrickSortLoader.json: MapText[3]: the level has no pieces"},
      {"2,1,2,0,1,2,0,1,0,1,2,0",
       "data/BrickSortLoader.json: MapText[3]: cannot be solved: no sequence of moves sorts the "
       "tubes"},
      {"1,1,1,1,2,2,2",
       "data/BrickSortLoader.json: MapText[3]: cannot be solved: colour 2 has 3 "
       "pieces, which cannot fill whole tubes of 4"},
  };
  for (const Case& c : cases) {
    const SortLevelReport report = Check(c.text);
    EXPECT_FALSE(report.playable()) << c.text;
    EXPECT_EQ(report.problem, c.problem);
  }
}

}  // namespace
}  // namespace rb
