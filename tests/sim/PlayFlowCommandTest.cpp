// `rebound-sim play` through the level flow: powerup presses and how they were paid, boosters
// chosen on the start popup, the revive by coins, the bonus play, and the result line's coins
// and level progress, on stores the tests write.
#include <gtest/gtest.h>

#include <fstream>

#include "platform/Json.h"
#include "sqlite/SqliteStore.h"
#include "support/SimRun.h"
#include "support/TempDir.h"

namespace rb::test {
namespace {

// Ten levels of three balls. Level 0: two rows of bricks of life 9 beside an empty middle
// column, and one brick of life 1 straight above the gun, which a volley up the middle breaks.
// The others: the same bricks, all of life 1 (a bomb breaks them all).
std::string Levels() {
  const char* rows[] = {"1,1,1,1,0,1,1,1,1", "1,1,1,1,0,1,1,1,1", "0,0,0,0,1,0,0,0,0"};
  const char* sturdy[] = {"9,9,9,9,0,9,9,9,9", "9,9,9,9,0,9,9,9,9", "0,0,0,0,1,0,0,0,0"};
  auto join = [](const char* const* parts) {
    std::string out;
    for (int i = 0; i < 3; ++i) out += std::string(out.empty() ? "" : ",") + parts[i];
    for (int i = 0; i < 27; ++i) out += ",0";
    return out;
  };
  Json json = Json::object();
  json["dataID"] = Json::array();
  json["dataValue"] = Json::array();
  json["dataBallCount"] = Json::array();
  for (int level = 0; level < 10; ++level) {
    json["dataID"].push_back(join(rows));
    json["dataValue"].push_back(join(level == 0 ? sturdy : rows));
    json["dataBallCount"].push_back(3);
  }
  return DumpJson(json);
}

class PlayFlowCommandTest : public ::testing::Test {
 protected:
  void SetUp() override { std::ofstream(dir.File("mapdata.json")) << Levels(); }
  // A store of a player who unlocked level 10 (index 9, so every powerup is there), finished
  // every tutorial and holds `coins` coins and `bombs` bombs.
  std::string Store(int coins, int bombs, const char* name = "player.db") {
    const std::string path = dir.File(name);
    std::string error;
    auto store = SqliteStore::Open(path, &error);
    EXPECT_TRUE(store) << error;
    store->SetString("playInfo", R"({"levelUnlock":9,"cLevel":9})");
    store->SetString("inventory", R"({"i":[{"i":1,"a":)" + std::to_string(coins) +
                                      R"(},{"i":3,"a":)" + std::to_string(bombs) + "}]}");
    store->SetString("tutk",
                     R"({"fpb":true,"fpr":true,"fpm":true,"fps":true,"fpu":true,"fhm":true,)"
                     R"("fcm":false,"fbt":true})");
    EXPECT_TRUE(store->Flush());
    return path;
  }
  SimRun Sim(const std::string& args) {
    return RunSim("play --data " + dir.path().string() + " --seed 3 " + args, dir.path().string());
  }
  // The lines with `key`, in order.
  static std::vector<Json> With(const SimRun& run, const char* key) {
    std::vector<Json> out;
    for (const Json& line : run.lines)
      if (line.contains(key)) out.push_back(line);
    return out;
  }
  TempDir dir;
};

TEST_F(PlayFlowCommandTest, BombIsPaidWithTheLastHundredCoinsOrOpensTheShop) {
  struct Case {
    int coins;
    const char* paid;
    int coinsAfter;
  };
  for (const Case& k : {Case{100, "coins", 0}, Case{99, "shop", 99}}) {
    SCOPED_TRACE(k.coins);
    const std::string store = Store(k.coins, 0, k.coins == 100 ? "a.db" : "b.db");
    SimRun run = Sim("--level 1 --store " + store + " --use bomb@1 --aim 0,1");
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<Json> uses = With(run, "use");
    ASSERT_EQ(uses.size(), 1u) << run.out;
    EXPECT_EQ(uses[0],
              Json::parse(std::string(R"({"use":"bomb","turn":1,"paid":")") + k.paid + R"("})"));
    const Json& result = run.lines.back();
    EXPECT_EQ(result["coins"], k.coinsAfter);
    // Paid, the bomb breaks every brick of life 1 and wins before any volley; in the shop it
    // does nothing.
    EXPECT_EQ(result["result"], k.coinsAfter == 0 ? "win" : "unfinished") << run.out;
  }
}

TEST_F(PlayFlowCommandTest, PressesTheBarRefusesAreReportedDisabled) {
  const std::string store = Store(500, 1);
  // No volley to undo before the first; more balls are used once before a volley.
  SimRun run = Sim("--level 0 --store " + store +
                   " --use undo@1 --use more-balls@1 --use more-balls@1 --aim 0,1");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<Json> uses = With(run, "use");
  ASSERT_EQ(uses.size(), 3u);
  EXPECT_EQ(uses[0]["paid"], "disabled");
  EXPECT_EQ(uses[1]["paid"], "coins");
  EXPECT_EQ(uses[2]["paid"], "disabled");
  EXPECT_EQ(run.lines.back()["coins"], 400);
}

TEST_F(PlayFlowCommandTest, TheUndoStepAfterTheFirstVolleyNeverHoldsThePlay) {
  // The undo's first-use step comes at the first board change; its tap uses the undo, which
  // with no item and no coins opens the shop, and time stops until the player leaves it.
  const std::string store = Store(0, 0);
  {
    std::string error;
    auto open = SqliteStore::Open(store, &error);
    ASSERT_TRUE(open) << error;
    open->SetString("tutk", R"({"fpb":true,"fpr":true,"fpm":true,"fps":true,"fpu":false,)"
                            R"("fhm":true,"fcm":false,"fbt":true})");
    ASSERT_TRUE(open->Flush());
  }
  SimRun run = Sim("--level 0 --store " + store + " --aim 0,1 --aim 0,1");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(With(run, "turn").size(), 2u) << run.out;
  EXPECT_TRUE(run.lines.back().contains("result")) << run.out;
}

TEST_F(PlayFlowCommandTest, BoostersArePaidFromItemsThenCoinsAboveTheLast150) {
  // 300 coins and no booster items: the first booster takes 150, which leaves too few for the
  // second.
  const std::string store = Store(300, 0);
  SimRun run = Sim("--level 0 --store " + store + " --booster thunder,laser --aim 0,1");
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<Json> boosters = With(run, "booster");
  ASSERT_EQ(boosters.size(), 2u) << run.out;
  EXPECT_EQ(boosters[0], Json::parse(R"({"booster":"thunder","paid":"coins"})"));
  EXPECT_EQ(boosters[1], Json::parse(R"({"booster":"laser","paid":"refused"})"));
  EXPECT_EQ(run.lines.back()["coins"], 150);
}

TEST_F(PlayFlowCommandTest, ReviveByCoinsNeedsAHundredAndAReplayKeepsTheUnlockedLevel) {
  std::string straight;
  for (int i = 0; i < 12; ++i) straight += " --aim 0,1";
  // Straight up the middle breaks nothing after the first volley: the board comes down.
  SimRun paid = Sim("--level 0 --store " + Store(100, 0, "a.db") + " --revive coins" + straight);
  ASSERT_EQ(paid.status, 0) << paid.err;
  SimRun poor = Sim("--level 0 --store " + Store(99, 0, "b.db") + " --revive coins" + straight);
  ASSERT_EQ(poor.status, 0) << poor.err;
  EXPECT_EQ(poor.lines.back()["result"], "loss");
  EXPECT_EQ(poor.lines.back()["coins"], 99);
  // The revive clears the low rows, which on this short level is every brick: a win.
  EXPECT_EQ(paid.lines.back()["result"], "win");
  EXPECT_EQ(paid.lines.back()["coins"], 0);
  // Level 1 was a replay: the win leaves the highest unlocked level and makes it the current.
  EXPECT_EQ(paid.lines.back()["unlocked"], 9);
  EXPECT_EQ(paid.lines.back()["current"], 9);
  EXPECT_EQ(poor.lines.back()["unlocked"], 9);
  EXPECT_EQ(poor.lines.back()["current"], 0);
}

TEST_F(PlayFlowCommandTest, BonusPlayStartsWithTenMoreBallsAfterAVideo) {
  SimRun plain = Sim("--level 0 --store " + Store(0, 0, "a.db") + " --aim 0,1");
  SimRun bonus = Sim("--level 0 --store " + Store(0, 0, "b.db") + " --bonus-play --aim 0,1");
  ASSERT_EQ(bonus.status, 0) << bonus.err;
  EXPECT_EQ(With(bonus, "turn")[0]["balls"].get<int>(),
            With(plain, "turn")[0]["balls"].get<int>() + 10);
  SimRun noAds =
      Sim("--level 0 --store " + Store(0, 0, "c.db") + " --ads none --bonus-play --aim 0,1");
  ASSERT_EQ(noAds.status, 0) << noAds.err;
  EXPECT_EQ(With(noAds, "turn")[0]["balls"], With(plain, "turn")[0]["balls"]);
  EXPECT_NE(noAds.out.find("No ads available at this time"), std::string::npos);
}

TEST_F(PlayFlowCommandTest, BadPowerupAndBoosterArgumentsExitTwoWithOneLine) {
  struct Case {
    const char* args;
    const char* mentions;
  };
  const Case cases[] = {
      {"--level 0 --use rocket@1 --aim 0,1", "rocket"},
      {"--level 0 --use bomb@0 --aim 0,1", "bomb@0"},
      {"--level 0 --use bomb --aim 0,1", "bomb"},
      {"--level 0 --booster thunder,rocket --aim 0,1", "rocket"},
      {"--level 0 --booster laser,laser --aim 0,1", "twice"},
      {"--level 0 --revive maybe --aim 0,1", "maybe"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.args);
    SimRun run = Sim(k.args);
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find(k.mentions), std::string::npos) << run.err;
  }
}

}  // namespace
}  // namespace rb::test
