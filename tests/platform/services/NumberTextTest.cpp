// Shortest float texts and strict float parsing without floating-point <charconv>.
#include "platform/NumberText.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>

namespace rb {
namespace {

// The text has the fewest digits that still read back as the same value at the argument's own
// width, then takes the shorter of fixed and scientific form. 0.0001 takes six characters and
// 1e-04 five. 22241599488 ties with 2.22416e+10 at eleven, so fixed wins and its digits are
// written out exactly.
TEST(NumberTextTest, ShortestTexts) {
  struct Case {
    std::string got, want;
  };
  const Case cases[] = {
      {ShortestText(0.1f), "0.1"},
      {ShortestText(0.1), "0.1"},
      {ShortestText(0.f), "0"},
      {ShortestText(-0.f), "-0"},
      {ShortestText(-2.5f), "-2.5"},
      {ShortestText(1e20f), "1e+20"},
      {ShortestText(100000.f), "1e+05"},  // five characters beat six
      {ShortestText(123456.f), "123456"},
      {ShortestText(1000.f), "1000"},  // a tie goes to fixed
      {ShortestText(0.001f), "0.001"},
      {ShortestText(0.0001f), "1e-04"},
      {ShortestText(1.5e-7f), "1.5e-07"},
      {ShortestText(16777216.f), "16777216"},
      {ShortestText(22241599488.f), "22241599488"},  // a long whole number is written exactly
      {ShortestText(FLT_MAX), "3.4028235e+38"},
      {ShortestText(std::numeric_limits<float>::denorm_min()), "1e-45"},
      {ShortestText(std::numeric_limits<double>::denorm_min()), "5e-324"},
      {ShortestText(DBL_MAX), "1.7976931348623157e+308"},
      {ShortestText(1.0 / 3.0), "0.3333333333333333"},
      {ShortestText(std::numeric_limits<float>::infinity()), "inf"},
      {ShortestText(-std::numeric_limits<double>::infinity()), "-inf"},
      {ShortestText(std::nanf("")), "nan"},
  };
  // Comparing texts rather than numbers tells -0 from 0 and lets nan be checked at all.
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

template <class To, class From>
To BitsAs(From bits) {
  // memcpy is the defined way to reinterpret bits; a pointer cast would break the aliasing rules.
  // It copies as many bytes as To has, so From must be at least that large; the callers pass equal
  // sizes.
  To out;
  std::memcpy(&out, &bits, sizeof out);
  return out;
}

// Random bit patterns of both widths, and every power of two: their rounding range is lopsided,
// the case where the nearest decimal of a length can miss it.
template <class Check>
void ForSampleValues(Check check) {
  // The seed is fixed and the engine standardised, so a failing value turns up again on the next
  // run.
  std::mt19937_64 rng(12345);
  for (int i = 0; i < 20000; ++i) {
    // The cast keeps the low 32 of the 64 random bits, a full float pattern that may also be a NaN
    // or an infinity.
    check(BitsAs<float>(static_cast<uint32_t>(rng())));
    check(BitsAs<double>(rng()));
  }
  // 2^-149 is the smallest subnormal float and 2^127 its largest power of two; -1074 and 1023 are
  // the same ends for double.
  for (int e = -149; e <= 127; ++e) check(std::ldexp(1.f, e));
  for (int e = -1074; e <= 1023; ++e) check(std::ldexp(1.0, e));
}

TEST(NumberTextTest, EveryTextReadsBackAsItsValue) {
  ForSampleValues([](auto v) {
    // A NaN is unequal even to itself, and the parsers refuse "inf", so neither could pass a
    // read-back.
    if (!std::isfinite(v)) return;
    const std::string text = ShortestText(v);
    decltype(v) back{};
    // Picks the parser of the value's own width, because a float's short text need not be the
    // nearest text for a double.
    if constexpr (sizeof(v) == sizeof(float))
      ASSERT_TRUE(ParseFloat(text, back)) << text;
    else
      ASSERT_TRUE(ParseDouble(text, back)) << text;
    // Exact equality is meant: a text one rounding step off is a failure. ASSERT leaves only this
    // call of the lambda, so later samples are still tried.
    ASSERT_EQ(back, v) << text;
  });
}

TEST(NumberTextTest, TextsMatchTheStandardLibrarysShortestForm) {
#if defined(__cpp_lib_to_chars)
  ForSampleValues([](auto v) {
    if (!std::isfinite(v)) return;
    // Ample room: the longest shortest form of a double, such as -1.7976931348623157e+308, has 24
    // characters.
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    // to_chars writes no terminating zero, so the end comes from r.ptr.
    ASSERT_EQ(ShortestText(v), std::string(buf, r.ptr));
  });
#else
  GTEST_SKIP() << "this standard library has no floating-point to_chars to compare with";
#endif
}

// The whole text has to be a number: spaces at either end, a leading plus, hex and a decimal comma
// are refused. So is 1e999, which fits no float, rather than turning into infinity.
TEST(NumberTextTest, ParsesWholeDecimalTextsOnly) {
  struct Case {
    const char* text;
    bool ok;
    float value;
  };
  const Case cases[] = {
      {"1.5", true, 1.5f}, {"-0.25", true, -0.25f}, {".5", true, 0.5f},  {"2e3", true, 2000.f},
      {"7", true, 7.f},    {"", false, 0},          {"-", false, 0},     {"+1", false, 0},
      {" 1", false, 0},    {"1 ", false, 0},        {"1.5x", false, 0},  {"0x10", false, 0},
      {"inf", false, 0},   {"nan", false, 0},       {"1e999", false, 0}, {"1,5", false, 0},
  };
  for (const Case& c : cases) {
    // A mark that no case uses as its value, so a write on refusal would show.
    float v = 42.f;
    EXPECT_EQ(ParseFloat(c.text, v), c.ok) << c.text;
    EXPECT_EQ(v, c.ok ? c.value : 42.f) << c.text;  // untouched when refused
  }
  double d = 0;
  EXPECT_TRUE(ParseDouble("0.1", d));
  EXPECT_EQ(d, 0.1);
}

}  // namespace
}  // namespace rb
