// The level commands' tests: rebound-sim run as a tool user runs it (support/SimRun.h) in a
// scratch folder, level files written by the test, and the check of a refused command line.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Json.h"
#include "support/Shell.h"
#include "support/SimRun.h"
#include "support/TempDir.h"

namespace rb::test {

// One level of a level file: rows top first (the three empty rows are appended), values in the
// same shape, and the ball count.
struct SimLevel {
  std::vector<std::string> rows;
  std::vector<std::string> values;
  int balls = 0;
};

inline std::string LevelFile(const std::vector<SimLevel>& levels) {
  auto join = [](const std::vector<std::string>& parts) {
    std::string out;
    for (const auto& p : parts) out += (out.empty() ? "" : ",") + p;
    for (int i = 0; i < 27; ++i) out += ",0";
    return out;
  };
  Json json = Json::object();
  json["dataID"] = Json::array();
  json["dataValue"] = Json::array();
  json["dataBallCount"] = Json::array();
  for (const SimLevel& level : levels) {
    json["dataID"].push_back(join(level.rows));
    json["dataValue"].push_back(join(level.values));
    json["dataBallCount"].push_back(level.balls);
  }
  return DumpJson(json);
}

inline std::string LevelFile(const std::vector<std::string>& rows,
                             const std::vector<std::string>& values, int balls) {
  return LevelFile({SimLevel{rows, values, balls}});
}

class SimCommandTest : public ::testing::Test {
 protected:
  // `jsonLines`: every line printed must be JSON.
  // The command's own lines (turns, presses, boosters, results) stay in `lines`; the frames,
  // notices and videos shown on the way go to `events`.
  SimRun Sim(const std::string& args, bool jsonLines = true) {
    if (jsonLines) {
      SimRun run = RunSim(args, dir.path().string());
      std::vector<Json> own;
      for (Json& line : run.lines) (line.contains("event") ? run.events : own).push_back(line);
      run.lines = std::move(own);
      return run;
    }
    std::string out = dir.File("out.txt"), err = dir.File("err.txt");
    std::string command = std::string(REBOUND_SIM_PATH) + " " + args + " >" + out + " 2>" + err;
    int raw = RunShell(command);
    return SimRun{
        WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadWholeFile(out), ReadWholeFile(err), {}, {}};
  }
  // A data folder whose mapdata.json replaces the shipped one.
  std::string DataDir(const std::string& mapdata) {
    std::ofstream(dir.File("mapdata.json")) << mapdata;
    return dir.path().string();
  }
  // Expects exit 2, nothing on standard output and one line on standard error mentioning
  // `mentions`.
  void ExpectRefused(const std::string& args, const std::string& mentions) {
    SCOPED_TRACE(args);
    SimRun run = Sim(args);
    EXPECT_EQ(run.status, 2);
    EXPECT_TRUE(run.out.empty()) << run.out;
    ASSERT_FALSE(run.err.empty());
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    EXPECT_NE(run.err.find(mentions), std::string::npos) << run.err;
  }

  TempDir dir;
};

}  // namespace rb::test
