// Carrying out the home screen's actions one after another.
#include "progression/ActionManager.h"

#include "platform/Services.h"
#include "platform/tween/Tweens.h"
#include "player/ConstantItemID.h"
#include "player/Inventory.h"
#include "player/PlayerInfo.h"
#include "player/ResourceManager.h"
#include "progression/DailyRewards.h"
#include "progression/RoyalPass.h"

namespace rb {

const char* NameActionName(NameAction action) {
  switch (action) {
    case NameAction::TakeBallLv20:
      return "TakeBallLv20";
    case NameAction::ShowVip:
      return "ShowVip";
    case NameAction::ShowDaily:
      return "ShowDaily";
    case NameAction::ShowDailyMission:
      return "ShowDailyMission";
    case NameAction::ShowRoyalPass:
      return "ShowRoyalPass";
    case NameAction::TakeBallLv50:
      return "TakeBallLv50";
    case NameAction::TakeBallLv90:
      return "TakeBallLv90";
    case NameAction::ShowVipReward:
      return "ShowVipReward";
    case NameAction::ShowSpecialOffer:
      return "ShowSpecialOffer";
  }
  // Reached only by a value that has no case above.
  return "Unknown";
}

void ActionManager::OnAwake() {
  DataTurnPlayGame::SetActionRunner(this);
}

void ActionManager::OnDestroy() {
  // Clears the runner only while it is still this one, so that a manager registered in the
  // meantime stays in place.
  if (DataTurnPlayGame::ActionRunner() == this) DataTurnPlayGame::SetActionRunner(nullptr);
}

void ActionManager::OnHomeShown() {
  // The home screen may be gone before the delay ends, so the call holds a handle and does nothing
  // once the manager is destroyed.
  Tweens::DelayedCall(kVisitDelay, [handle = Handle<ActionManager>(this)] {
    if (ActionManager* self = handle.get()) self->StartOfVisit();
  });
}

// Queues what this visit has to offer, in the order daily reward, VIP reward, special offer, and
// only then starts the queue. The daily reward and the special offer are each held back by a flag
// in the run data; the VIP reward depends on its own save alone.
void ActionManager::StartOfVisit() {
  ResourceManager* resources = ResourceManager::Instance();
  if (!resources) return;
  PlayerInfo& info = resources->PlayerInfo();
  DataTurnPlayGame& run = resources->DataTurnPlayGame();
  const int64_t now = Services::GetClock().NowTicks();
  if (!run.ShowDailyRewar && DailyRewards::IsOffered(info))
    run.QueneAction.push(NameAction::ShowDaily);
  if (info.vipSave.CanGetReward(now)) run.QueneAction.push(NameAction::ShowVipReward);
  if (!run.ShowSpecialOffer && SpecialOffer::IsOffered(info, now))
    run.QueneAction.push(NameAction::ShowSpecialOffer);
  run.DoAction();
}

// The callback tells the caller that the action is over. A branch that shows something hands it to
// the screen, and one with nothing to show calls it at once; losing it would leave the queue
// standing.
void ActionManager::DoAction(NameAction action, std::function<void()> callback) {
  ResourceManager* resources = ResourceManager::Instance();
  if (!resources) return;
  // Recorded before the switch, so actions that end in the default branch are in the list too.
  actionsRun_.push_back(action);
  switch (action) {
    case NameAction::TakeBallLv20:
      return GetItem({BallItemID::GiftLevel20, 1}, std::move(callback));
    case NameAction::TakeBallLv50:
      return GetItem({BallItemID::GiftLevel50, 1}, std::move(callback));
    case NameAction::TakeBallLv90:
      return GetItem({BallItemID::GiftLevel90, 1}, std::move(callback));
    case NameAction::ShowVipReward: {
      // The clock is read again because time may have passed since the reward was queued.
      const int64_t now = Services::GetClock().NowTicks();
      auto granted = MemberReward::Grant(resources->PlayerInfo(), resources->Inventory(), now);
      // Already received today (a second queued reward): nothing to show, the queue goes on.
      if (!granted) return callback ? callback() : void();
      if (screens_)
        screens_->ShowReward(*granted, true, std::move(callback));
      else if (callback)
        callback();
      return;
    }
    case NameAction::ShowRoyalPass:
      // The pass is set up before its screen opens, so that the screen finds it ready.
      resources->PlayerInfo().royalPassSave.SetupFirstTime();
      return OpenScreen(action, std::move(callback));
    case NameAction::ShowDaily:
    case NameAction::ShowDailyMission:
    case NameAction::ShowSpecialOffer:
      return OpenScreen(action, std::move(callback));
    default:
      return;  // the queue waits for the next home visit
  }
}

void ActionManager::OpenScreen(NameAction action, std::function<void()> callback) {
  if (screens_)
    screens_->OpenScreen(action, std::move(callback));
  else if (callback)
    callback();  // nothing to open: nothing to wait for
}

void ActionManager::GetItem(const ItemClaim& claim, std::function<void()> callback, bool vipTitle) {
  // The item goes into the inventory before the reward is shown, so the player has it whether or
  // not there is a screen to show it or the screen is ever closed.
  if (ResourceManager* resources = ResourceManager::Instance())
    resources->Inventory().Add(claim.id, claim.amount);
  if (screens_)
    screens_->ShowReward({claim}, vipTitle, std::move(callback));
  else if (callback)
    callback();
}

}  // namespace rb
