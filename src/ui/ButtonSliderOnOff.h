// A button drawn as an on/off switch: a slider whose value slides to 1 (on) or 0 (off), and an
// icon that shows the on look (index 0) or the off look (index 1) once the slide ends.
#pragma once

#include "platform/tween/TweenHandle.h"
#include "platform/ui/Slider.h"
#include "ui/ButtonBase.h"
#include "ui/ObjectsDisplay.h"

namespace rb {

class ButtonSliderOnOff : public ButtonBase {
  REBOUND_COMPONENT(ButtonSliderOnOff)

 public:
  static constexpr float kSlideTime = 0.1f;  // real seconds: switches work while play is paused

  Handle<Slider> slider;
  Handle<ObjectsDisplay> icon;
  TweenHandle tweenOnOff;
  bool isON = true;

  void Show(bool on) {
    isON = on;
    ChangeOnOff(on);
  }
  void ChangeOnOff(bool on);

  void BindFields(NodeBinder& b) override { b.Bind("slider", slider).Optional("icon", icon); }

 protected:
  void OnDestroy() override { tweenOnOff.Kill(); }
};

}  // namespace rb
