// `rebound-sim play --mode classic` and `rebound-sim info --mode classic`: the turn score and
// the best kept in the store, the generated rows as they come into view, refused stages.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "platform/Json.h"
#include "sqlite/SqliteStore.h"
#include "support/SimRun.h"
#include "support/TempDir.h"

namespace rb::test {
namespace {

// Builds the aim arguments, alternating right and left starting with right: Aims(3) gives " --aim
// 1,0.4 --aim -1,0.4 --aim 1,0.4". Each piece starts with a space, so the result can be appended
// straight to a path.
std::string Aims(int count) {
  std::string out;
  for (int i = 0; i < count; ++i) out += i % 2 ? " --aim -1,0.4" : " --aim 1,0.4";
  return out;
}

class ClassicCommandsTest : public ::testing::Test {
 protected:
  SimRun Sim(const std::string& args) { return RunSim(args, dir.path().string()); }
  // Reads the store file directly instead of trusting what the command printed. If it cannot be
  // opened, the failure is recorded and "" returned, so the caller goes on without touching a null
  // store.
  std::string SavedBest(const std::string& path) {
    std::string error;
    auto store = SqliteStore::Open(path, &error);
    EXPECT_TRUE(store) << error;
    return store ? store->GetString("cik") : "";
  }
  TempDir dir;
};

TEST_F(ClassicCommandsTest, PlayScoresOneATurnAndKeepsTheBestUnderCik) {
  const std::string store = dir.File("player.db");
  SimRun first = Sim("play --mode classic --seed 4 --store " + store + Aims(14));
  ASSERT_EQ(first.status, 0) << first.err;
  // Fourteen aims give fourteen turn lines, and the result line comes last.
  ASSERT_EQ(first.lines.size(), 15u) << first.out;
  int score = 0;
  for (size_t i = 0; i + 1 < first.lines.size(); ++i) {
    const Json& turn = first.lines[i];
    EXPECT_EQ(turn["turn"], static_cast<int>(i) + 1);
    // A turn line without "fired" counts as fired; only an explicit false leaves the expected
    // score where it was.
    if (turn.value("fired", true)) ++score;  // one point for every board change
    EXPECT_EQ(turn["score"], score) << turn;
    EXPECT_EQ(turn["best"], score) << turn;
  }
  const Json& result = first.lines.back();
  EXPECT_EQ(result["result"], "unfinished");
  EXPECT_EQ(result["score"], score);
  EXPECT_EQ(result["best"], score);
  // The second run can score at most 4 with its four aims, so a best of 10 or more is sure to be
  // out of its reach.
  ASSERT_GE(score, 10);
  EXPECT_EQ(SavedBest(store), "{\"mrl\":" + std::to_string(score) + "}");

  SimRun shorter = Sim("play --mode classic --seed 9 --store " + store + Aims(4));
  ASSERT_EQ(shorter.status, 0) << shorter.err;
  EXPECT_LE(shorter.lines.back()["score"].get<int>(), 4);
  EXPECT_EQ(shorter.lines.back()["best"], score);
  EXPECT_EQ(SavedBest(store), "{\"mrl\":" + std::to_string(score) + "}");
}

TEST_F(ClassicCommandsTest, InfoListsTheTwoHundredRowsInTheOrderTheyComeIntoView) {
  SimRun info = Sim("info --mode classic --seed 4");
  ASSERT_EQ(info.status, 0) << info.err;
  ASSERT_EQ(info.lines.size(), 200u);
  for (size_t i = 0; i < info.lines.size(); ++i) {
    const Json& row = info.lines[i];
    const int t = static_cast<int>(i) + 1;
    ASSERT_EQ(row["row"], t);
    ASSERT_EQ(row["ids"].size(), 9u);
    ASSERT_EQ(row["values"].size(), 9u);
    int bricks = 0;
    for (int c = 0; c < 9; ++c) {
      const int id = row["ids"][c], value = row["values"][c];
      if (id == 0) continue;
      ++bricks;
      // Ids 18 to 21 must carry exactly the row number, while other ids may also carry double: in
      // row 7 an id 20 has to be 7, an id 1 may be 7 or 14.
      const bool special = id >= 18 && id <= 21;
      EXPECT_TRUE(value == t || (!special && value == 2 * t)) << row;
    }
    EXPECT_GT(bricks, 0) << row;
  }
  EXPECT_EQ(Sim("info --mode classic --seed 4").out, info.out) << "a seed makes one board";
  EXPECT_NE(Sim("info --mode classic --seed 5").out, info.out);
}

TEST_F(ClassicCommandsTest, RefusedStagesAndBadModesExitTwoWithOneLine) {
  // The temporary stream closes at the end of this statement, so the file is complete before any
  // command reads it.
  std::ofstream(dir.File("ClassicModeData.json")) << R"({"classicModeInfos": [{"level": 150,
      "normalBlock": {"blockIds": [1], "normalBlockItemInfo": [
      {"numberX": 3, "numberY": 0, "percent": 100}]}}]})";
  const std::string data = " --data " + dir.path().string();
  struct Case {
    std::string args;
    const char* mentions;
  };
  const Case cases[] = {
      {"info --mode classic" + data, "ClassicModeData.json: classicModeInfos[0].level"},
      {"play --mode classic --aim 1,1" + data, "the stages end at turn 150"},
      {"info --mode arcade", "--mode"},
      {"play --mode classic --level 0 --aim 1,1", "exclude"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.args);
    SimRun run = Sim(c.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.empty()) << run.out;
    // Must come before the newline check: on empty text size() - 1 wraps round to npos, which is
    // also what find returns, and the check would pass.
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    EXPECT_NE(run.err.find(c.mentions), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace rb::test
