// The royal pass summary on the home screen: the level to claim (or the next one to reach),
// its bricks and a button that opens the track.
#pragma once

#include "core/EventKey.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/ButtonBase.h"
#include "ui/ObjectsDisplay.h"

namespace rb {

class HomeRoyalPass : public Component, public IBindsNodes {
  REBOUND_COMPONENT(HomeRoyalPass)

 public:
  Handle<ButtonBase> button;
  Handle<ObjectsDisplay> background;  // 1: a reached level waits to be claimed, 0: on the way
  Handle<Text> questText;
  Handle<Image> progressBar;
  Handle<Text> progressText;
  Handle<Text> levelText;

  void Show();
  void OpenRoyalPass();

  void BindFields(NodeBinder& b) override;

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnQuestUpdateView(EventKey::QuestUpdateView quest);
};

}  // namespace rb
