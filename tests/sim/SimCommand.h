// Running rebound-sim as a tool user does: a command line, its exit status, its standard output
// and error, and the JSON lines it printed; plus level files written by the test.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Json.h"
#include "support/TempDir.h"

namespace rb::test {

struct SimRun {
  int status = -1;
  std::string out, err;
  std::vector<Json> lines;
};

inline std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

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
  SimRun Sim(const std::string& args, bool jsonLines = true) {
    std::string out = dir.File("out.txt"), err = dir.File("err.txt");
    std::string command = std::string(REBOUND_SIM_PATH) + " " + args + " >" + out + " 2>" + err;
    int raw = std::system(command.c_str());
    SimRun run{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile(out), ReadFile(err), {}};
    if (!jsonLines) return run;
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
      auto json = Json::parse(line, nullptr, false);
      EXPECT_FALSE(json.is_discarded()) << "not a JSON line: " << line;
      run.lines.push_back(json);
    }
    return run;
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
