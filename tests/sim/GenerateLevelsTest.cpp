// `rebound-sim generate-levels`: the same seed gives the same files, each level it makes is one
// the verifier's review proves, and the kept levels open the set unchanged.
#include "sim/SimCommand.h"

namespace rb::test {
namespace {

using GenerateLevelsTest = SimCommandTest;

TEST_F(GenerateLevelsTest, TheSameSeedGivesTheSameFiles) {
  REBOUND_SKIP_IN_BROWSER_BUILD("has no fork() for rebound-sim's workers");
  // One hand-made level kept, one generated after it.
  const std::string kept = dir.File("kept.json");
  std::ofstream(kept) << LevelFile({"0,0,0,1,1,1,0,0,0"}, {"0,0,0,2,2,2,0,0,0"}, 4);
  auto generate = [&](const std::string& name) {
    SimRun run =
        Sim("generate-levels --count 2 --keep " + kept + " --seed 7 --out " + dir.File(name));
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.lines.size(), 1u) << "a line per generated level: " << run.out;
    for (const Json& line : run.lines) EXPECT_EQ(line["winnable"], true) << line;
    return ReadWholeFile(dir.File(name + "/mapdata.json")) +
           ReadWholeFile(dir.File(name + "/Map/gamedata.txt"));
  };
  EXPECT_EQ(generate("a"), generate("b"));

  const Json levels = Json::parse(ReadWholeFile(dir.File("a/mapdata.json")));
  ASSERT_EQ(levels["dataID"].size(), 2u);
  EXPECT_EQ(levels["maxLevel"], 2);
  EXPECT_EQ(levels["dataID"][0],
            Json::parse(LevelFile({"0,0,0,1,1,1,0,0,0"}, {"0"}, 4))["dataID"][0]);
  EXPECT_EQ(levels["dataBallCount"][0], 4);
  EXPECT_EQ(ReadWholeFile(dir.File("a/Map/gamedata.txt")).rfind("stageinfo 1, 4\nstageinfo 2, ", 0),
            0u);
  // The game reads what was written.
  SimRun info = Sim("info --level 1 --data " + dir.File("a"));
  EXPECT_EQ(info.status, 0) << info.err;
}

TEST_F(GenerateLevelsTest, BadArgumentsExitTwoWithOneLine) {
  ExpectRefused("generate-levels --count 2", "--out");
  ExpectRefused("generate-levels --out " + dir.File("x") + " --count 0", "--count");
  ExpectRefused("generate-levels --out " + dir.File("x") + " --jobs 0", "--jobs");
  ExpectRefused("generate-levels --out " + dir.File("x") + " --keep " + dir.File("none"), "--keep");
}

}  // namespace
}  // namespace rb::test
