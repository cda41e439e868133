// The sort commands of rebound-sim: sort-verify on the shipped levels and on broken ones, sort
// playing moves with a store, and the generator giving back the shipped levels.
#include <gtest/gtest.h>

#include <fstream>

#include "core/DataAsset.h"
#include "sort/BrickSortLoader.h"
#include "sort/BrickSortModeData.h"
#include "sort/SortDataBrickSprite.h"
#include "sort/SortLevelCheck.h"
#include "support/SimRun.h"
#include "support/TempDir.h"

namespace rb::test {
namespace {

// Runs the sort commands through RunSim in a scratch folder and compares their exit status, JSON
// lines and error text with what the loader, the solver and the shipped assets say. Levels writes
// a replacement level file and returns the folder to pass as --data; Moves turns a solver's path
// into arguments, so an answer found in this process can be played by the command. Tests that pass
// the same --store to several runs depend on their order, since progress carries over from one run
// to the next.
class SortCommandsTest : public ::testing::Test {
 protected:
  SimRun Sim(const std::string& args) { return RunSim(args, dir.path().string()); }
  // A data folder whose sort levels replace the shipped ones.
  std::string Levels(const std::vector<std::string>& texts) {
    // The last text is never loaded as a level, so callers end their list with an extra one, here
    // an empty text. maxLevel stays 499 however few texts there are; the commands still stop at
    // the last level present.
    Json asset = Json::object();
    asset["maxLevel"] = 499;
    asset["MapText"] = texts;
    std::filesystem::create_directories(dir.path() / "data");
    std::ofstream(dir.File("data/BrickSortLoader.json")) << asset.dump();
    return dir.File("data");
  }
  // Each pair gets a leading space, so the result can be appended straight to a command: the moves
  // 0 to 1 and 2 to 0 give " --move 0,1 --move 2,0", and an empty path adds nothing.
  std::string Moves(const std::vector<SortMove>& path) {
    std::string out;
    for (const SortMove& m : path)
      out += " --move " + std::to_string(m.from) + "," + std::to_string(m.to);
    return out;
  }
  TempDir dir;
};

TEST_F(SortCommandsTest, VerifyProvesEveryShippedLevelAndTheyGetHarder) {
  SimRun run = Sim("sort-verify");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.lines.size(), 501u);
  // Index 0 sums the first hundred levels and index 1 the last hundred. The groups are the same
  // size, so comparing sums compares averages.
  int colours[2] = {0, 0}, moves[2] = {0, 0};
  for (int level = 0; level < 500; ++level) {
    const Json& line = run.lines[level];
    ASSERT_EQ(line["level"], level);
    ASSERT_EQ(line["solvable"], true) << line.dump();
    EXPECT_GE(line["moves"].get<int>(), 1);
    // A solution without the extra tube still works when the tube is there, so the answer with it
    // may not be longer.
    EXPECT_LE(line["movesWithExtraTube"].get<int>(), line["moves"].get<int>());
    EXPECT_LE(line["tubes"].get<int>(), 13);  // with the extra tube the board still fits
    if (level < 100 || level >= 400) {
      // The comparison serves as the index: level 42 adds to entry 0, level 450 to entry 1.
      colours[level >= 400] += line["colours"].get<int>();
      moves[level >= 400] += line["moves"].get<int>();
    }
  }
  EXPECT_GT(colours[1], 2 * colours[0]);
  EXPECT_GT(moves[1], 2 * moves[0]);
  const Json& summary = run.lines.back();
  EXPECT_EQ(summary["summary"], true);
  EXPECT_EQ(summary["levels"], 500);
  EXPECT_EQ(summary["failed"], 0);
}

TEST_F(SortCommandsTest, VerifyFailsWithALocatedLineForEveryBrokenLevel) {
  const std::string data = Levels({
      "0,0,0,0",                      // fine
      "1,0,x,0,0,,,,1,1,1",           // not a number
      "1,0,1,0,0,1,0,1",              // level 2 drops its last list: no room left to sort
      "1,1,1,1,2,2,2,2,40,40,40,40",  // no sprite for 40
      "1,,,,,,,,,,,,,,,,,,,,1",       // a sixth group of tokens, but the length makes four lists
      "",
  });
  SimRun run = Sim("sort-verify --data " + data);
  EXPECT_EQ(run.status, 1);
  // Six texts make five levels, 0 to 4, and the summary takes the sixth line.
  ASSERT_EQ(run.lines.size(), 6u);
  EXPECT_EQ(run.lines[0]["solvable"], true);
  const std::string file = data + "/BrickSortLoader.json";
  const std::string expected[] = {
      file + ": MapText[1]: token 2: \"x\"",
      file + ": MapText[2]: cannot be solved: no sequence of moves sorts the tubes",
      file + ": MapText[3]: token 8: colour 40 has no sprite (the sprite set has 12)",
      file + ": MapText[4]: token 20: tube 6 of tokens, but the text makes only 4 tube lists",
  };
  for (int level = 1; level <= 4; ++level) {
    EXPECT_EQ(run.lines[level]["solvable"], false);
    // Level 0 is fine and has no entry in the table, so level 1 reads entry 0.
    EXPECT_EQ(run.lines[level]["error"], expected[level - 1]);
    EXPECT_NE(run.err.find(expected[level - 1]), std::string::npos) << run.err;
  }
  EXPECT_EQ(run.lines[5]["failed"], 4);

  EXPECT_EQ(Sim("sort-verify --data " + data + " --from 2 --to 9").status, 2);
  EXPECT_EQ(Sim("sort-verify --from x").status, 2);
  // The broken levels are outside this range, so they do not affect the exit status.
  SimRun one = Sim("sort-verify --data " + data + " --from 0 --to 0");
  EXPECT_EQ(one.status, 0);
  EXPECT_EQ(one.lines.size(), 2u);
}

TEST_F(SortCommandsTest, SortPlaysMovesAsTapsAndTheStoreKeepsTheProgress) {
  const std::string store = dir.File("player.db");
  SimRun first = Sim("sort --level 0 --store " + store + " --move 0,1");
  ASSERT_EQ(first.status, 0) << first.err;
  // One line for the move and one for the result.
  ASSERT_EQ(first.lines.size(), 2u);
  EXPECT_EQ(first.lines[0], Json::parse(R"({"move":1,"from":0,"to":1,"legal":true,"won":true})"));
  EXPECT_EQ(first.lines[1], Json::parse(R"({"level":0,"won":true,"moves":1,"unlocked":1})"));

  // Level 1 (shipped): [1 0 0 0] [0] [1 1 1]. The 1 cannot go on the 0.
  SimRun second =
      Sim("sort --level 1 --store " + store + " --move 0,1 --move 7,0 --move 0,2 --move 1,0");
  ASSERT_EQ(second.status, 0) << second.err;
  ASSERT_EQ(second.lines.size(), 5u);
  EXPECT_EQ(second.lines[0]["legal"], false);
  EXPECT_EQ(second.lines[1]["legal"], false);  // no tube 7
  // The 1 on top of tube 0 joins the three in tube 2, leaving [0 0 0] [0] [1 1 1 1]. The next move
  // brings the last 0 over to tube 0 and wins.
  EXPECT_EQ(second.lines[2]["legal"], true);
  EXPECT_EQ(second.lines[2]["won"], false);
  EXPECT_EQ(second.lines[3]["won"], true);
  // Four moves were asked for, but the two illegal ones are not counted.
  EXPECT_EQ(second.lines[4]["moves"], 2);
  EXPECT_EQ(second.lines[4]["unlocked"], 2);

  // Replaying level 0 without winning must not lower the unlocked level that the second run
  // stored.
  SimRun third = Sim("sort --level 0 --store " + store + " --move 1,1");
  ASSERT_EQ(third.status, 0) << third.err;
  EXPECT_EQ(third.lines.back()["unlocked"], 2);
  EXPECT_EQ(third.lines.back()["won"], false);
}

TEST_F(SortCommandsTest, TheSolversAnswerWinsAHardShippedLevelInTheGame) {
  auto mode = LoadDataAsset<BrickSortModeData>("BrickSortModeData");
  const int level = 480;
  SortSolver solver;
  const SortLevelReport report =
      CheckSortLevel(mode->GameLoader(), level, &mode->BrickSprite(), &solver);
  ASSERT_TRUE(report.solution.solved()) << report.problem;
  // The path was found in this process and is played by the command, so a win shows that the
  // solver and the game agree on the rules and on the level.
  SimRun run = Sim("sort --level " + std::to_string(level) + Moves(report.solution.path));
  ASSERT_EQ(run.status, 0) << run.err;
  const Json& result = run.lines.back();
  EXPECT_EQ(result["won"], true);
  EXPECT_EQ(result["moves"], report.solution.moves);
  // The last line is the result and has no "legal" key, so the loop stops before it.
  for (size_t i = 0; i + 1 < run.lines.size(); ++i) EXPECT_EQ(run.lines[i]["legal"], true) << i;

  // The extra tube: a simulated video watched to the end adds it, one closed early or none at
  // all adds nothing; a new player has no coins for it.
  const SortLevelReport three = CheckSortLevel(mode->GameLoader(), 3);
  struct VideoCase {
    const char* ads;
    const char* event;  // the line the game reports for the video
    bool added;
  };
  for (const VideoCase& c : {VideoCase{"ready", "video", true}, VideoCase{"skip", "video", false},
                             VideoCase{"none", "notice", false}}) {
    SimRun video =
        Sim(std::string("sort --level 3 --extra-tube video --ads ") + c.ads + " --move 0,0");
    ASSERT_EQ(video.status, 0) << video.err;
    ASSERT_GE(video.lines.size(), 2u) << c.ads;
    EXPECT_EQ(video.lines[0]["event"], c.event) << c.ads;
    if (std::string(c.event) == "video") {
      EXPECT_EQ(video.lines[0]["placement"], "sortExtraTube");
      EXPECT_EQ(video.lines[0]["completed"], c.added) << c.ads;
    }
    EXPECT_EQ(video.lines[1]["added"], c.added) << c.ads;
    EXPECT_EQ(video.lines[1]["tubes"], three.tubes->size() + (c.added ? 1 : 0)) << c.ads;
  }
  SimRun coins = Sim("sort --level 3 --extra-tube coins --move 0,0");
  ASSERT_EQ(coins.status, 0) << coins.err;
  EXPECT_EQ(coins.lines[0]["added"], false);
  EXPECT_EQ(coins.lines[0]["coins"], 0);
}

TEST_F(SortCommandsTest, BadArgumentsAndRefusedLevelsExitWithOneLine) {
  EXPECT_EQ(Sim("sort --level 0 --move 1-2").status, 2);
  EXPECT_EQ(Sim("sort --level 0 --extra-tube gems --move 0,1").status, 2);
  EXPECT_EQ(Sim("sort --move 0,1").status, 2);
  // The shipped levels end at 499, so 500 is the first index refused.
  EXPECT_EQ(Sim("sort --level 500 --move 0,1").status, 2);
  const std::string data = Levels({"0,0,0,0", "2,x", ""});
  SimRun refused = Sim("sort --level 1 --data " + data + " --move 0,1");
  // A level that cannot be read exits 2 here, while sort-verify reports it in a line and exits 1.
  EXPECT_EQ(refused.status, 2);
  EXPECT_NE(refused.err.find("BrickSortLoader.json: MapText[1]: token 1: \"x\""), std::string::npos)
      << refused.err;
  EXPECT_TRUE(refused.lines.empty());
}

TEST_F(SortCommandsTest, TheGeneratorGivesBackTheShippedLevels) {
  const std::string out = dir.File("levels.json");
  SimRun run = Sim("sort-generate --count 40 --out " + out);
  ASSERT_EQ(run.status, 0) << run.err;
  const Json made = Json::parse(ReadWholeFile(out));
  auto shipped = LoadDataAsset<BrickSortLoader>("BrickSortLoader");
  // Forty levels and the closing empty text. Their match with the first forty shipped texts also
  // shows that a smaller count does not change the levels it does make.
  ASSERT_EQ(made["MapText"].size(), 41u);
  for (int level = 0; level < 40; ++level)
    EXPECT_EQ(made["MapText"][level], shipped->MapText[level]) << level;
  EXPECT_EQ(shipped->MapText.size(), 501u);
  EXPECT_EQ(shipped->MapText.back(), "");
  // maxLevel is the last level's index, not the count: 501 texts less the closing one are 500
  // levels, 0 to 499.
  EXPECT_EQ(shipped->maxLevel, 499);
}

}  // namespace
}  // namespace rb::test
