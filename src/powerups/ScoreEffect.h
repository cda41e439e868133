// The floating "+N" of every scored break: a text from the pool at the brick, which sinks back
// and shrinks away within 0.8 s of real time.
#pragma once

#include <string>

#include "core/EventKey.h"
#include "platform/Component.h"
#include "platform/Math.h"

namespace rb {

class ScoreEffect : public Component {
  REBOUND_COMPONENT(ScoreEffect)

 public:
  static constexpr float kDepth = -3;          // the text moves to this depth
  static constexpr float kMoveSeconds = 0.5f;  // real time
  static constexpr float kShrinkSeconds = 0.3f;
  static constexpr int kPreload = 16;

  // The text template: a root (scale 1) whose children hold the Text.
  Handle<GameObject> textTemplate;

  void Preload(int count = kPreload);
  // "+" and `stepScore` at world `position`.
  void Show(int stepScore, Vector3 position);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnScoreChanged(const EventKey::ScoreChangedParam& e);
  bool listening_ = false;
};

}  // namespace rb
