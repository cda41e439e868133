// --ads on the command lines: `rebound-sim video` in each mode prints a report line per video
// or notice, and an unknown mode is refused with the list of modes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/Json.h"
#include "support/SimRun.h"
#include "support/TempDir.h"

namespace rb::test {
namespace {

class AdsCommandLineTest : public ::testing::Test {
 protected:
  SimRun Sim(const std::string& args) { return RunSim(args, dir.path().string()); }

  static bool HasGame() { return std::filesystem::exists(REBOUND_APP_PATH); }
  // The desktop game offscreen, its save in the scratch folder; only the video and notice lines
  // of its report are kept.
  SimRun Game(const std::string& args) {
    const std::string out = dir.File("game-out.txt"), err = dir.File("game-err.txt");
    const std::string command = std::string(REBOUND_APP_PATH) + " --offscreen --data-dir " +
                                dir.File("save") + " " + args + " >" + out + " 2>" + err;
    const int raw = std::system(command.c_str());
    SimRun run{
        WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadWholeFile(out), ReadWholeFile(err), {}, {}};
    std::istringstream lines(run.out);
    for (std::string line; std::getline(lines, line);) {
      Json json = Json::parse(line, nullptr, false);
      if (json.is_object() && (json["event"] == "video" || json["event"] == "notice"))
        run.lines.push_back(json);
    }
    return run;
  }

  TempDir dir;
};

struct ModeCase {
  const char* mode;
  // "video:<completed>", "notice:<text>" or "frame:shown|hidden", in order
  std::vector<std::string> events;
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
    const std::string event = line["event"];
    if (event == "video") {
      EXPECT_EQ(line["placement"], "revive");
      events.push_back("video:" + line["completed"].dump());
    } else if (event == "notice") {
      EXPECT_EQ(line["kind"], "info");
      events.push_back("notice:" + line["text"].get<std::string>());
    } else if (event == "frame" && line["name"] == "VideoFrame") {
      events.push_back(line["shown"] == true ? "frame:shown" : "frame:hidden");
    } else {
      // The start-up scene moving on to home meanwhile: its scene and frame lines.
      EXPECT_TRUE(event == "scene" || event == "frame") << line.dump();
    }
  }
  EXPECT_EQ(events, c.events);
  EXPECT_EQ(run.lines.back()["videos"], 2);
}

// The video frame shows while each video plays; its lines come before the video's.
const std::vector<std::string> kWatched = {"frame:shown", "frame:hidden", "video:true"};
const std::vector<std::string> kSkipped = {"frame:shown", "frame:hidden", "video:false"};
const std::string kNotice = "notice:No ads available at this time";

std::vector<std::string> Twice(const std::vector<std::string>& events) {
  std::vector<std::string> out = events;
  out.insert(out.end(), events.begin(), events.end());
  return out;
}

INSTANTIATE_TEST_SUITE_P(Modes, VideoCommandTest,
                         ::testing::Values(ModeCase{"ready", Twice(kWatched)},
                                           ModeCase{"backup", Twice(kWatched)},
                                           ModeCase{"skip", Twice(kSkipped)},
                                           ModeCase{"none", {kNotice, kNotice}},
                                           ModeCase{"offline", {kNotice, kNotice}}),
                         [](const auto& info) { return std::string(info.param.mode); });

TEST_F(AdsCommandLineTest, AnUnknownModeIsRefusedWithTheListOfModes) {
  for (const char* args : {"video --ads sometimes", "play --level 0 --aim 0,1 --ads sometimes"}) {
    SimRun run = Sim(args);
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_NE(run.err.find("ready, none, backup, skip, offline"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("sometimes"), std::string::npos) << run.err;
    EXPECT_TRUE(run.lines.empty()) << args;
  }
  if (!HasGame()) return;  // the desktop game is not built
  SimRun game = Game("--frames 1 --ads sometimes");
  EXPECT_EQ(game.status, 2);
  EXPECT_NE(game.err.find("ready, none, backup, skip, offline"), std::string::npos) << game.err;
}

// The desktop game as a player meets a video: watched to the end, closed with its button by a
// script, or not there at all.
TEST_F(AdsCommandLineTest, TheDesktopGameShowsTheVideoFrameAndReportsTheOutcome) {
  if (!HasGame()) GTEST_SKIP() << "the desktop game is not built";
  std::ofstream(dir.File("close.input")) << "# close the video early\n100 click closeButton\n";
  struct Case {
    std::string args;
    std::string line;  // the one video or notice line, without its frame
  };
  const std::vector<Case> cases = {
      {"--frames 400",
       R"({"event":"video","placement":"preview","completed":true,"provider":"VideoAds"})"},
      {"--frames 200 --input " + dir.File("close.input"),
       R"({"event":"video","placement":"preview","completed":false,"provider":"VideoAds"})"},
      {"--frames 250 --ads none",
       R"({"event":"notice","text":"No ads available at this time","kind":"info"})"},
  };
  for (const Case& c : cases) {
    SimRun run = Game("--report --show-frame VideoFrame " + c.args);
    ASSERT_EQ(run.status, 0) << c.args << "\n" << run.err;
    ASSERT_EQ(run.lines.size(), 1u) << c.args << "\n" << run.out;
    Json line = run.lines[0];
    line.erase("frame");
    EXPECT_EQ(line.dump(), c.line) << c.args;
  }
}

}  // namespace
}  // namespace rb::test
