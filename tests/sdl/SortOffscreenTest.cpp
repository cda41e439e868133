// The sort puzzle in the desktop game, offscreen: the script of docs/ goes from the home screen's
// mode list through the sort screens and back home, clicking buttons and tubes by name; the
// report follows every move, win, frame and scene, the progress is kept in the player's store,
// and the pictures show the board.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Json.h"
#include "sdl/PngReader.h"
#include "support/TempDir.h"

namespace rb {
namespace {

namespace fs = std::filesystem;

struct GameRun {
  int status = -1;
  std::vector<Json> lines;
};

GameRun Game(const std::string& args, const fs::path& dir) {
  const std::string cmd = std::string("'") + REBOUND_APP_PATH + "' " + args + " 2>'" +
                          (dir / "stderr.txt").string() + "'";
  GameRun r;
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::string out;
  std::array<char, 4096> buf;
  while (size_t n = fread(buf.data(), 1, buf.size(), p)) out.append(buf.data(), n);
  const int raw = pclose(p);
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  size_t start = 0;
  while (start < out.size()) {
    const size_t end = out.find('\n', start);
    const std::string line = out.substr(start, end - start);
    if (!line.empty() && line[0] == '{') r.lines.push_back(Json::parse(line, nullptr, false));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return r;
}

std::vector<Json> Events(const GameRun& r, const std::string& event) {
  std::vector<Json> out;
  for (const Json& j : r.lines)
    if (!j.is_discarded() && j.value("event", "") == event) out.push_back(j);
  return out;
}

std::vector<std::string> FrameLines(const GameRun& r) {
  std::vector<std::string> out;
  for (const Json& j : Events(r, "frame"))
    out.push_back(j["name"].get<std::string>() + (j["shown"] ? " shown" : " hidden"));
  return out;
}

TEST(SortOffscreenTest, TheDocsScriptGoesFromHomeThroughTheScreensByNameAndBackHome) {
  TempDir scratch;
  const fs::path dir = scratch.path();
  const std::string script = std::string(REBOUND_SOURCE_DATA_DIR) + "/../docs/sort-screens.input";
  const std::string data = (dir / "data").string(), board = (dir / "board.png").string();
  GameRun r = Game("--offscreen --scene home --frames 600 --report --input '" + script +
                       "' --data-dir '" + data + "' --screenshot-at 330:'" + board + "'",
                   dir);
  ASSERT_EQ(r.status, 0);
  // The mode list opens the sort scene; its pause popup brings the game scene back.
  std::vector<std::string> scenes;
  for (const Json& j : Events(r, "scene")) scenes.push_back(j["name"]);
  EXPECT_EQ(scenes, (std::vector<std::string>{"Logo", "Main", "Sort", "Main"}));
  // Level 1 is solved with clicks on its tubes.
  const std::vector<Json> moves = Events(r, "sortMove"), wins = Events(r, "sortWin");
  ASSERT_EQ(moves.size(), 1u);
  EXPECT_EQ(moves[0]["from"], 0);
  EXPECT_EQ(moves[0]["to"], 1);
  ASSERT_EQ(wins.size(), 1u);
  EXPECT_EQ(wins[0]["unlocked"], 1);
  // The result leads to level 2, whose panel reports its three tubes; the level list opens and
  // closes; the pause popup's home asks first, then the loader's cover leads back to the main
  // scene, where this new player (no level won yet) is in level 1 with its panel.
  std::vector<std::string> lines = FrameLines(r);
  const auto sortStart = std::find(lines.begin(), lines.end(), "SortCombatPanel shown");
  ASSERT_NE(sortStart, lines.end());
  std::vector<std::string> fromSort(sortStart, lines.end());
  // The loader's cover goes and the panel comes in the same frame, in either order.
  ASSERT_GE(fromSort.size(), 2u);
  std::sort(fromSort.end() - 2, fromSort.end());
  EXPECT_EQ(fromSort, (std::vector<std::string>{
                          "SortCombatPanel shown", "SortCombatPanel shown", "SortResultPopup shown",
                          "SortResultPopup hidden", "SortCombatPanel shown", "SortLevelPopup shown",
                          "SortLevelPopup hidden", "SortPausePopup shown", "ConfirmPopup shown",
                          "ConfirmPopup hidden", "SceneLoader shown", "CombatPanel shown",
                          "SceneLoader hidden"}));
  const std::vector<Json> frames = Events(r, "frame");
  std::vector<std::string> tubes;
  for (const Json& f : frames) {
    if (f["name"] != "SortCombatPanel") continue;
    tubes.clear();
    for (const Json& b : f["buttons"])
      if (b["name"].get<std::string>().rfind("tube", 0) == 0) tubes.push_back(b["name"]);
  }
  EXPECT_EQ(tubes, (std::vector<std::string>{"tube0", "tube1", "tube2"}));  // level 2's
  const std::vector<Json> exits = Events(r, "exit");
  ASSERT_EQ(exits.size(), 1u);
  EXPECT_FALSE(exits[0].contains("scene"));  // home: the game scene, not the sort scene

  test::PngImage shot = test::ReadPng(board);
  ASSERT_EQ(shot.error, "");
  // Tube pixels: the glass is lighter than the background, at the tubes' columns.
  auto brightness = [&](int x, int y) {
    const uint8_t* p = shot.At(x, y);
    return p[0] + p[1] + p[2];
  };
  EXPECT_GT(brightness(141, 597), brightness(141, 160) + 60);  // a piece in the first tube

  // The next start opens the sort puzzle at the level unlocked last time.
  GameRun again =
      Game("--offscreen --scene sort --frames 5 --report --data-dir '" + data + "'", dir);
  ASSERT_EQ(again.status, 0);
  const std::vector<Json> ends = Events(again, "exit");
  ASSERT_EQ(ends.size(), 1u);
  EXPECT_EQ(ends[0]["scene"], "sort");
  EXPECT_EQ(ends[0]["level"], 1);
  EXPECT_EQ(ends[0]["unlocked"], 1);
}

}  // namespace
}  // namespace rb
