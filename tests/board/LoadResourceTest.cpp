// The level data: decoding the cell strings, refusing broken levels with the place named, ball
// counts and their import from the design text.
#include "board/LoadResource.h"

#include <gtest/gtest.h>

#include "board/BoardFixture.h"
#include "platform/Assets.h"

namespace rb::test {
namespace {

// Matches a substring, so a test can name the place and the fault without repeating the whole
// message; one matching line anywhere in the capture is enough.
bool AnyLineHas(const LogCapture& logs, const std::string& text) {
  for (const auto& line : logs.lines)
    if (line.message.find(text) != std::string::npos) return true;
  return false;
}

TEST(ConvertDataToIntTest, AppendsEachPieceAndReadsBadPiecesAsEmptyCells) {
  LogCapture logs;
  // The 7 is already there to show that decoding appends. Signs are accepted: "-3" gives -3 and
  // "+4" gives 4.
  std::vector<int> list{7};
  LoadResource::ConvertDataToInt("1,0,22,-3,+4", list);
  EXPECT_EQ(list, (std::vector<int>{7, 1, 0, 22, -3, 4}));
  EXPECT_TRUE(logs.lines.empty());

  list.clear();
  // A letter, an empty piece and a number too large for an int each become 0 and log one line,
  // which makes three. Each keeps its place, so the final 3 still lands in cell 4; dropping a bad
  // piece would shift every later brick of the level.
  LoadResource::ConvertDataToInt("1,x,,99999999999,3", list, "data/mapdata.json: dataID[4]");
  EXPECT_EQ(list, (std::vector<int>{1, 0, 0, 0, 3}));
  ASSERT_EQ(logs.lines.size(), 3u);
  EXPECT_EQ(logs.lines[0].message,
            "data/mapdata.json: dataID[4]: cell 1: \"x\" is not a number; read as 0");
  EXPECT_TRUE(AnyLineHas(logs, "dataID[4]: cell 3"));

  list.clear();
  // An empty string has no cells at all, unlike the empty piece between two commas above, which
  // counts as one cell.
  LoadResource::ConvertDataToInt("", list);
  EXPECT_TRUE(list.empty());
}

class LoadResourceTest : public BoardTest {};

TEST_F(LoadResourceTest, GetBoardAppendsTheCellsOfTheLevelTopRowFirst) {
  // A different level 0 comes first, so reading the wrong entry would show in the ids below.
  AddLevel(WithEmptyBottom({"1:5 0 0 0 0 0 0 0 7:2"}));
  int level = AddLevel(WithEmptyBottom({"0 22:9 0 0 0 0 0 0 0", "18 0 0 0 0 0 0 0 21"}));
  std::vector<int> ids{-1}, values{-1};
  ASSERT_TRUE(levels->GetBoard(ids, values, level));
  // One value already in the list, then two brick rows and three empty rows of nine. Cell k
  // therefore sits at index k + 1: row 1, column 0 is cell 9 at index 10, and row 1, column 8 is
  // cell 17 at index 18.
  ASSERT_EQ(ids.size(), 1u + 5 * 9);
  EXPECT_EQ(ids[0], -1);  // appended, not replaced
  EXPECT_EQ(ids[2], 22);
  EXPECT_EQ(values[2], 9);
  EXPECT_EQ(ids[10], 18);
  EXPECT_EQ(ids[18], 21);
}

// Every refused level logs its place and leaves the lists as they were.
TEST_F(LoadResourceTest, RefusesBrokenLevelsNamingThePlace) {
  // Level 2: four whole rows of ids, but only eight values.
  const std::string fourRows =
      Encode(WithEmptyBottom({"1:1 1:1 1:1 1:1 1:1 1:1 1:1 1:1 1:1"})).first;
  // The strings are set directly because AddLevel encodes ids and values together and so cannot
  // make their counts differ. Four rows of nine give the 36 cells that the eight values of level 2
  // fall short of.
  levels->dataID = {"1,2,3", "", fourRows};
  levels->dataValue = {"1,2,3", "", "1,1,1,1,1,1,1,1"};

  struct Case {
    int level;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {0, "dataID[0]: 3 cells are not whole rows of 9"}, {1, "dataID[1]: the level has no cells"},
      {2, "dataValue[2]: 8 values for 36 cells"},        {3, "level 3 is out of range (3 levels)"},
      {-1, "level -1 is out of range (3 levels)"},
  };
  for (const Case& c : cases) {
    logs.Clear();
    // The 42s reveal a partial decode: cells appended before the level was refused would remain in
    // these lists.
    std::vector<int> ids{42}, values{42};
    EXPECT_FALSE(levels->GetBoard(ids, values, c.level)) << c.level;
    EXPECT_EQ(ids, std::vector<int>{42});
    EXPECT_EQ(values, std::vector<int>{42});
    EXPECT_TRUE(AnyLineHas(logs, c.expected)) << c.expected;
  }
}

TEST_F(LoadResourceTest, BallCountsFollowTheModeAndTheProfileLevel) {
  levels->dataBallCount = {12, 20, 31};
  resources->PlayerInfo().cLevel = 2;
  EXPECT_EQ(levels->GetCurrentBallCount(), 31);
  EXPECT_EQ(levels->GetBallCount(1), 20);
  logs.Clear();
  EXPECT_EQ(levels->GetBallCount(3), 55);  // beyond the list: a safe default, logged
  EXPECT_TRUE(AnyLineHas(logs, "dataBallCount has no entry 3"));

  // Classic mode does not use the list: the current count is 1 although the profile is still at
  // level 2, and level 7 gives 7 although the list has three entries.
  IngameData::currentGameMode = GameMode::Classic;
  EXPECT_EQ(levels->GetCurrentBallCount(), 1);
  EXPECT_EQ(levels->GetBallCount(7), 7);

  IngameData::currentGameMode = GameMode::Normal;
  // With no entries left, even the profile's own level gets the default of 55.
  levels->dataBallCount.clear();
  EXPECT_EQ(levels->GetCurrentBallCount(), 55);
}

TEST_F(LoadResourceTest, ReadsTheAssetAndSurvivesWrongTypes) {
  auto json = ParseJson(R"({"activeColCount": 9, "maxLevel": 40,
      "dataID": ["1,0", 5], "dataValue": ["3,0"], "dataBallCount": [12, "x"]})",
                        "test");
  ASSERT_TRUE(json);
  LoadResource data;
  data.LoadAsset(*json, "levels.json");
  EXPECT_EQ(data.MaxLevel(), 40);
  // LevelMax counts the entries of dataID, here two, while MaxLevel returns the stored maxLevel of
  // 40. The two need not agree.
  EXPECT_EQ(data.LevelMax(), 2);
  // A wrongly typed entry keeps its index and takes a default, "" for cells and 55 for balls, so
  // the levels after it are not renumbered.
  EXPECT_EQ(data.dataID[1], "");
  EXPECT_EQ(data.dataBallCount, (std::vector<int>{12, 55}));
  EXPECT_TRUE(AnyLineHas(logs, "levels.json: dataID[1] is not a string"));
  EXPECT_TRUE(AnyLineHas(logs, "levels.json: dataBallCount[1] is not a whole number"));
  EXPECT_TRUE(AnyLineHas(logs, "levels.json: dataID has 2 levels but dataValue has 1"));

  // Writing the repaired data out and reading it back must change nothing, including the defaults
  // filled in above.
  LoadResource copy;
  copy.LoadAsset(data.ToJson(), "copy");
  EXPECT_EQ(copy.dataID, data.dataID);
  EXPECT_EQ(copy.dataValue, data.dataValue);
  EXPECT_EQ(copy.dataBallCount, data.dataBallCount);
  EXPECT_EQ(copy.MaxLevel(), 40);

  LoadResource notAnObject;
  notAnObject.LoadAsset(Json::array(), "broken.json");
  EXPECT_EQ(notAnObject.LevelMax(), 0);
}

TEST_F(LoadResourceTest, CheckLevelListsEveryContentProblem) {
  int good = AddLevel(WithEmptyBottom({"1:3 7:2 18 21 0 0 0 0 22:4"}));
  EXPECT_TRUE(levels->CheckLevel(good, templates.templates.get()).empty());

  // The rows are written out in full because WithEmptyBottom would move the stray brick out of the
  // last three rows. Of five rows, rows 2 to 4 must be empty, and row 2 starts at cell 2 * 9 = 18.
  // The last argument gives the level 0 balls.
  int bad = AddLevel(
      {"1:0 99:3 0 0 0 0 0 0 0", kEmptyRow, "1:2 0 0 0 0 0 0 0 0", kEmptyRow, kEmptyRow}, 0);
  auto problems = levels->CheckLevel(bad, templates.templates.get());
  // The problems are joined into one text so that the checks depend neither on their order nor on
  // their number.
  std::string all;
  for (auto& p : problems) all += p + "\n";
  EXPECT_NE(all.find("dataValue[1]: cell 0: life 0 is not above 0"), std::string::npos) << all;
  EXPECT_NE(all.find("dataID[1]: cell 1: id 99 has no brick template"), std::string::npos) << all;
  EXPECT_NE(all.find("dataID[1]: cell 18: id 1 in the last three rows"), std::string::npos) << all;
  EXPECT_NE(all.find("dataBallCount[1]: 0 balls"), std::string::npos) << all;

  EXPECT_FALSE(levels->CheckLevel(7).empty());  // out of range
}

// Bounds that keep a level from taking the machine's memory: its height (the board's matrix
// is square) and its volley.
TEST_F(LoadResourceTest, TallLevelsAndHugeVolleysAreRefusedWithTheirPlace) {
  // n counts the three empty rows too: rows(500) is 497 brick rows plus 3. The 3 must stay equal
  // to LoadResource::kEmptyBottomRows.
  auto rows = [](int n) { return WithEmptyBottom(Rows(n - 3, "1:1 0 0 0 0 0 0 0 0")); };
  // 500 rows is the last height allowed and 501 the first refused; 12000 shows that a far larger
  // level fails in the same way.
  const int tallest = AddLevel(rows(500));
  const int taller = AddLevel(rows(501));
  const int huge = AddLevel(rows(12000));
  std::vector<int> ids, values;
  EXPECT_TRUE(levels->GetBoard(ids, values, tallest));
  for (int level : {taller, huge}) {
    logs.Clear();
    ids.clear();
    EXPECT_FALSE(levels->GetBoard(ids, values, level));
    EXPECT_TRUE(ids.empty());
    // Exactly one line: the height alone refuses the level, with no further complaint for each
    // cell or row.
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_NE(logs.lines[0].message.find("dataID[" + std::to_string(level) +
                                         "]: " + std::to_string(level == taller ? 501 : 12000) +
                                         " rows, more than the 500 a level may have"),
              std::string::npos)
        << logs.lines[0].message;
  }

  // Both boards are sound, so the ball count is the only thing CheckLevel can report: one problem
  // above the limit, none at exactly 1000.
  const int greedy = AddLevel(WithEmptyBottom({"1:1 0 0 0 0 0 0 0 0"}), 2147483647);
  const int most = AddLevel(WithEmptyBottom({"1:1 0 0 0 0 0 0 0 0"}), 1000);
  EXPECT_TRUE(levels->CheckLevel(most).empty());
  auto problems = levels->CheckLevel(greedy);
  ASSERT_EQ(problems.size(), 1u);
  EXPECT_EQ(problems[0], "data/mapdata.json: dataBallCount[" + std::to_string(greedy) +
                             "]: 2147483647 balls, more than the 1000 a level may have");
  logs.Clear();
  EXPECT_EQ(levels->GetBallCount(greedy), 55);  // played anyway: a safe volley, logged
  EXPECT_EQ(logs.lines.size(), 1u);
  EXPECT_EQ(levels->GetBallCount(most), 1000);

  logs.Clear();
  // The import applies the same limit: the oversized entry becomes 55, while 1000 is kept.
  EXPECT_EQ(ImportBallCounts("stageinfo 1, 2147483647\nstageinfo 2, 1000", 2),
            (std::vector<int>{55, 1000}));
  EXPECT_TRUE(AnyLineHas(logs, "stageinfo 1: \"2147483647\" is not a ball count (1 to 1000)"));
}

// Stage numbers start at 1, so stage n fills index n - 1. Stage 10 is listed before stage 1 on
// purpose: a search that took "stageinfo 1" for the start of "StageInfo 10" would give the first
// level 40 balls instead of 12.
TEST(ImportBallCountsTest, TakesTheFirstEntryOfEachWholeStageNumber) {
  LogCapture logs;
  const std::string text =
      "StageInfo 10, 40\n"
      "stageinfo 1, 12\n"
      "STAGEINFO 2,  15 \n"
      "stageinfo 2, 99\n"  // a later duplicate is ignored
      "stageinfo 3, lots\n"
      "stageinfo4, 18,\n";
  std::vector<int> counts = ImportBallCounts(text, 11);
  // Case, a missing space, extra spaces and a trailing comma do not matter: stage 2 gives 15 and
  // stage 4 gives 18. Stage 3 cannot be read and stages 5 to 9 and 11 are absent, so they get 55.
  EXPECT_EQ(counts, (std::vector<int>{12, 15, 55, 18, 55, 55, 55, 55, 55, 40, 55}));
  EXPECT_TRUE(AnyLineHas(logs, "Map/gamedata: stageinfo 3: \"lots\" is not a ball count"));
  // Neighbouring gaps share one line. Stage 10 has an entry, so it splits the gap and 11 is
  // reported by itself.
  EXPECT_TRUE(AnyLineHas(logs, "Map/gamedata: no entry for stageinfo 5 to 9; 55 balls"));
  EXPECT_TRUE(AnyLineHas(logs, "Map/gamedata: no entry for stageinfo 11; 55 balls"));
  EXPECT_TRUE(ImportBallCounts(text, 0).empty());
}

TEST_F(LoadResourceTest, ImportWithoutTheTextGivesEveryLevel55Balls) {
  // The roots are shared by the whole process, so they are put back before the test ends. The
  // check between is an EXPECT because a failing ASSERT would return early and leave later tests
  // without their data.
  auto roots = Assets::Roots();
  Assets::SetRoots({"/nonexistent-rebound-data"});
  // No level was added, so the four entries come from maxLevel and not from the number of levels
  // in dataID.
  levels->maxLevel = 4;
  EXPECT_FALSE(levels->ImportBallCount());
  Assets::SetRoots(roots);
  EXPECT_EQ(levels->dataBallCount, (std::vector<int>{55, 55, 55, 55}));
}

}  // namespace
}  // namespace rb::test
