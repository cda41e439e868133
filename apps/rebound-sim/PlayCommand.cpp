// `rebound-sim play`: plays a level or a classic game with one volley per --aim and reports
// every turn as a JSON line, then the result.
#include <charconv>
#include <cmath>
#include <cstdio>

#include "Commands.h"
#include "LevelRun.h"
#include "core/GameReport.h"
#include "game/GamesSystem.h"
#include "platform/Json.h"
#include "platform/Time.h"
#include "player/PrefData.h"

namespace rb::sim {
namespace {

// A volley still in flight after this many game seconds is recalled, as a player would recall
// it (--recall-after changes it); the longest first volley of the shipped levels lasts under a
// minute.
constexpr double kDefaultRecallAfter = 120;
// Recalled balls are back and the board has changed within a couple of seconds.
constexpr int kRecallFrames = 60 * 10;
// The win check after an accepted revive waits 1.5 s of real time.
constexpr int kReviveSettleFrames = 60 * 2;

bool ParseFloat(const std::string& text, float& value) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size() && std::isfinite(value);
}

bool ParseAim(const std::string& text, Vector2& aim) {
  const size_t comma = text.find(',');
  if (comma == std::string::npos) return false;
  if (!ParseFloat(text.substr(0, comma), aim.x) || !ParseFloat(text.substr(comma + 1), aim.y))
    return false;
  return aim.SqrMagnitude() > 0;
}

void PrintTurn(int turn, const LevelSession& session, bool fired, bool recalled, bool classic) {
  Json line = Json::object();
  line["turn"] = turn;
  if (!fired) line["fired"] = false;
  if (recalled) line["recalled"] = true;
  line["score"] = session.Score();
  if (classic) line["best"] = session.Best();
  line["balls"] = session.NextVolley();
  line["bricks_left"] = session.ShownCountedBricks();
  line["state"] = GameStateName(session.State());
  line["warning"] = session.Warning();
  std::printf("%s\n", DumpJson(line).c_str());
}

}  // namespace

int PlayCommand(const std::vector<std::string>& args) {
  // --aim repeats; everything else goes through the usual option checks.
  std::vector<Vector2> aims;
  std::vector<std::string> rest;
  for (size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--aim") {
      rest.push_back(args[i]);
      continue;
    }
    if (i + 1 >= args.size()) return Fail("play", "option '--aim' needs a value");
    Vector2 aim;
    if (!ParseAim(args[i + 1], aim))
      return Fail("play", "--aim '" + args[i + 1] + "' is not a direction X,Y");
    aims.push_back(aim);
    ++i;
  }
  Options options;
  std::string error;
  std::vector<std::string> names = LevelOptionNames();
  names.push_back("revive");
  names.push_back("recall-after");
  if (!options.Parse(rest, names, error)) return Fail("play", error);
  if (aims.empty()) return Fail("play", "at least one --aim X,Y is required");
  float recallAfter = kDefaultRecallAfter;
  if (auto text = options.Get("recall-after"))
    if (!ParseFloat(*text, recallAfter) || recallAfter <= 0)
      return Fail("play", "--recall-after '" + *text + "' is not a positive number of seconds");
  const std::string revive = options.Get("revive").value_or("decline");
  if (revive != "accept" && revive != "decline" && revive != "stop")
    return Fail("play", "--revive '" + revive + "' is not accept, decline or stop");

  LevelRun run;
  if (!run.Open(options, error)) return Fail("play", error);
  LevelSession& session = *run.session;
  HeadlessRunner& runner = *run.runner;
  auto step = [&runner] { runner.Step(); };
  // Frames, notices and videos shown during the play print between the turn lines.
  GameReport::SetPrinter([&runner](const Json& event) {
    std::printf("%s\n", DumpJson(GameReport::WithFrame(event, runner.Frame())).c_str());
  });
  struct PrinterOff {
    ~PrinterOff() { GameReport::SetPrinter({}); }
  } printerOff;

  int turn = 0;
  for (const Vector2& aim : aims) {
    ++turn;
    const bool fired = session.Fire(aim);
    bool recalled = false;
    if (fired) {
      const double firedAt = Time::time();
      while (!session.TurnOver() && Time::time() - firedAt < recallAfter) step();
      if (!session.TurnOver()) {
        if (GamesSystem* system = session.system()) system->RevokeBall();
        recalled = true;
        if (!session.RunTurn(step, kRecallFrames)) {
          std::fprintf(stderr, "rebound-sim play: turn %d did not end after the recall\n", turn);
          return 1;
        }
      }
    }
    PrintTurn(turn, session, fired, recalled, run.classic);
    LevelOutcome outcome = session.Outcome();
    if (outcome == LevelOutcome::Revive && revive != "stop") {
      GamesSystem* system = session.system();
      if (revive == "accept") {
        system->OnReviveSuccess();
      } else {
        if (PrefData* pref = PrefData::Instance()) pref->SetReviveCount(1);
        system->Lose();
      }
      runner.Step(kReviveSettleFrames);
      outcome = session.Outcome();
    }
    if (outcome != LevelOutcome::Playing) break;
  }

  // The application quits as a player's would, so a --store file keeps what the play changed.
  runner.Shutdown();

  Json last = Json::object();
  last["result"] = OutcomeName(session.Outcome());
  last["score"] = session.Score();
  if (run.classic)
    last["best"] = session.Best();
  else
    last["stars"] = session.Stars();
  last["turns"] = session.Turns();
  std::printf("%s\n", DumpJson(last).c_str());
  return 0;
}

}  // namespace rb::sim
