// --ads on the command lines: `rebound-sim video` in each mode prints a report line per video
// or notice, and an unknown mode is refused with the list of modes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/Json.h"
#include "platform/store/TempDir.h"

namespace rb::test {
namespace {

struct ToolRun {
  int status = -1;
  std::string err;
  std::vector<Json> lines;
};

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class AdsCommandLineTest : public ::testing::Test {
 protected:
  ToolRun Start(const std::string& program, const std::string& args) {
    const std::string out = dir.File("out.txt"), err = dir.File("err.txt");
    const std::string command = program + " " + args + " >" + out + " 2>" + err;
    const int raw = std::system(command.c_str());
    ToolRun run{WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile(err), {}};
    std::istringstream lines(ReadFile(out));
    for (std::string line; std::getline(lines, line);) {
      auto json = Json::parse(line, nullptr, false);
      EXPECT_FALSE(json.is_discarded()) << "not a JSON line: " << line;
      run.lines.push_back(json);
    }
    return run;
  }
  ToolRun Sim(const std::string& args) { return Start(REBOUND_SIM_PATH, args); }

  TempDir dir;
};

struct ModeCase {
  const char* mode;
  std::vector<std::string> events;  // "video:<completed>" or "notice:<text>", in order
};

class VideoCommandTest : public AdsCommandLineTest,
                         public ::testing::WithParamInterface<ModeCase> {};

TEST_P(VideoCommandTest, EveryVideoOrNoticeIsOneReportLine) {
  const ModeCase& c = GetParam();
  ToolRun run = Sim(std::string("video --watch 2 --placement revive --ads ") + c.mode);
  ASSERT_EQ(run.status, 0) << run.err;
  ASSERT_FALSE(run.lines.empty());
  std::vector<std::string> events;
  for (size_t i = 0; i + 1 < run.lines.size(); ++i) {
    const Json& line = run.lines[i];
    ASSERT_TRUE(line["frame"].is_number_unsigned()) << line.dump();
    if (line["event"] == "video") {
      EXPECT_EQ(line["placement"], "revive");
      events.push_back("video:" + line["completed"].dump());
    } else {
      EXPECT_EQ(line["kind"], "info");
      events.push_back("notice:" + line["text"].get<std::string>());
    }
  }
  EXPECT_EQ(events, c.events);
  EXPECT_EQ(run.lines.back()["videos"], 2);
}

INSTANTIATE_TEST_SUITE_P(Modes, VideoCommandTest,
                         ::testing::Values(ModeCase{"ready", {"video:true", "video:true"}},
                                           ModeCase{"backup", {"video:true", "video:true"}},
                                           ModeCase{"skip", {"video:false", "video:false"}},
                                           ModeCase{"none",
                                                    {"notice:No ads available at this time",
                                                     "notice:No ads available at this time"}},
                                           ModeCase{"offline",
                                                    {"notice:No ads available at this time",
                                                     "notice:No ads available at this time"}}),
                         [](const auto& info) { return std::string(info.param.mode); });

TEST_F(AdsCommandLineTest, AnUnknownModeIsRefusedWithTheListOfModes) {
  std::vector<std::pair<std::string, std::string>> commands = {
      {REBOUND_SIM_PATH, "video --ads sometimes"},
      {REBOUND_SIM_PATH, "play --level 0 --aim 0,1 --ads sometimes"},
  };
  if (std::filesystem::exists(REBOUND_APP_PATH))
    commands.push_back({REBOUND_APP_PATH, "--offscreen --frames 1 --ads sometimes"});
  for (const auto& [program, args] : commands) {
    ToolRun run = Start(program, args);
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_NE(run.err.find("ready, none, backup, skip, offline"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("sometimes"), std::string::npos) << run.err;
    EXPECT_TRUE(run.lines.empty()) << args;
  }
}

}  // namespace
}  // namespace rb::test
