// The start-of-visit actions of the home screen: the milestone gifts and screens queued when
// levels were unlocked, the gift calendar, the member daily reward and the special offer,
// carried out one after another. Kept alive across scenes; it is the queue's action runner.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/SingletonFree.h"
#include "player/DataTurnPlayGame.h"
#include "player/ItemClaim.h"

namespace rb {

// What the actions open: the progression screens and the reward popup. The popup layer fills
// it (progression/ProgressionScreens.cpp); tests put a stand-in.
class IProgressionScreens {
 public:
  virtual ~IProgressionScreens() = default;
  // Opens the screen of a screen action on the popup layer; `onShown` runs once it has
  // finished appearing. False, with nothing opened and `onShown` never run, when that screen is
  // already on top.
  virtual bool OpenScreen(NameAction action, std::function<void()> onShown) = 0;
  // Shows items already granted; `onClose` runs when the popup closes.
  virtual void ShowReward(const std::vector<ItemClaim>& items, bool vipTitle,
                          std::function<void()> onClose) = 0;
};

// The action's name as written in reports ("ShowDaily").
const char* NameActionName(NameAction action);

class ActionManager final : public SingletonFreeAlive<ActionManager>, public IActionRunner {
  REBOUND_COMPONENT(ActionManager)

 public:
  // Real seconds between the home screen showing and its start-of-visit actions.
  static constexpr float kVisitDelay = 0.1f;

  // Not owned; null: screens are not opened and gifts are granted without a popup, and the
  // queue goes straight on.
  static void SetScreens(IProgressionScreens* screens) { screens_ = screens; }
  static IProgressionScreens* Screens() { return screens_; }

  // The home screen has been shown: the start of visit follows kVisitDelay real seconds later.
  void OnHomeShown();
  // Queues the calendar, the member reward and the offer when due, then runs the queue
  // (milestone actions queued earlier come first).
  void StartOfVisit();

  void DoAction(NameAction action, std::function<void()> callback) override;
  // Grants one claim and shows it, `callback` running when the popup closes.
  void GetItem(const ItemClaim& claim, std::function<void()> callback, bool vipTitle = false);

  // The actions carried out in this run, in order.
  const std::vector<NameAction>& ActionsRun() const { return actionsRun_; }

 protected:
  void OnAwake() override;
  void OnDestroy() override;

 private:
  void OpenScreen(NameAction action, std::function<void()> callback);

  static inline IProgressionScreens* screens_ = nullptr;
  std::vector<NameAction> actionsRun_;
};

}  // namespace rb
