// The mode tab: one entry per extra mode of the mode data (classic, sort) with its best score.
// Classic starts in this scene; sort loads its own scene.
#pragma once

#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/ModeData.h"
#include "player/PlayerInfo.h"
#include "ui/ButtonBase.h"
#include "ui/NodeBinder.h"
#include "ui/TweenFrame.h"

namespace rb {

class ViewMode : public Component, public IBindsNodes {
  REBOUND_COMPONENT(ViewMode)

 public:
  Handle<ButtonBase> button;
  Handle<Image> imageIcon;
  Handle<Text> txtName;
  Handle<Text> txtHighScore;
  Handle<Text> txtDescription;  // optional: a line on what the mode is
  ModeGame modeGame;
  ModeSave modeSave;

  void Init(const ModeGame& mode);
  void Show();
  void SelectMode();

  void BindFields(NodeBinder& b) override;
};

class ModeFrame : public TweenFrame {
  REBOUND_COMPONENT(ModeFrame)

 public:
  Handle<ViewMode> viewModePref;  // the entry template
  Handle<GameObject> transContent;
  std::vector<Handle<ViewMode>> lstViewModes;

  // One entry per mode of the mode data, reusing the entries made before.
  void GenderContent();
  void ShowTutorial();

  void BindFields(NodeBinder& b) override;
  void OnInitialize(HUDBase* owner) override;
  void OnShow(Callback onCompleted, bool instant) override;
  Frame* OnBack() override;
};

}  // namespace rb
