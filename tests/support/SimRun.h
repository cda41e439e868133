// Runs rebound-sim as a tool user would, collecting its exit status, its output and the JSON
// lines it printed.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Json.h"
#include "support/Shell.h"

namespace rb::test {

struct SimRun {
  int status = -1;
  std::string out, err;
  std::vector<Json> lines;
  std::vector<Json> events;  // where a caller sets the frame, notice and video lines apart
};

inline std::string ReadWholeFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// `args` after the program name; `scratch` is a folder for the captured output.
inline SimRun RunSim(const std::string& args, const std::string& scratch) {
  const std::string out = scratch + "/sim-out.txt", err = scratch + "/sim-err.txt";
  const std::string command = std::string(REBOUND_SIM_PATH) + " " + args + " >" + out + " 2>" + err;
  const int raw = RunShell(command);
  SimRun run{
      WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadWholeFile(out), ReadWholeFile(err), {}, {}};
  std::istringstream lines(run.out);
  for (std::string line; std::getline(lines, line);) {
    auto json = Json::parse(line, nullptr, false);
    EXPECT_FALSE(json.is_discarded()) << "not a JSON line: " << line;
    run.lines.push_back(json);
  }
  return run;
}

}  // namespace rb::test
