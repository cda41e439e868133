// Runs rebound-sim as a tool user does and collects its exit status, its output and its JSON
// lines.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Json.h"
#include "platform/store/TempDir.h"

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

// `args` after the program name; the output goes through files in `dir`.
inline SimRun RunSim(const TempDir& dir, const std::string& args) {
  std::string out = dir.File("out.txt"), err = dir.File("err.txt");
  std::string command = std::string(REBOUND_SIM_PATH) + " " + args + " >" + out + " 2>" + err;
  int raw = std::system(command.c_str());
  SimRun run{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile(out), ReadFile(err), {}};
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    auto json = Json::parse(line, nullptr, false);
    EXPECT_FALSE(json.is_discarded()) << "not a JSON line: " << line;
    run.lines.push_back(json);
  }
  return run;
}

}  // namespace rb::test
