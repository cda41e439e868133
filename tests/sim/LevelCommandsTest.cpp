// `rebound-sim info` and `rebound-sim play` as a tool user runs them: JSON lines on standard
// output, exit 0 on a completed run, exit 2 with one line on bad arguments or bad level data.
#include <sqlite3.h>
#include <sys/stat.h>

#include <filesystem>

#include "sim/SimCommand.h"

namespace rb::test {
namespace {

class LevelCommandsTest : public SimCommandTest {
 protected:
  // A folder of the test's own, with "mapdata.json" made a folder or a FIFO when asked.
  std::string Folder(const std::string& name, const std::string& mapdata = "") {
    const std::filesystem::path folder = dir.path() / name;
    std::filesystem::create_directories(folder);
    if (mapdata == "dir") std::filesystem::create_directory(folder / "mapdata.json");
    if (mapdata == "fifo") mkfifo((folder / "mapdata.json").c_str(), 0600);
    return folder.string();
  }
};

// Two life-1 bricks straight above the gun and one hard brick in the corner; three balls.
const std::vector<std::string> kRows = {"0,0,0,0,1,0,0,0,0", "0,0,0,0,0,0,0,0,0",
                                        "0,0,0,0,1,0,0,0,0", "0,0,0,0,0,0,0,0,0",
                                        "0,0,0,0,0,0,0,0,0", "1,0,0,0,0,0,0,0,0"};
const std::vector<std::string> kValues = {"0,0,0,0,1,0,0,0,0", "0,0,0,0,0,0,0,0,0",
                                          "0,0,0,0,1,0,0,0,0", "0,0,0,0,0,0,0,0,0",
                                          "0,0,0,0,0,0,0,0,0", "2,0,0,0,0,0,0,0,0"};

TEST_F(LevelCommandsTest, InfoReportsTheLevelAsTheGameComputesIt) {
  std::string data = DataDir(LevelFile(kRows, kValues, 3));
  SimRun run = Sim("info --level 0 --data " + data);
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.lines.size(), 1u);
  const Json& info = run.lines[0];
  EXPECT_EQ(info["level"], 0);
  EXPECT_EQ(info["rows"], 9);
  EXPECT_EQ(info["balls"], 3);
  EXPECT_EQ(info["blocks"], 3);
  // Level 0: factor 2, so 3 bricks need 30 points for three stars and 21 for two.
  EXPECT_EQ(info["star3"], 30);
  EXPECT_EQ(info["star2"], 21);
  EXPECT_EQ(info["gun"], Json::array({0.0, -5.6}));
  EXPECT_TRUE(run.err.empty()) << run.err;
}

TEST_F(LevelCommandsTest, PlayReportsEachTurnAndTheResult) {
  std::string data = DataDir(LevelFile(kRows, kValues, 3));
  // Up column 4 breaks both bricks of the column (10 + 20); the second aim finds the corner
  // brick; the third aim is never needed.
  SimRun run = Sim("play --level 0 --data " + data + " --seed 3 --aim 0,1 --aim -4,3.9 --aim 0,1");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_GE(run.lines.size(), 2u);
  const Json& first = run.lines[0];
  EXPECT_EQ(first["turn"], 1);
  EXPECT_EQ(first["score"], 30);
  EXPECT_EQ(first["balls"], 3);
  EXPECT_EQ(first["bricks_left"], 1);
  EXPECT_EQ(first["state"], "None");
  EXPECT_EQ(first["warning"], false);
  EXPECT_FALSE(first.contains("recalled")) << "a volley that lands by itself";
  const Json& last = run.lines.back();
  EXPECT_EQ(last["result"], "win");
  EXPECT_EQ(last["turns"], static_cast<int>(run.lines.size()) - 1);
  EXPECT_GE(last["stars"].get<int>(), 1);
  EXPECT_EQ(last["score"], run.lines[run.lines.size() - 2]["score"]);
}

TEST_F(LevelCommandsTest, VolleyStillInFlightAfterTheBoundIsRecalled) {
  std::string data = DataDir(LevelFile(kRows, kValues, 3));
  // Straight up and back takes over a second: recalled at 0.3 s, the turn still ends with a
  // board change and the next volley fires.
  SimRun run = Sim("play --level 0 --data " + data + " --recall-after 0.3 --aim 0,1 --aim 0,1");
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_EQ(run.lines.size(), 3u) << run.out;
  for (int turn : {0, 1}) {
    EXPECT_EQ(run.lines[turn]["recalled"], true) << run.out;
    EXPECT_FALSE(run.lines[turn].contains("fired")) << run.out;
    EXPECT_EQ(run.lines[turn]["state"], "None") << run.out;
  }
  EXPECT_EQ(run.lines.back()["turns"], 2);
}

TEST_F(LevelCommandsTest, PlayOnAStoreFileKeepsWhatThePlayChanged) {
  const std::string store = dir.File("player.db");
  SimRun play = Sim("play --level 1 --store " + store + " --aim 0,1 --aim 0.2,1");
  ASSERT_EQ(play.status, 0) << play.err;
  SimRun boot = Sim("boot --store " + store);
  ASSERT_EQ(boot.status, 0) << boot.err;
  ASSERT_EQ(boot.lines.size(), 1u);
  EXPECT_EQ(boot.lines[0]["cLevel"], 1) << "the played level became the current one";
  // Every broken brick counts in the inventory's brick counter (item 58).
  EXPECT_GT(boot.lines[0]["inventory"].value("58", 0), 0) << boot.out;
}

TEST_F(LevelCommandsTest, PlayWhoseSaveFailsExitsOneWithOneLine) {
  REBOUND_SKIP_IN_BROWSER_BUILD("has no file locks between processes to hold the store busy");
  const std::string store = dir.File("player.db");
  ASSERT_EQ(Sim("boot --store " + store).status, 0);
  sqlite3* other = nullptr;  // another program holding the write lock
  ASSERT_EQ(sqlite3_open(store.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  SimRun play = Sim("play --level 1 --store " + store + " --aim 0,1");
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_EQ(play.status, 1);
  ASSERT_EQ(play.lines.size(), 2u) << "the turn and the result are still reported";
  EXPECT_EQ(play.err,
            "rebound-sim play: progress was not saved: " + store + ": database is locked\n");
}

TEST_F(LevelCommandsTest, AnAimCountsOnlyByItsDirectionHoweverLongOrShort) {
  SimRun unit = Sim("play --level 3 --seed 1 --aim 1,1");
  ASSERT_EQ(unit.status, 0) << unit.err;
  EXPECT_GT(unit.lines.back()["score"].get<int>(), 0);
  for (const char* aim : {"3e38,3e38", "1e-30,1e-30"}) {
    SimRun same = Sim(std::string("play --level 3 --seed 1 --aim ") + aim);
    EXPECT_EQ(same.out, unit.out) << aim;
  }
}

TEST_F(LevelCommandsTest, PlayIsTheSameForTheSameSeedAndAims) {
  const std::string args = "play --level 3 --seed 11 --aim 0.3,1 --aim -0.5,1 --aim 1,0.4";
  SimRun a = Sim(args), b = Sim(args);
  ASSERT_EQ(a.status, 0) << a.err;
  EXPECT_EQ(a.out, b.out);
}

// The level set that ships: its first level is won with a handful of aims, and volleys sent
// straight up one column, which leave the rest of the board alone, lose it.
TEST_F(LevelCommandsTest, ShippedLevelIsWonWithAHandfulOfAimsAndLostToBadOnes) {
  std::string flat;
  for (int i = 0; i < 4; ++i) flat += " --aim 1,0.16 --aim -1,0.16";
  SimRun win = Sim("play --level 0" + flat);
  ASSERT_EQ(win.status, 0) << win.err;
  EXPECT_EQ(win.lines.back()["result"], "win") << win.out;

  std::string straight;
  for (int i = 0; i < 14; ++i) straight += " --aim 0,1";
  SimRun loss = Sim("play --level 0" + straight);
  ASSERT_EQ(loss.status, 0) << loss.err;
  EXPECT_EQ(loss.lines.back()["result"], "loss") << loss.out;
  // Left open, the loss stops at the revive offer.
  SimRun offered = Sim("play --level 0 --revive stop" + straight);
  ASSERT_GE(offered.lines.size(), 2u);
  EXPECT_EQ(offered.lines.back()["result"], "revive") << offered.out;
  EXPECT_EQ(offered.lines[offered.lines.size() - 2]["state"], "Revive");
  // Taken for a video, the revive clears the low bricks (on this short level, all that were
  // left).
  SimRun revived = Sim("play --level 0 --revive video" + straight);
  ASSERT_EQ(revived.status, 0) << revived.err;
  ASSERT_GE(revived.lines.size(), offered.lines.size());
  for (size_t i = 0; i + 1 < offered.lines.size(); ++i)
    EXPECT_EQ(revived.lines[i], offered.lines[i]) << "the same turns up to the offer";
  EXPECT_EQ(revived.lines.back()["result"], "win") << revived.out;
}

TEST_F(LevelCommandsTest, BadArgumentsAndBadLevelDataExitTwoWithOneLine) {
  const std::string shortRow = DataDir(LevelFile({"1,1,1,1,1,1,1,1"}, {"1,1,1,1,1,1,1,1"}, 3));
  struct Case {
    std::string args;
    const char* mentions;
  };
  const std::vector<Case> cases = {
      {"info", "--level"},
      {"info --level x", "--level"},
      {"info --level 5000", "out of range"},
      {"info --level 0 --bogus 1", "--bogus"},
      {"info --level 0 --data " + dir.File("missing"), "--data"},
      {"play --level 0", "--aim"},
      {"play --level 0 --aim 1", "--aim"},
      {"play --level 0 --aim 0,0", "--aim"},
      {"play --level 0 --aim", "--aim"},
      {"play --level 0 --aim 0,1 --revive maybe", "--revive"},
      {"play --level 0 --aim 0,1 --recall-after 0", "--recall-after"},
      {"play --level 0 --aim 0,1 --recall-after soon", "--recall-after"},
      {"play --level 0 --aim 0,1 --data " + shortRow, "mapdata"},
      {"info --level 0 --data " + shortRow, "mapdata"},
      {"info --level 0 --data " + Folder("none"), "holds no readable mapdata.json: there is none"},
      {"info --mode classic --data " + Folder("none"),
       "holds no readable ClassicModeData.json: there is none"},
      {"info --level 0 --data " + Folder("folder", "dir"), "mapdata.json: it is a folder"},
#ifndef __EMSCRIPTEN__  // node's file system in the browser build makes no FIFOs
      {"play --level 0 --aim 0,1 --data " + Folder("fifo", "fifo"),
       "mapdata.json: it is not a regular file"},
#endif
      // Control bytes in what the line quotes are written as escapes.
      {"info --level 0 --data \"$(printf 'a\\nb\\033[31m')\"", "--data 'a\\nb\\x1b[31m'"},
  };
  for (const Case& c : cases) ExpectRefused(c.args, c.mentions);
}

TEST_F(LevelCommandsTest, EveryCommandPrintsItsUsageOnHelp) {
  for (const char* command : {"boot", "info", "play", "bot", "verify-levels", "generate-levels"})
    for (const char* flag : {"--help", "-h"}) {
      SCOPED_TRACE(std::string(command) + " " + flag);
      SimRun run = Sim(std::string(command) + " --level 3 " + flag, false);
      EXPECT_EQ(run.status, 0);
      EXPECT_EQ(run.out.rfind(std::string("usage: rebound-sim ") + command, 0), 0u) << run.out;
      EXPECT_TRUE(run.err.empty()) << run.err;
    }
}

}  // namespace
}  // namespace rb::test
