// Text with numbered holes: Format("Next in {0:00} : {1:00}", h, m). Holes are {index},
// {index,width} (negative width aligns left) and {index:pattern} with pattern "00", "0.00", "D3" or
// "F2"; "{{" and "}}" write braces. A hole that names no argument is written as it stands.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

namespace rb {

// One argument of Format, viewed without copying; lives only for the call.
class FormatArg {
 public:
  enum class Kind { Signed, Unsigned, Float, Double, Bool, Char, Text };

  FormatArg(bool v) : kind_(Kind::Bool), b_(v) {}                     // NOLINT: implicit by design
  FormatArg(char v) : kind_(Kind::Char), c_(v) {}                     // NOLINT
  FormatArg(float v) : kind_(Kind::Float), d_(v) {}                   // NOLINT
  FormatArg(double v) : kind_(Kind::Double), d_(v) {}                 // NOLINT
  FormatArg(std::string_view v) : kind_(Kind::Text), text_(v) {}      // NOLINT
  FormatArg(const std::string& v) : kind_(Kind::Text), text_(v) {}    // NOLINT
  FormatArg(const char* v) : kind_(Kind::Text), text_(v ? v : "") {}  // NOLINT
  template <class T>
  requires(std::is_integral_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char>)
      FormatArg(T v) {  // NOLINT
    if constexpr (std::is_signed_v<T>) {
      kind_ = Kind::Signed;
      i_ = v;
    } else {
      kind_ = Kind::Unsigned;
      u_ = v;
    }
  }
  // Enumerations are written as their number.
  template <class T>
  requires std::is_enum_v<T> FormatArg(T v)
      : FormatArg(static_cast<std::underlying_type_t<T>>(v)) {}  // NOLINT

  // The argument with an optional pattern ("00", "0.0", "D2", "F1"); an unknown pattern is ignored.
  void AppendTo(std::string& out, std::string_view pattern) const;

 private:
  Kind kind_;
  union {
    int64_t i_;
    uint64_t u_;
    double d_;
    bool b_;
    char c_;
  };
  std::string_view text_;
};

std::string FormatArgs(std::string_view format, const FormatArg* args, size_t count);

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return FormatArgs(format, list.data(), list.size());
}

// The text of one value as Format writes it ("1.5", "true", "42").
template <class T>
std::string ToText(const T& value) {
  std::string out;
  FormatArg(value).AppendTo(out, {});
  return out;
}

// `text` with its control bytes written as escapes (\n, \t, \x1b), so that a message
// quoting outside input (a path, an argument) stays one line and cannot steer the terminal.
std::string Printable(std::string_view text);

}  // namespace rb
