// Easing curves for tweens: each maps the linear progress 0..1 of a tween to the eased progress.
#pragma once

namespace rb {

enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

// The curve of every new tween (sequences play linearly). Change it here and only here.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

class Easing {
 public:
  // Eased progress for `t` in [0, 1]; exactly 0 at or below 0 and exactly 1 at or above 1, so a
  // finished tween lands on its end value. Back and Elastic overshoot in between.
  static float Evaluate(Ease ease, float t);
  static const char* Name(Ease ease);
};

}  // namespace rb
