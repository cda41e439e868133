// Numbered-hole formatting of log lines and on-screen texts.
#include "core/Format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace rb {
namespace {

TEST(FormatTest, HolesAndPatterns) {
  struct Case {
    std::string got, want;
  };
  // Every text is formatted while this array is built; the loop below only compares. The sign does
  // not count towards the zero padding, so -5 becomes -05. The float 1.005f lies just below 1.005
  // and gives 1.00, while 6.7 rounds up to 07. The smallest int64_t is written as a subtraction
  // because its magnitude does not fit a signed 64-bit literal.
  const Case cases[] = {
      {Format("Next in {0:00} : {1:00} : {2:00}", 3, 7, 59), "Next in 03 : 07 : 59"},
      {Format("{0:00}", 123), "123"},
      {Format("{0:00}", -5), "-05"},
      {Format("{0:0.00}", 1.005f), "1.00"},
      {Format("{0:00}", 6.7f), "07"},
      {Format("{0:D3}", 7), "007"},
      {Format("{0:F1}", 2.0f), "2.0"},
      {Format("{0:F}", 2), "2.00"},
      {Format("{1} {0} {1}", "a", "b"), "b a b"},
      {Format("{0} {1} {2} {3}", 0.1f, true, 'x', std::string("s")), "0.1 true x s"},
      {Format("{0}", uint64_t{18446744073709551615u}), "18446744073709551615"},
      {Format("{0}", int64_t{-9223372036854775807 - 1}), "-9223372036854775808"},
      {Format("[{0,4}] [{0,-4}]", 7), "[   7] [7   ]"},
      {Format("{{0}} {0}", 1), "{0} 1"},
      {Format("{0:XYZ}", 5), "5"},  // unknown pattern: plain
      // Holes that name no argument are kept as written instead of failing.
      {Format("{1} {x} {-1} {0", 9), "{1} {x} {-1} {0"},
      {Format("no holes"), "no holes"},
      {ToText(1.0e20f), "1e+20"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(FormatTest, EnumsAreWrittenAsTheirNumber) {
  // A scoped enum has no implicit conversion to a number, so Format has to convert it itself.
  enum class Kind { A = 4 };
  EXPECT_EQ(Format("{0}", Kind::A), "4");
}

TEST(PrintableTest, ControlBytesBecomeEscapesAndTheRestStays) {
  EXPECT_EQ(Printable("plain /path/\u00fc.db"), "plain /path/\u00fc.db");
  // The explicit length 13 covers the bytes up to \x7f, and the zero byte is appended separately.
  // Newline, tab and return get their short escapes, the other control bytes two hex digits.
  EXPECT_EQ(Printable(std::string("a\nb\tc\rd\x1b[31m\x7f", 13) + '\0'),
            "a\\nb\\tc\\rd\\x1b[31m\\x7f\\x00");
}

}  // namespace
}  // namespace rb
