// `rebound-sim bot` on small levels written here: it wins them, its aims replay to the same win
// with `rebound-sim play`, it finds a shot that only a bounce makes, and it refuses bad input.
// (A level it cannot win is the verifier's test.)
#include "sim/SimCommand.h"

namespace rb::test {
namespace {

using BotCommandTest = SimCommandTest;

// The level of every test here: rows top first, local y 5 for the first row down to 0.
const SimLevel kColumnAndCorner{{"0,0,0,0,1,0,0,0,0", "0,0,0,0,0,0,0,0,0", "0,0,0,0,1,0,0,0,0",
                                 "0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0", "1,0,0,0,0,0,0,0,0"},
                                {"0,0,0,0,1,0,0,0,0", "0,0,0,0,0,0,0,0,0", "0,0,0,0,1,0,0,0,0",
                                 "0,0,0,0,0,0,0,0,0", "0,0,0,0,0,0,0,0,0", "4,0,0,0,0,0,0,0,0"},
                                3};

// A cross breaker (life 1) at the right end of a row of tough bricks, with another tough brick
// under it: nothing reaches it on the way up. The row has an opening at the left wall; a ball
// sent up through it bounces off the walls along the top and comes down on the breaker, whose
// row and column take every other brick with it. Three balls never break the tough ones.
const SimLevel kPocket{
    {"0,0,0,0,0,0,0,0,0", "0,1,1,1,1,1,1,1,9", "0,0,0,0,0,0,0,0,1"},
    {"0,0,0,0,0,0,0,0,0", "0,200,200,200,200,200,200,200,1", "0,0,0,0,0,0,0,0,200"},
    3};

TEST_F(BotCommandTest, WinsAndItsAimsReplayToTheSameWin) {
  REBOUND_SKIP_IN_BROWSER_BUILD("has no fork() for rebound-sim's workers");
  const std::string data = DataDir(LevelFile({kColumnAndCorner, kPocket}));
  for (int level : {0, 1}) {
    SCOPED_TRACE(level);
    SimRun bot = Sim("bot --level " + std::to_string(level) + " --data " + data + " --seed 5");
    ASSERT_EQ(bot.status, 0) << bot.err;
    ASSERT_GE(bot.lines.size(), 2u);
    const Json& result = bot.lines.back();
    EXPECT_EQ(result["result"], "win");
    EXPECT_EQ(result["turns"], static_cast<int>(bot.lines.size()) - 1);
    EXPECT_GE(result["stars"].get<int>(), 1);

    SimRun play = Sim("play --level " + std::to_string(level) + " --data " + data + " --seed 5 " +
                      result["aims"].get<std::string>());
    ASSERT_EQ(play.status, 0) << play.err;
    // The turn lines and the result; the interface's event lines between them are not the bot's.
    std::vector<Json> turns;
    for (const Json& line : play.lines)
      if (line.contains("turn") || line.contains("result")) turns.push_back(line);
    ASSERT_EQ(turns.size(), bot.lines.size()) << play.out;
    for (size_t i = 0; i + 1 < bot.lines.size(); ++i) {
      Json turn = bot.lines[i];
      turn.erase("aim");
      EXPECT_EQ(turns[i], turn) << "turn " << i + 1;
    }
    EXPECT_EQ(turns.back()["result"], "win");
    EXPECT_EQ(turns.back()["score"], result["score"]);
    EXPECT_EQ(turns.back()["stars"], result["stars"]);
  }
}

TEST_F(BotCommandTest, FindsTheBounceShotThatADirectAimMisses) {
  REBOUND_SKIP_IN_BROWSER_BUILD("has no fork() for rebound-sim's workers");
  const std::string data = DataDir(LevelFile({kPocket}));
  // Straight at the breaker from the gun at (0, -5.6): the tough bricks take the balls.
  SimRun direct = Sim("play --level 0 --data " + data + " --aim 4,9.6");
  ASSERT_EQ(direct.status, 0) << direct.err;
  EXPECT_EQ(direct.lines.front()["bricks_left"], 9) << direct.out;

  SimRun bot = Sim("bot --level 0 --data " + data);
  ASSERT_EQ(bot.status, 0) << bot.err;
  EXPECT_EQ(bot.lines.back()["result"], "win") << bot.out;
}

TEST_F(BotCommandTest, TheSameForAnyNumberOfJobs) {
  REBOUND_SKIP_IN_BROWSER_BUILD("has no fork() for rebound-sim's workers");
  const std::string data = DataDir(LevelFile({kColumnAndCorner}));
  SimRun one = Sim("bot --level 0 --data " + data + " --jobs 1");
  SimRun four = Sim("bot --level 0 --data " + data + " --jobs 4");
  ASSERT_EQ(one.status, 0) << one.err;
  EXPECT_EQ(one.out, four.out);
}

TEST_F(BotCommandTest, BadArgumentsAndBadLevelDataExitTwoWithOneLine) {
  const std::string shortRow = DataDir(LevelFile({"1,1,1,1,1,1,1,1"}, {"1,1,1,1,1,1,1,1"}, 3));
  ExpectRefused("bot", "--level");
  ExpectRefused("bot --level 5000", "out of range");
  ExpectRefused("bot --level -1", "--level");
  ExpectRefused("bot --level 0 --data " + shortRow, "mapdata");
  ExpectRefused("bot --level 0 --data " + dir.File("missing"), "--data");
  ExpectRefused("bot --level 0 --jobs 0", "--jobs");
  ExpectRefused("bot --level 0 --jobs -2", "--jobs");
  ExpectRefused("bot --level 0 --jobs many", "--jobs");
}

}  // namespace
}  // namespace rb::test
