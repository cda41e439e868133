// The easing formulas, in double precision, clamped so both ends are exact.
#include "platform/tween/Ease.h"

#include <cmath>

namespace rb {
namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kBack = 1.70158;  // overshoot of the back curves (about 10 %)
// Halving the curve for an in-out half would halve its overshoot; the larger factor brings it back
// to about 10 %.
constexpr double kBackInOut = kBack * 1.525;
// With the 10 * t in the formulas, one full swing takes 0.3 of the tween.
constexpr double kElasticPeriod = 2 * kPi / 3;
constexpr double kElasticInOutPeriod = 2 * kPi / 4.5;

// Four parabolas of equal steepness, each moved to its own low point: 0, 0.75, 0.9375 and
// 0.984375. They meet at height 1, since n equals d squared: at t = 1 / d the first gives n / d² =
// 1.
double OutBounce(double t) {
  constexpr double n = 7.5625, d = 2.75;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5 / d;
    return n * t * t + 0.75;
  }
  if (t < 2.5 / d) {
    t -= 2.25 / d;
    return n * t * t + 0.9375;
  }
  t -= 2.625 / d;
  return n * t * t + 0.984375;
}

// The first half is the plain power curve at half size, the second its mirror image, and they meet
// at 0.5. With power 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
double InOut(double t, double power) {
  return t < 0.5 ? std::pow(2 * t, power) / 2 : 1 - std::pow(2 - 2 * t, power) / 2;
}

// Relies on Evaluate to catch both ends: InExpo at t = 0 would give 2^-10, about 0.001, instead of
// 0. Inside the range the square roots of the Circ curves never get a negative argument.
double Curve(Ease ease, double t) {
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine:
      return std::sin(t * kPi / 2);
    case Ease::InOutSine:
      return (1 - std::cos(kPi * t)) / 2;
    case Ease::InQuad:
      return t * t;
    // Evaluate holds the same formula inline, so the two must change together.
    case Ease::OutQuad:
      return 1 - (1 - t) * (1 - t);
    case Ease::InOutQuad:
      return InOut(t, 2);
    case Ease::InCubic:
      return t * t * t;
    case Ease::OutCubic:
      return 1 - std::pow(1 - t, 3);
    case Ease::InOutCubic:
      return InOut(t, 3);
    case Ease::InQuart:
      return std::pow(t, 4);
    case Ease::OutQuart:
      return 1 - std::pow(1 - t, 4);
    case Ease::InOutQuart:
      return InOut(t, 4);
    case Ease::InQuint:
      return std::pow(t, 5);
    case Ease::OutQuint:
      return 1 - std::pow(1 - t, 5);
    case Ease::InOutQuint:
      return InOut(t, 5);
    case Ease::InExpo:
      return std::pow(2, 10 * t - 10);
    case Ease::OutExpo:
      return 1 - std::pow(2, -10 * t);
    case Ease::InOutExpo:
      return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, 10 - 20 * t)) / 2;
    case Ease::InCirc:
      return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc:
      return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5 ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                     : (std::sqrt(1 - (2 - 2 * t) * (2 - 2 * t)) + 1) / 2;
    case Ease::InBack:
      // Below zero until t is about 0.63; t = 0.5 gives about -0.088.
      return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      // InBack turned round, 1 - InBack(1 - t), so it passes 1 before settling.
      double u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
      double c = kBackInOut;
      return t < 0.5 ? (2 * t) * (2 * t) * ((c + 1) * 2 * t - c) / 2
                     : ((2 * t - 2) * (2 * t - 2) * ((c + 1) * (2 * t - 2) + c) + 2) / 2;
    }
    case Ease::InElastic:
      // The phase offset makes the sine -1 at t = 1, so the curve arrives at 1 just as the growing
      // factor reaches 1.
      return -std::pow(2, 10 * t - 10) * std::sin((10 * t - 10.75) * kElasticPeriod);
    case Ease::OutElastic:
      return std::pow(2, -10 * t) * std::sin((10 * t - 0.75) * kElasticPeriod) + 1;
    case Ease::InOutElastic: {
      // At t = 0.5 the sine is -1 and both branches give 0.5, so the halves join without a jump.
      double s = std::sin((20 * t - 11.125) * kElasticInOutPeriod);
      return t < 0.5 ? -std::pow(2, 20 * t - 10) * s / 2 : std::pow(2, 10 - 20 * t) * s / 2 + 1;
    }
    case Ease::InBounce:
      return 1 - OutBounce(1 - t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return t < 0.5 ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  return t;
}

}  // namespace

float Easing::Curved(Ease ease, float t) {
  return static_cast<float>(Curve(ease, t));
}

const char* Easing::Name(Ease ease) {
  // Indexed by the enum's value, so the names must stand in the order of Ease; a new curve needs
  // its name at the same position.
  static const char* const kNames[] = {
      "Linear",     "InSine",    "OutSine",    "InOutSine",    "InQuad",   "OutQuad",
      "InOutQuad",  "InCubic",   "OutCubic",   "InOutCubic",   "InQuart",  "OutQuart",
      "InOutQuart", "InQuint",   "OutQuint",   "InOutQuint",   "InExpo",   "OutExpo",
      "InOutExpo",  "InCirc",    "OutCirc",    "InOutCirc",    "InBack",   "OutBack",
      "InOutBack",  "InElastic", "OutElastic", "InOutElastic", "InBounce", "OutBounce",
      "InOutBounce"};
  auto i = static_cast<unsigned>(ease);
  // As unsigned, a negative value becomes huge, so one comparison covers both ends.
  return i < sizeof(kNames) / sizeof(kNames[0]) ? kNames[i] : "?";
}

}  // namespace rb
