// `rebound-sim verify-levels` over a small level file: one line per level in level order, the
// summary, exit 1 when a level is not proven winnable, exit 2 on bad arguments.
#include "sim/SimCommand.h"

namespace rb::test {
namespace {

using VerifyLevelsTest = SimCommandTest;

// Three bricks of life 1 in the top row against five balls, which random play is expected to clear
// each time. LevelFile appends three empty rows of nine to the six here, so the board has nine
// rows.
const SimLevel kEasy{{"0,0,0,1,1,1,0,0,0", "0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0",
                      "0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0"},
                     {"0,0,0,1,1,1,0,0,0", "0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0",
                      "0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0"},
                     5};
// Life 5000 against one ball and four turns: nobody wins it.
const SimLevel kHopeless{{"0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0",
                          "0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0", "0,0,0,0,1,0,0,0,0"},
                         {"0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0",
                          "0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0", "0,0,0,0,5000,0,0,0,0"},
                         1};

// The hopeless level sits between two easy ones, so its index 1 must show in the order of the
// lines, in not_proven and in the exit status, whichever of the two jobs finishes first.
TEST_F(VerifyLevelsTest, ALevelThatIsNotProvenFailsTheRun) {
  REBOUND_SKIP_IN_BROWSER_BUILD("has no fork() for rebound-sim's workers");
  const std::string data = DataDir(LevelFile({kEasy, kHopeless, kEasy}));
  const std::string out = dir.File("review.jsonl");
  SimRun run = Sim("verify-levels --data " + data + " --jobs 2 --out " + out);
  EXPECT_EQ(run.status, 1) << run.err;
  ASSERT_EQ(run.lines.size(), 4u) << run.out;
  for (int level = 0; level < 3; ++level) {
    const Json& line = run.lines[level];
    EXPECT_EQ(line["level"], level);
    EXPECT_EQ(line["winnable"], level != 1) << line;
    EXPECT_EQ(line["balls"], level == 1 ? 1 : 5);
    EXPECT_EQ(line["bricks"], level == 1 ? 1 : 3);
    for (const char* key : {"bot_turns", "bot_stars", "random_win_rate"})
      EXPECT_TRUE(line.contains(key)) << key;
  }
  EXPECT_EQ(run.lines[0]["random_win_rate"], 1.0) << "three life-1 bricks and five balls";
  EXPECT_EQ(run.lines[1]["random_win_rate"], 0.0);
  EXPECT_EQ(run.lines[1]["bot_stars"], 0);
  const Json& summary = run.lines.back();
  EXPECT_EQ(summary["levels"], 3);
  EXPECT_EQ(summary["proven"], 2);
  // The list holds level indexes counted from 0, not a number of failures: of levels 0, 1 and 2,
  // only 1 is left unproven.
  EXPECT_EQ(summary["not_proven"], Json::array({1}));
  EXPECT_EQ(ReadWholeFile(out), run.out) << "--out holds the same lines";

  // Both ends of the range count, so 2 to 2 prints one level line and the summary. The hopeless
  // level 1 lies outside it, hence exit 0, and the level keeps its index from the file.
  SimRun proven = Sim("verify-levels --data " + data + " --from 2 --to 2");
  EXPECT_EQ(proven.status, 0) << proven.err;
  ASSERT_EQ(proven.lines.size(), 2u);
  EXPECT_EQ(proven.lines[0]["level"], 2);
}

TEST_F(VerifyLevelsTest, BadArgumentsExitTwoWithOneLine) {
  const std::string data = DataDir(LevelFile({kEasy, kEasy}));
  ExpectRefused("verify-levels --data " + data + " --jobs 0", "--jobs");
  ExpectRefused("verify-levels --data " + data + " --jobs -1", "--jobs");
  // Two levels have the indexes 0 and 1, so 2 is already one past the end.
  ExpectRefused("verify-levels --data " + data + " --to 2", "--to");
  ExpectRefused("verify-levels --data " + data + " --from 1 --to 0", "--from");
  ExpectRefused("verify-levels --data " + data + " --from x", "--from");
  ExpectRefused("verify-levels --data " + dir.File("missing"), "--data");
  ExpectRefused("verify-levels --data " + data + " --out " + dir.File("no/such/dir/out"), "--out");
  // This overwrites the level file that the refusals above need intact, so it has to come last.
  std::ofstream(dir.File("mapdata.json")) << "{ not json";
  ExpectRefused("verify-levels --data " + data, "mapdata");
}

}  // namespace
}  // namespace rb::test
