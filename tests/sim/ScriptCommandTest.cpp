// `rebound-sim script`: the interface's event lines of a scripted play on the headless main
// scene, at the same frames the desktop game reports them; bad arguments exit 2 with one line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/Json.h"
#include "support/Shell.h"
#include "support/TempDir.h"

namespace rb::test {
namespace {

class ScriptCommandTest : public ::testing::Test {
 protected:
  struct Run {
    int status = -1;
    std::vector<std::string> lines;
    std::string err;
  };
  Run Sim(const std::string& args) {
    const std::string out = dir.File("out.txt"), err = dir.File("err.txt");
    const int raw = RunShell(std::string(REBOUND_SIM_PATH) + " " + args + " >" + out + " 2>" + err);
    Run r;
    r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    std::ifstream o(out), e(err);
    for (std::string line; std::getline(o, line);) r.lines.push_back(line);
    std::stringstream s;
    s << e.rdbuf();
    r.err = s.str();
    return r;
  }
  TempDir dir;
};

TEST_F(ScriptCommandTest, PrintsEachFrameShownAndHiddenAtItsFrame) {
  const std::string script = dir.File("settings.input");
  std::ofstream(script) << "30 click btnSetting\n70 click btnSliderSound\n100 key back\n"
                           "105 click btnNowhere\n";
  Run r = Sim("script --input " + script + " --frames 130");
  ASSERT_EQ(r.status, 0) << r.err;
  // The main scene comes in on a new player's first level, then the settings open and close.
  ASSERT_EQ(r.lines.size(), 5u);
  EXPECT_EQ(r.lines[0], R"({"event":"scene","frame":0,"name":"Main"})");
  EXPECT_EQ(Json::parse(r.lines[1])["name"], "CombatPanel");
  Json shown = Json::parse(r.lines[2]);
  EXPECT_EQ(shown["event"], "frame");
  EXPECT_EQ(shown["frame"], 48);  // 0.3 s after the click, when the popup is at rest
  EXPECT_EQ(shown["name"], "SettingPopup");
  EXPECT_EQ(DumpJson(shown["buttons"][0]),
            R"({"name":"btnClose","rect":[894.0,359.0,132.0,132.0]})");
  EXPECT_EQ(r.lines[3], R"({"event":"frame","frame":100,"name":"SettingPopup","shown":false})");
  EXPECT_EQ(r.lines[4], R"({"event":"exit","frame":130})");
  EXPECT_EQ(r.err,
            "rebound-sim script: input script line 4: click btnNowhere: no visible button of "
            "that name; the script goes on\n");
}

TEST_F(ScriptCommandTest, BadArgumentsExitTwoWithOneLine) {
  const std::string script = dir.File("bad.input");
  std::ofstream(script) << "0 key home\n";
  const std::vector<std::string> cases = {"script", "script --input " + script,
                                          "script --input /nonexistent/x.input",
                                          "script --input " + script + " --frames -1"};
  for (const std::string& args : cases) {
    SCOPED_TRACE(args);
    Run r = Sim(args);
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    EXPECT_EQ(r.err.rfind("rebound-sim script: ", 0), 0u) << r.err;
  }
  EXPECT_EQ(Sim("script --help").status, 0);
}

}  // namespace
}  // namespace rb::test
