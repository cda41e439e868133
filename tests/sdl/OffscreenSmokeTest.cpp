// Runs the desktop game offscreen as a reviewer would: a script aims and fires three volleys on
// level 1, the game reports each turn and takes screenshots, and the test reads both; and the
// start-up a player sees, from the logo through the loader to the home screen.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "platform/Json.h"
#include "sdl/PngReader.h"
#include "sqlite/SqliteStore.h"
#include "support/TempDir.h"

namespace rb {
namespace {

namespace fs = std::filesystem;

struct RunResult {
  int status = -1;
  std::string out, err;
};

RunResult RunGame(const std::string& args, const fs::path& dir) {
  const fs::path errFile = dir / "stderr.txt";
  const std::string cmd =
      std::string("'") + REBOUND_APP_PATH + "' " + args + " 2>'" + errFile.string() + "'";
  RunResult r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf;
  while (size_t n = fread(buf.data(), 1, buf.size(), p)) r.out.append(buf.data(), n);
  int raw = pclose(p);
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream e(errFile);
  r.err.assign(std::istreambuf_iterator<char>(e), {});
  return r;
}

std::vector<Json> JsonLines(const std::string& text, const std::string& event) {
  std::vector<Json> out;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line[0] == '{') {
      Json j = Json::parse(line, nullptr, false);
      if (!j.is_discarded() && j.value("event", "") == event) out.push_back(j);
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return out;
}

// A picture shows something when no single colour covers nearly all of it and it has the
// many shades of drawn, anti-aliased art.
void ExpectNotBlank(const test::PngImage& img, const std::string& name) {
  ASSERT_EQ(img.error, "") << name;
  ASSERT_EQ(img.width, 540) << name;
  ASSERT_EQ(img.height, 1080) << name;
  std::map<uint32_t, int> counts;
  for (size_t i = 0; i < img.rgba.size(); i += 4)
    ++counts[(uint32_t{img.rgba[i]} << 16) | (uint32_t{img.rgba[i + 1]} << 8) | img.rgba[i + 2]];
  int most = 0;
  for (auto& [c, n] : counts) most = std::max(most, n);
  EXPECT_GT(counts.size(), 500u) << name;
  EXPECT_LT(most, img.width * img.height * 9 / 10) << name;
}

class OffscreenSmokeTest : public ::testing::Test {
 protected:
  std::string Write(const std::string& name, const std::string& text) {
    std::ofstream(dir_ / name) << text;
    return (dir_ / name).string();
  }
  TempDir temp_;
  const fs::path& dir_ = temp_.path();
};

TEST_F(OffscreenSmokeTest, ThreeVolleysOnLevelOneScoreAndMoveTheBoardDown) {
  // Press low, drag to the aim, release; 500 frames (over 8 s of game time) between volleys
  // leave each turn time to end.
  const std::string script = Write("volleys.txt",
                                   "# three volleys on level 1\n"
                                   "20 down 540 1500\n25 move 380 800\n40 up 380 800\n"
                                   "520 down 540 1500\n525 move 700 820\n540 up 700 820\n"
                                   "1020 down 540 1500\n1025 move 560 760\n1040 up 560 760\n");
  const std::string start = (dir_ / "start.png").string(), mid = (dir_ / "mid.png").string(),
                    after = (dir_ / "after.png").string();
  RunResult r =
      RunGame("--offscreen --seed 7 --level 1 --frames 1500 --report --input '" + script +
                  "' --data-dir '" + (dir_ / "data").string() + "' --screenshot-at 10:'" + start +
                  "' --screenshot-at 60:'" + mid + "' --screenshot-at 1499:'" + after + "'",
              dir_);
  ASSERT_EQ(r.status, 0) << r.err;

  std::vector<Json> turns = JsonLines(r.out, "turn");
  ASSERT_EQ(turns.size(), 3u) << r.out << r.err;
  for (size_t i = 0; i < turns.size(); ++i) {
    EXPECT_EQ(turns[i]["level"], 0);
    EXPECT_EQ(turns[i]["turn"], static_cast<int>(i) + 1);
  }
  EXPECT_GT(turns[0]["score"].get<int>(), 0);
  EXPECT_GT(turns[2]["score"].get<int>(), turns[0]["score"].get<int>());
  // The board falls a row a turn: its highest brick is three rows lower after three turns.
  std::vector<Json> exits = JsonLines(r.out, "exit");
  ASSERT_EQ(exits.size(), 1u);
  const float top0 = exits[0]["topBrickY"].get<float>() + 3;  // where it stood before turn 1
  EXPECT_LT(turns[0]["topBrickY"].get<float>(), top0);
  EXPECT_LT(turns[2]["topBrickY"].get<float>(), turns[0]["topBrickY"].get<float>());

  test::PngImage a = test::ReadPng(start), b = test::ReadPng(mid), c = test::ReadPng(after);
  ExpectNotBlank(a, "start");
  ExpectNotBlank(b, "mid-volley");
  ExpectNotBlank(c, "after");
  // The board change shows: the pictures before and after differ over many pixels.
  ASSERT_EQ(a.rgba.size(), c.rgba.size());
  size_t changed = 0;
  for (size_t i = 0; i < a.rgba.size(); i += 4)
    changed += std::abs(a.rgba[i] - c.rgba[i]) + std::abs(a.rgba[i + 1] - c.rgba[i + 1]) > 60;
  EXPECT_GT(changed, a.rgba.size() / 4 / 50);
}

TEST_F(OffscreenSmokeTest, TheGameOpensOnTheLogoThenTheLoaderThenTheFirstLevelOrHome) {
  const std::string home = (dir_ / "home.png").string();
  RunResult r = RunGame("--offscreen --seed 7 --frames 300 --report --data-dir '" +
                            (dir_ / "data").string() + "' --screenshot-at 290:'" + home + "'",
                        dir_);
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> shown;
  for (const Json& f : JsonLines(r.out, "frame"))
    if (f["shown"] == true) shown.push_back(f["name"]);
  // A new player goes on into the first level, and the home screen is there after it.
  EXPECT_EQ(shown, (std::vector<std::string>{"LogoScene", "SceneLoader", "CombatPanel"})) << r.out;
  std::vector<std::string> scenes;
  for (const Json& s : JsonLines(r.out, "scene")) scenes.push_back(s["name"]);
  EXPECT_EQ(scenes, (std::vector<std::string>{"Logo", "Main"}));
  ExpectNotBlank(test::ReadPng(home), "first level");

  // --scene home skips the logo's time and the loader: home in the first frame.
  r = RunGame(
      "--offscreen --frames 5 --report --scene home --data-dir '" + (dir_ / "data").string() + "'",
      dir_);
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<int> homeAt;
  for (const Json& f : JsonLines(r.out, "frame")) {
    EXPECT_NE(f["name"], "SceneLoader") << r.out;
    if (f["name"] == "HomeFrame" && f["shown"] == true) homeAt.push_back(f["frame"]);
  }
  EXPECT_EQ(homeAt, std::vector<int>{0}) << r.out;
}

// docs/home.input, as the README runs it on a store set up by docs/home-store.sql: its last
// steps go from home's play button through the start popup into the level and fire a volley.
TEST_F(OffscreenSmokeTest, TheHomeScriptOfTheDocsFiresAVolleyFromTheStartPopup) {
  const std::string docs = std::string(REBOUND_SOURCE_DATA_DIR) + "/../docs/";
  const std::string data = (dir_ / "data").string();
  ASSERT_EQ(RunGame("--offscreen --frames 1 --data-dir '" + data + "'", dir_).status, 0);
  std::ifstream sqlFile(docs + "home-store.sql");
  const std::string sql{std::istreambuf_iterator<char>(sqlFile), {}};
  ASSERT_FALSE(sql.empty());
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open((dir_ / "data" / "prefs.sqlite").c_str(), &db), SQLITE_OK);
  EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);

  RunResult r = RunGame("--offscreen --seed 7 --frames 2400 --report --input '" + docs +
                            "home.input' --now 2026-03-01T10:00:00 --data-dir '" + data + "'",
                        dir_);
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<std::string> shown;
  for (const Json& f : JsonLines(r.out, "frame"))
    if (f["shown"] == true) shown.push_back(f["name"]);
  ASSERT_GE(shown.size(), 2u) << r.out;
  EXPECT_EQ(shown[shown.size() - 2], "StartLevelPopup") << r.out;
  EXPECT_EQ(shown.back(), "CombatPanel") << r.out;
  const std::vector<Json> exits = JsonLines(r.out, "exit");
  ASSERT_EQ(exits.size(), 1u);
  EXPECT_EQ(exits[0]["level"], 23);
  EXPECT_EQ(exits[0]["play"], 1);
  EXPECT_GT(exits[0]["score"].get<int>(), 0) << "the volley hit nothing";
}

TEST_F(OffscreenSmokeTest, AScriptOpensTheSettingsByNameSwitchesSoundAndGoesBack) {
  // The settings button, once the logo and the loader are through (a new player is in level 1).
  const std::string script = Write("settings.txt",
                                   "230 click btnSetting\n270 click btnSliderSound\n"
                                   "300 key back\n310 click btnNowhere\n");
  const std::string data = (dir_ / "data").string();
  RunResult r = RunGame("--offscreen --seed 7 --frames 340 --report --input '" + script +
                            "' --data-dir '" + data + "'",
                        dir_);
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<Json> frames;
  for (const Json& f : JsonLines(r.out, "frame"))
    if (f["name"] == "SettingPopup") frames.push_back(f);
  ASSERT_EQ(frames.size(), 2u) << r.out;
  EXPECT_EQ(frames[0]["name"], "SettingPopup");
  EXPECT_EQ(frames[0]["shown"], true);
  EXPECT_EQ(frames[0]["buttons"][0]["name"], "btnClose");
  EXPECT_EQ(frames[0]["buttons"][0]["rect"].size(), 4u);
  EXPECT_EQ(frames[1]["shown"], false);
  EXPECT_EQ(frames[1]["frame"], 300);
  EXPECT_NE(r.err.find("input script line 4: click btnNowhere: no visible button"),
            std::string::npos);
  std::string error;
  auto store = SqliteStore::Open(data + "/prefs.sqlite", &error);
  ASSERT_TRUE(store) << error;
  EXPECT_EQ(store->GetInt("SoundEffectEnable"), 1);  // switched and saved
}

TEST_F(OffscreenSmokeTest, ABadScriptLineIsRefusedWithItsNumber) {
  const std::string script = Write("bad.txt", "# fine\n10 down 500 1500\n12 wiggle 500 900\n");
  RunResult r = RunGame("--offscreen --frames 5 --input '" + script + "' --data-dir '" +
                            (dir_ / "data").string() + "'",
                        dir_);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("line 3"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find(script), r.err.rfind(script)) << "the file is named once: " << r.err;
  EXPECT_FALSE(fs::exists(dir_ / "data"));  // refused before anything started

  // A folder would read as an empty script.
  r = RunGame("--offscreen --frames 5 --input '" + dir_.string() + "'", dir_);
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("it is a folder, not a file"), std::string::npos) << r.err;
}

TEST_F(OffscreenSmokeTest, AStoreThatCannotOpenLeavesTheGameRunningWithoutSaving) {
  Write("not-a-folder", "x");
  RunResult r = RunGame(
      "--offscreen --frames 30 --report --data-dir '" + (dir_ / "not-a-folder").string() + "'",
      dir_);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.err.find("progress will not be kept"), std::string::npos) << r.err;
  EXPECT_EQ(JsonLines(r.out, "exit").size(), 1u);
}

TEST_F(OffscreenSmokeTest, ASaveThatFailsIsToldToThePlayerAndReportedAtExit) {
  const std::string data = (dir_ / "data").string(), file = data + "/prefs.sqlite";
  const std::string args = "--offscreen --frames 30 --report --data-dir '" + data + "'";
  ASSERT_EQ(RunGame(args, dir_).status, 0);
  sqlite3* other = nullptr;  // another program holding the write lock, then a missing document
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "DELETE FROM prefs WHERE key = 'cik'", nullptr, nullptr, nullptr),
            SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  RunResult locked = RunGame(args, dir_);
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);

  EXPECT_EQ(locked.status, 0) << locked.err;
  std::vector<Json> exits = JsonLines(locked.out, "exit");
  ASSERT_EQ(exits.size(), 1u);
  EXPECT_EQ(exits[0]["saved"], false);
  std::vector<Json> notices = JsonLines(locked.out, "notice");
  ASSERT_EQ(notices.size(), 1u) << locked.out;
  EXPECT_EQ(notices[0]["text"],
            "Your progress could not be saved. The game tries again when it is paused or closed.");

  RunResult free = RunGame(args, dir_);
  ASSERT_EQ(JsonLines(free.out, "exit").size(), 1u);
  EXPECT_EQ(JsonLines(free.out, "exit")[0]["saved"], true);
}

TEST_F(OffscreenSmokeTest, TheClassicModeStartsStraightAwayWithoutAnError) {
  RunResult r = RunGame("--offscreen --mode classic --frames 30 --report --data-dir '" +
                            (dir_ / "data").string() + "'",
                        dir_);
  ASSERT_EQ(r.status, 0) << r.err;
  std::vector<Json> exits = JsonLines(r.out, "exit");
  ASSERT_EQ(exits.size(), 1u);
  EXPECT_EQ(exits[0]["mode"], "classic");
  EXPECT_EQ(r.err.find("[error]"), std::string::npos) << r.err;
}

TEST_F(OffscreenSmokeTest, HelpPrintsTheUsageAndExitsZero) {
  for (const char* flag : {"--help", "-h", "--offscreen --help"}) {
    RunResult r = RunGame(flag, dir_);
    EXPECT_EQ(r.status, 0) << flag;
    EXPECT_EQ(r.out.rfind("usage: rebound", 0), 0u) << r.out;
  }
}

}  // namespace
}  // namespace rb
