// --ads on the command lines: `rebound-sim video` in each mode prints a report line per video
// or notice, and an unknown mode is refused with the list of modes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "platform/Json.h"
#include "support/SimRun.h"
#include "support/TempDir.h"

namespace rb::test {
namespace {

class AdsCommandLineTest : public ::testing::Test {
 protected:
  SimRun Sim(const std::string& args) { return RunSim(args, dir.path().string()); }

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
  SimRun run = Sim(std::string("video --watch 2 --placement revive --ads ") + c.mode);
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
  for (const char* args : {"video --ads sometimes", "play --level 0 --aim 0,1 --ads sometimes"}) {
    SimRun run = Sim(args);
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_NE(run.err.find("ready, none, backup, skip, offline"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("sometimes"), std::string::npos) << run.err;
    EXPECT_TRUE(run.lines.empty()) << args;
  }
  if (!std::filesystem::exists(REBOUND_APP_PATH)) return;  // the desktop game is not built
  const std::string err = dir.File("app-err.txt");
  const std::string command =
      std::string(REBOUND_APP_PATH) + " --offscreen --frames 1 --ads sometimes >/dev/null 2>" + err;
  const int raw = std::system(command.c_str());
  EXPECT_EQ(WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, 2);
  EXPECT_NE(ReadWholeFile(err).find("ready, none, backup, skip, offline"), std::string::npos);
}

}  // namespace
}  // namespace rb::test
