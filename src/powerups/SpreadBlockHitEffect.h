// The "spread" of a hit: a copy of the brick's picture that grows and fades where the brick
// was hit, then goes back to its pool. A volley makes hundreds of them a second, so they are
// not tweens: every running spread is played in one pass a frame from the time it has run.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/tween/Ease.h"

namespace rb {

class SpriteRenderer;

class SpreadBlockHitEffect : public Component {
  REBOUND_COMPONENT(SpreadBlockHitEffect)

 public:
  Handle<SpriteRenderer> sprite;
  float fadeDuration = 0.25f;  // seconds of game time
  float fadeStartValue = 0.55f;
  float fadeEndValue = 0;
  Ease fadeEase = Ease::OutQuad;
  float scaleDuration = 0.25f;
  float scaleStartValue = 1;
  float scaleEndValue = 1.3f;
  Ease scaleEase = Ease::OutQuad;
  bool isAutoDisable = true;  // back to the pool when the scale animation ends

  // Takes `picture` (when not empty), then plays the fade and the growth from their starts.
  void StartSpread(const std::string& picture);
  // Alpha, scale and rotation back to their start values.
  void Reload();
  bool IsPlaying() const { return playIndex_ >= 0; }

 protected:
  void OnDisable() override;
  void OnDestroy() override;

 private:
  friend class SpreadPass;
  void Stop();
  int playIndex_ = -1;  // its entry in the pass while it plays
};

}  // namespace rb
