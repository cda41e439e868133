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
  // Inline for the two curves nearly every tween uses; the same sums as the rest, in double.
  static float Evaluate(Ease ease, float t) {
    if (!(t > 0)) return 0;  // also NaN
    if (t >= 1) return 1;
    if (ease == Ease::Linear) return t;
    if (ease == Ease::OutQuad) {
      const double u = t;
      return static_cast<float>(1 - (1 - u) * (1 - u));
    }
    return Curved(ease, t);
  }
  static const char* Name(Ease ease);

 private:
  // Any curve, for `t` strictly between 0 and 1.
  static float Curved(Ease ease, float t);
};

}  // namespace rb
