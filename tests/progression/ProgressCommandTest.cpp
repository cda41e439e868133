// `rebound-sim progress` and `play --now` on a real store: the state line over successive days,
// play counted into the missions and the pass, and the refusals.
#include <gtest/gtest.h>

#include "support/SimRun.h"
#include "support/TempDir.h"

namespace rb::test {
namespace {

// Runs the simulator's commands against a store file in a temporary directory and reads back the
// JSON lines they print. State passes from one run to the next only through that file, so
// successive Progress calls with later times act as successive visits, and each call itself counts
// as a visit that can refresh missions and grant rewards. The refusal test checks exit status and
// error text instead.
class ProgressCommandTest : public ::testing::Test {
 protected:
  Json Progress(const std::string& now) {
    SimRun run = RunSim("progress --store " + store + " --now " + now, dir.path().string());
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.lines.size(), 1u) << run.out;
    // The expectations above do not stop the function, so a run that printed nothing yields a null
    // Json here instead of an index out of range.
    return run.lines.empty() ? Json() : run.lines[0];
  }
  TempDir dir;
  // Built from dir, so it must stay declared after it: members are initialised in declaration
  // order.
  std::string store = dir.File("player.sqlite");
};

TEST_F(ProgressCommandTest, TheStateLineFollowsTheDays) {
  // This first run creates the profile, which is why the season starts at exactly the time passed
  // in and every counter is at zero.
  Json first = Progress("2026-03-01T10:00:00");
  EXPECT_EQ(first["season"]["start"], "2026-03-01T10:00:00");
  EXPECT_EQ(first["season"]["number"], 1);
  EXPECT_EQ(first["season"]["bricks"], 0);
  EXPECT_EQ(first["season"]["claimed"], Json::array());
  ASSERT_EQ(first["missions"].size(), 3u);
  for (const Json& mission : first["missions"]) {
    EXPECT_TRUE(mission["kind"].is_string());
    EXPECT_GT(mission["target"].get<int>(), 0);
    EXPECT_EQ(mission["progress"], 0);
    EXPECT_EQ(mission["claimed"], false);
  }
  EXPECT_EQ(first["daily"], (Json{{"step", 0}, {"claimable", false}}));  // before level 7
  EXPECT_EQ(first["vip"]["claimable"], false);                           // the visit granted it
  EXPECT_EQ(first["badges"], (Json{{"NotifyMission", true}, {"NotifyRoyalPass", true}}));
  EXPECT_EQ(first["actions"], Json::array({"ShowVipReward"}));

  EXPECT_EQ(Progress("2026-03-01T18:00:00")["actions"], Json::array());  // once a day

  // Playing on the next day redraws the missions before the shots count, so the progress read an
  // hour later belongs to the new set. The member reward is still due after it, as the next
  // actions show.
  SimRun play = RunSim("play --level 0 --store " + store +
                           " --now 2026-03-02T09:00:00 --aim 1,0.16 --aim -1,0.16 --aim 1,0.16 "
                           "--aim -1,0.16 --aim 1,0.16 --aim -1,0.16",
                       dir.path().string());
  ASSERT_EQ(play.status, 0) << play.err;
  ASSERT_EQ(play.lines.back()["result"], "win");
  const int stars = play.lines.back()["stars"];

  Json next = Progress("2026-03-02T10:00:00");
  EXPECT_EQ(next["actions"], Json::array({"ShowVipReward"}));
  const int bricks = next["season"]["bricks"];
  EXPECT_GT(bricks, 0);
  for (const Json& mission : next["missions"]) {
    const std::string kind = mission["kind"];
    // Which kinds were drawn is not known here, so the expected number is chosen by kind. The
    // season began at 0 bricks, so its total equals what this one game broke; one win passes one
    // level, and other kinds stay at 0.
    const int expected = kind == "BreakBricks"  ? bricks
                         : kind == "GetStart"   ? stars
                         : kind == "PassLevels" ? 1
                                                : 0;
    EXPECT_EQ(mission["progress"], expected) << kind;
  }
}

TEST_F(ProgressCommandTest, RefusesBadArguments) {
  struct Case {
    std::string args;
    std::string message;
  };
  // The dates fail in different ways: "tomorrow" has the wrong form, while 2026-13-01 has the
  // right form but no such month.
  const Case cases[] = {
      {"progress", "rebound-sim progress: --store FILE is required\n"},
      {"progress --store " + store + " --now tomorrow",
       "rebound-sim progress: --now 'tomorrow' is not a local time: it takes YYYY-MM-DD, "
       "YYYY-MM-DDTHH:MM or YYYY-MM-DDTHH:MM:SS, a real date with hours 00 to 23\n"},
      {"play --level 0 --now 2026-13-01 --aim 0,1",
       "rebound-sim play: --now '2026-13-01' is not a local time: it takes YYYY-MM-DD, "
       "YYYY-MM-DDTHH:MM or YYYY-MM-DDTHH:MM:SS, a real date with hours 00 to 23\n"},
      {"progress --store " + store + " --unlock -3",
       "rebound-sim progress: --unlock '-3' is not a level number (0 or more)\n"},
  };
  for (const Case& c : cases) {
    SimRun run = RunSim(c.args, dir.path().string());
    // Refusals end with status 2, and the whole error text is compared, so rewording a message
    // means changing it here too.
    EXPECT_EQ(run.status, 2) << c.args;
    EXPECT_EQ(run.err, c.message) << c.args;
  }
}

}  // namespace
}  // namespace rb::test
