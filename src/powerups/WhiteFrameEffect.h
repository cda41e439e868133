// A white frame that shows over something and then fades out while it grows. A scene may hold
// it; no game flow starts it.
#pragma once

#include <functional>

#include "platform/Component.h"
#include "platform/tween/TweenHandle.h"

namespace rb {

class SpriteRenderer;

class WhiteFrameEffect : public Component {
  REBOUND_COMPONENT(WhiteFrameEffect)

 public:
  static constexpr float kGrownScale = 1.2f;

  Handle<SpriteRenderer> frame;

  // Back to scale 1 and shown; `onCompleted` runs at once.
  void Show(std::function<void()> onCompleted = {});
  // Full white, then after `delayTime` of real time a fade to 0 and a growth to 1.2 over
  // `duration`, then `onCompleted`.
  void PlayEffect(float delayTime, float duration, std::function<void()> onCompleted = {});

 protected:
  void OnDisable() override;

 private:
  TweenHandle fade_;
  TweenHandle grow_;
};

}  // namespace rb
