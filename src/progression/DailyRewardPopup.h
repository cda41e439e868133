// The seven-day gift calendar: each day's gift and status, the time left until tomorrow, and
// the plain and the doubled (after a video) claim of today's gift.
#pragma once

#include <array>

#include "platform/ui/Text.h"
#include "player/ClaimItemView.h"
#include "progression/ShopData.h"
#include "ui/ButtonBase.h"
#include "ui/ObjectsDisplay.h"
#include "ui/TweenFrame.h"

namespace rb {

// One day of the calendar.
class ViewDailyReward : public Component, public IBindsNodes {
  REBOUND_COMPONENT(ViewDailyReward)

 public:
  Handle<Text> titleText;
  std::array<Handle<ClaimItemView>, 3> claimItems;
  Handle<ObjectsDisplay> background;  // by status: received, can be received, later

  const PackItem* pack = nullptr;
  int index = 0;  // the day's position, 0..6
  int status = 2;

  void Init(const PackItem* pack, int index);
  void Show();
  void DisPlay();

  void BindFields(NodeBinder& b) override;
};

class DailyRewardPopup : public TweenFrame {
  REBOUND_COMPONENT(DailyRewardPopup)

 public:
  static constexpr const char* kReceived = "You have received the gift";

  Handle<ButtonBase> btnClose;  // closes the popup by its own action
  std::array<Handle<ViewDailyReward>, 7> lstViewDaily;
  Handle<Text> countdownText;
  Handle<ButtonBase> btnClaimx2;
  Handle<ButtonBase> btnClaim;
  Handle<ViewDailyReward> curViewDaily;

  void Gender();
  void GetRewardX1();
  void GetRewardX2();
  void Close();

  void BindFields(NodeBinder& b) override;
  void OnInitialize(HUDBase* owner) override;
  void OnShow(Callback onCompleted, bool instant) override;

 protected:
  void Update() override;

 private:
  void GetReward(int multiplier);
  // Today's gift was already received: the notice says so.
  bool ReceivedToday();
};

}  // namespace rb
