// Easing curves: exact ends, known midpoints, and the symmetries between In, Out and InOut.
#include <gtest/gtest.h>

#include "platform/tween/Ease.h"

namespace rb {
namespace {

// Checks each easing curve as a plain function of time, with no tween or world involved. The first
// test compares a table of known values at the start, middle and end, and at times outside the
// range. The second checks how the In, Out and InOut forms of a family relate, which covers the
// times between those fixed points.
TEST(EaseTest, EveryCurveStartsAtZeroEndsAtOneAndPassesItsMidpoint) {
  struct Case {
    Ease ease;
    float half;
  };
  const Case cases[] = {
      {Ease::Linear, 0.5f},       {Ease::InSine, 0.2928932f},    {Ease::OutSine, 0.7071068f},
      {Ease::InOutSine, 0.5f},    {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
      {Ease::InOutQuad, 0.5f},    {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
      {Ease::InOutCubic, 0.5f},   {Ease::InQuart, 0.0625f},      {Ease::OutQuart, 0.9375f},
      {Ease::InOutQuart, 0.5f},   {Ease::InQuint, 0.03125f},     {Ease::OutQuint, 0.96875f},
      {Ease::InOutQuint, 0.5f},   {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},
      {Ease::InOutExpo, 0.5f},    {Ease::InCirc, 0.1339746f},    {Ease::OutCirc, 0.8660254f},
      {Ease::InOutCirc, 0.5f},    {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},
      {Ease::InOutBack, 0.5f},    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
      {Ease::InOutElastic, 0.5f}, {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},
      {Ease::InOutBounce, 0.5f},
  };
  // Ties the table to the enum: this works while the enumerators count up from zero and
  // InOutBounce comes last.
  ASSERT_EQ(std::size(cases), static_cast<size_t>(Ease::InOutBounce) + 1) << "a curve is missing";
  for (const Case& c : cases) {
    SCOPED_TRACE(Easing::Name(c.ease));
    EXPECT_EQ(Easing::Evaluate(c.ease, 0.f), 0.f);
    EXPECT_EQ(Easing::Evaluate(c.ease, 1.f), 1.f);
    // Only the input is clamped, not the result: InBack dips to about -0.088 here and OutBack
    // rises to about 1.088.
    EXPECT_NEAR(Easing::Evaluate(c.ease, 0.5f), c.half, 1e-5f);
    // Outside 0..1 (a sequence's overshooting playhead, rounding) the ends hold.
    EXPECT_EQ(Easing::Evaluate(c.ease, -0.25f), 0.f);
    EXPECT_EQ(Easing::Evaluate(c.ease, 1.5f), 1.f);
  }
}

TEST(EaseTest, OutMirrorsInAndInOutIsInAtDoubleSpeed) {
  struct Family {
    Ease in, out, inOut;
    bool inOutFromIn;  // back and elastic use a wider curve for their InOut
  };
  const Family families[] = {
      {Ease::InSine, Ease::OutSine, Ease::InOutSine, true},
      {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, true},
      {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, true},
      {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, true},
      {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, true},
      {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, true},
      {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc, true},
      {Ease::InBack, Ease::OutBack, Ease::InOutBack, false},
      {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, false},
      {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, true},
  };
  for (const Family& f : families) {
    SCOPED_TRACE(Easing::Name(f.in));
    for (float t : {0.1f, 0.3f, 0.45f, 0.7f, 0.9f}) {
      // For the quadratic pair at t = 0.3, In(0.7) is 0.49, so Out(0.3) must be 0.51.
      EXPECT_NEAR(Easing::Evaluate(f.out, t), 1 - Easing::Evaluate(f.in, 1 - t), 1e-5f) << t;
      // InOut is point-symmetric about the middle.
      EXPECT_NEAR(Easing::Evaluate(f.inOut, t), 1 - Easing::Evaluate(f.inOut, 1 - t), 1e-5f) << t;
      // Only the first half needs this check, as the symmetry above settles the second.
      // InOutQuad(0.3) is InQuad(0.6) / 2 = 0.18.
      if (f.inOutFromIn && t < 0.5f) {
        EXPECT_NEAR(Easing::Evaluate(f.inOut, t), Easing::Evaluate(f.in, 2 * t) / 2, 1e-5f) << t;
      }
    }
  }
}

}  // namespace
}  // namespace rb
