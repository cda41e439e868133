// `rebound-sim script`: boots the main scene headless, replays an input script (pointer events,
// "FRAME key back", "FRAME click NAME") and prints the interface's event lines as the desktop
// game's --report does: frames shown and hidden with their buttons, notices, videos, tutorial
// steps. Ends with one "exit" line.
#include <charconv>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "Commands.h"
#include "Options.h"
#include "core/GameReport.h"
#include "platform/Debug.h"
#include "platform/HeadlessRunner.h"
#include "platform/Json.h"
#include "scenes/GameScenes.h"
#include "sqlite/SqliteStore.h"
#include "tutorial/TutorialUI.h"

namespace rb::sim {

int ScriptCommand(const std::vector<std::string>& args) {
  Options options;
  std::string error;
  if (!options.Parse(args, {"input", "frames", "seed", "store"}, error))
    return Fail("script", error);
  auto input = options.Get("input");
  if (!input || input->empty()) return Fail("script", "--input FILE is required");
  std::ifstream file(*input, std::ios::binary);
  if (!file) return Fail("script", "input script " + *input + ": cannot be read");
  std::ostringstream text;
  text << file.rdbuf();
  if (!InputScript::Parse(text.str(), &error)) return Fail("script", *input + ": " + error);

  HeadlessConfig config;
  config.bootScene = GameSceneIndex::Main;
  config.inputScript = text.str();
  int frames = -1;
  if (auto f = options.Get("frames")) {
    auto [end, ec] = std::from_chars(f->data(), f->data() + f->size(), frames);
    if (ec != std::errc() || end != f->data() + f->size() || frames < 0)
      return Fail("script", "--frames takes a whole number of frames, not '" + *f + "'");
  }
  if (auto s = options.Get("seed")) {
    auto [end, ec] = std::from_chars(s->data(), s->data() + s->size(), config.seed);
    if (ec != std::errc() || end != s->data() + s->size())
      return Fail("script", "--seed '" + *s + "' is not a whole number");
  }
  std::unique_ptr<SqliteStore> store;
  if (auto path = options.Get("store")) {
    store = SqliteStore::Open(*path, &error);
    if (!store) return Fail("script", error);
    config.store = store.get();
  }

  // stdout holds the event lines only; warnings and errors (a click naming no button) go to
  // stderr, one line each.
  Debug::SetConsoleOutput(false);
  const int sink = Debug::AddSink([](const std::string& message, const std::string&, LogType type) {
    if (type == LogType::Warning || type == LogType::Error)
      std::fprintf(stderr, "rebound-sim script: %s\n", message.c_str());
  });
  TutorialUI::SetScripted(true);  // a script never waits on a tutorial
  HeadlessRunner runner(config, RegisterGameScenes);
  GameReport::SetPrinter([&runner](const Json& event) {
    std::printf("%s\n", DumpJson(GameReport::WithFrame(event, runner.Frame())).c_str());
  });
  if (!runner.Boot()) {
    GameReport::SetPrinter({});
    Debug::RemoveSink(sink);
    return Fail("script", "the main scene could not be loaded");
  }
  // The level is not started: the interface runs over an idle board.
  const uint64_t last = frames >= 0 ? static_cast<uint64_t>(frames)
                                    : runner.script()->lastFrame() + 60;  // a second to settle
  while (runner.Frame() < last) runner.Step();
  runner.Shutdown();
  Json exit = Json::object();
  exit["event"] = "exit";
  exit["frame"] = runner.Frame();
  std::printf("%s\n", DumpJson(exit).c_str());
  GameReport::SetPrinter({});
  Debug::RemoveSink(sink);
  return 0;
}

}  // namespace rb::sim
