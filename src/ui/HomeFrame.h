// The home tab: the play button with the newest unlocked level, the progression's widgets (the
// royal pass, the daily gifts and missions: built into `features` by the feature layer through
// UiLinks::homeFeatures, which also shows each by its rule), the ball in use, and the
// start-of-visit actions each time the tab shows.
#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/ButtonBase.h"
#include "ui/ButtonStatus.h"
#include "ui/TweenFrame.h"

namespace rb {

class HomeFrame : public TweenFrame {
  REBOUND_COMPONENT(HomeFrame)

 public:
  Handle<ButtonStatus> btnPlay;
  Handle<Text> cLevelText;
  Handle<GameObject> blackFrame;
  Handle<GameObject> features;  // where the progression's widgets go
  Handle<Image> ballIcon;       // the ball in use
  Handle<Text> txtBall;         // its name

  void PlayGame();
  void UpdateUI();
  void ActionFrame();

  void BindFields(NodeBinder& b) override;
  void OnInitialize(HUDBase* owner) override;
  void OnShow(Callback onCompleted, bool instant) override;
  Frame* OnBack() override { return this; }

 private:
  // The widgets are built once, into the working copy (the template is never shown).
  bool featuresBuilt_ = false;
};

}  // namespace rb
