// Numbers to and from text without floating-point <charconv>, which not every standard library
// we build with has: the shortest text that reads back as the same value, in the form
// std::to_chars gives (fixed or scientific, whichever is shorter; fixed on a tie), and a strict
// parse of a whole decimal text.
#pragma once

#include <string>
#include <string_view>

namespace rb {

// "0.1" for 0.1f, "1e+20" for 1e20, "-0" for -0.0; "inf", "-inf" or "nan" for the others.
std::string ShortestText(float value);
std::string ShortestText(double value);

// True when the whole of `text` is one decimal number ("-1.5", ".5", "2e3"; no sign '+', no
// spaces, no hex) that fits the type; `value` is left alone otherwise.
bool ParseFloat(std::string_view text, float& value);
bool ParseDouble(std::string_view text, double& value);

}  // namespace rb
