// The start-up scene's logo: it grows and fades in, then a colour transition takes the player to
// the next scene, which loads behind the loader's cover.
#pragma once

#include "platform/Component.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/NodeBinder.h"

namespace rb {

class LogoScene : public Component, public IBindsNodes {
  REBOUND_COMPONENT(LogoScene)

 public:
  static constexpr float kStartAlpha = 10.f / 255;
  static constexpr float kEndScale = 1.2f;
  static constexpr float kExitDelay = 0.2f;  // real seconds the mask stays after the switch

  float duration = 2;  // seconds of the logo's entrance
  int nextSceneIndex = 1;
  Handle<Text> title;  // fades in with the logo, when set

  void BindFields(NodeBinder& b) override { b.Optional("title", title); }

 protected:
  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  void MoveOn();
  Routine LoadAfter(float seconds);
  bool reported_ = false;
};

}  // namespace rb
