// `rebound-sim play`: plays a level or a classic game with one volley per --aim and reports
// every turn as a JSON line, then the result.
#include <cstdio>

#include "Aim.h"
#include "Commands.h"
#include "LevelRun.h"
#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "core/GameReport.h"
#include "game/GamesSystem.h"
#include "platform/Json.h"
#include "platform/Time.h"
#include "player/SaveLoad.h"
#include "sqlite/SqliteStore.h"

namespace rb::sim {
namespace {

// A volley still in flight after this many game seconds is recalled, as a player would recall
// it (--recall-after changes it). The longest of 3,000 random first volleys over the shipped
// levels took 143 game seconds; most take a few.
constexpr double kDefaultRecallAfter = 120;
// Recalled balls are back and the board has changed within a couple of seconds.
constexpr int kRecallFrames = 60 * 10;
// The win check after an accepted revive waits 1.5 s of real time.
constexpr int kReviveSettleFrames = 60 * 2;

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
    if (!ParseFinite(*text, recallAfter) || recallAfter <= 0)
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
    std::printf("%s\n", DumpJson(TurnLine(turn, session, fired, recalled, run.classic)).c_str());
    LevelOutcome outcome = session.Outcome();
    if (outcome == LevelOutcome::Revive && revive == "accept") {
      session.system()->OnReviveSuccess();
      runner.Step(kReviveSettleFrames);
      outcome = session.Outcome();
    } else if (outcome == LevelOutcome::Revive && revive == "decline") {
      run.DeclineRevive();
      outcome = session.Outcome();
    }
    if (outcome != LevelOutcome::Playing) break;
  }

  // A won level counts as passed for the daily missions, as its result screen counts it in the
  // game (the simulator shows no result screen).
  if (session.Outcome() == LevelOutcome::Win)
    EventDispatcher::Instance().Dispatch(EventKey::QuestUpdateValue{TypeMission::PassLevels, 1});

  // The application quits as a player's would, so a --store file keeps what the play changed.
  runner.Shutdown();

  std::printf("%s\n", DumpJson(ResultLine(session, run.classic)).c_str());
  if (run.store && SaveLoad::LastSaveFailed())
    return Fail("play",
                "progress was not saved: " + run.store->Path() + ": " + run.store->LastFlushError(),
                1);
  return 0;
}

}  // namespace rb::sim
