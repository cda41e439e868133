// The daily missions screen: the three slots of the day and the time left until new ones.
#pragma once

#include <array>

#include "core/EventKey.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/ClaimItemView.h"
#include "ui/BarNav.h"
#include "ui/ButtonBase.h"
#include "ui/ButtonStatus.h"
#include "ui/ObjectsDisplay.h"
#include "ui/TweenFrame.h"

namespace rb {

class DailyMissionPopup;

// One mission slot: open (target, progress, GO or CLAIM) or claimed (a new mission for a video).
class ViewDailyMission : public Component, public IBindsNodes {
  REBOUND_COMPONENT(ViewDailyMission)

 public:
  static constexpr const char* kClaim = "CLAIM";
  static constexpr const char* kGo = "GO";

  Handle<ObjectsDisplay> typeDisplay;  // 0 open, 1 claimed
  Handle<ObjectsDisplay> background;   // by tier
  Handle<ClaimItemView> reward;
  Handle<Text> contentText;
  Handle<Image> progressBar;
  Handle<Text> progressText;
  Handle<ButtonStatus> btnHandler;  // background 0 normal (claim), 1 alternate (go)
  Handle<ButtonBase> btnNewMission;

  int index = 0;  // the slot shown

  void Init(DailyMissionPopup* popup);
  void Show(int slot);
  void Show();
  void ClaimMission();
  // The popup closes and the home screen shows the tab where the mission is played.
  void GoToMission();
  void GetNewMission();
  // That tab: home for the minutes online, the modes for a mode played, the levels otherwise.
  static UIHomeType TabOf(TypeMission kind);

  void BindFields(NodeBinder& b) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnQuestUpdateView(EventKey::QuestUpdateView quest);
  Handle<DailyMissionPopup> popup_;
};

class DailyMissionPopup : public TweenFrame {
  REBOUND_COMPONENT(DailyMissionPopup)

 public:
  Handle<ButtonBase> btnClose;  // closes the popup by its own action
  Handle<Text> countdownText;
  std::array<Handle<ViewDailyMission>, 3> viewDailyMissions;

  void Close();

  void BindFields(NodeBinder& b) override;
  void OnInitialize(HUDBase* owner) override;
  void OnShow(Callback onCompleted, bool instant) override;

 protected:
  void Update() override;
};

}  // namespace rb
