// The sort puzzle in the desktop game, offscreen: the script of docs/ solves the first two
// levels with taps on the tubes, the report follows every move and win, the progress is kept in
// the player's store, and the pictures show the board.
#include <gtest/gtest.h>

#include <sys/wait.h>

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

TEST(SortOffscreenTest, TheDocsScriptSolvesTheFirstTwoLevelsAndTheUnlockIsKept) {
  TempDir temp;  // of this run alone: other builds' runs of this test share the machine
  const fs::path& dir = temp.path();
  const std::string script = std::string(REBOUND_SOURCE_DATA_DIR) + "/../docs/sort-levels1-2.input";
  const std::string data = (dir / "data").string(), board = (dir / "board.png").string();
  GameRun r = Game("--offscreen --scene sort --frames 260 --report --input '" + script +
                       "' --data-dir '" + data + "' --screenshot-at 192:'" + board + "'",
                   dir);
  ASSERT_EQ(r.status, 0);
  const std::vector<Json> moves = Events(r, "sortMove"), wins = Events(r, "sortWin");
  ASSERT_EQ(moves.size(), 3u);
  EXPECT_EQ(moves[0]["level"], 0);
  EXPECT_EQ(moves[2]["level"], 1);
  EXPECT_EQ(moves[2]["from"], 1);
  EXPECT_EQ(moves[2]["to"], 0);
  ASSERT_EQ(wins.size(), 2u);
  EXPECT_EQ(wins[1]["level"], 1);
  EXPECT_EQ(wins[1]["unlocked"], 2);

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
  const std::vector<Json> exits = Events(again, "exit");
  ASSERT_EQ(exits.size(), 1u);
  EXPECT_EQ(exits[0]["scene"], "sort");
  EXPECT_EQ(exits[0]["level"], 2);
  EXPECT_EQ(exits[0]["unlocked"], 2);
}

}  // namespace
}  // namespace rb
