// Per-run data of the home screen: what was already shown in this run, the queue of pending
// home-screen actions and the ball being tried. Owned by ResourceManager; never saved.
#pragma once

#include <functional>
#include <queue>

namespace rb {

enum class NameAction {
  TakeBallLv20 = 0,
  ShowVip = 1,
  ShowDaily = 2,
  ShowDailyMission = 3,
  ShowRoyalPass = 4,
  TakeBallLv50 = 5,
  TakeBallLv90 = 6,
  ShowVipReward = 7,
  ShowSpecialOffer = 8,
};

// Carries out one queued action and runs `onComplete` when it is done; the action manager
// registers itself as the runner.
class IActionRunner {
 public:
  virtual ~IActionRunner() = default;
  virtual void DoAction(NameAction action, std::function<void()> onComplete) = 0;
};

class DataTurnPlayGame {
 public:
  bool ShowDailyRewar = false;
  bool ShowVipPopup = false;
  std::queue<NameAction> QueneAction;
  int IDBallTry = -1;  // above 0: the ball tried for one play
  bool ShowSpecialOffer = false;

  // Runs the queued actions one after another, each when the previous one completes.
  void DoAction();

  // Not owned; null leaves the queue waiting.
  static void SetActionRunner(IActionRunner* runner) { runner_ = runner; }
  static IActionRunner* ActionRunner() { return runner_; }

 private:
  static inline IActionRunner* runner_ = nullptr;
};

}  // namespace rb
