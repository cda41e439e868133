// Implementation of the numbered-hole text formatter used by log lines and on-screen texts.
#include "core/Format.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/NumberText.h"

namespace rb {
namespace {

// Builds text from a format string in one pass from left to right. FormatArgs copies literal
// characters, splits each hole into index, width and pattern, and hands the pattern to the chosen
// FormatArg, whose AppendTo writes at the end of the same output string. AppendTo picks the
// zero-padding or the fixed-point helper from the pattern and the stored kind. A malformed hole is
// copied through instead of raising an error. Printable stands apart from this path and escapes
// control bytes.
bool ParseInt(std::string_view text, int& value) {
  if (text.empty()) return false;
  auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && ptr == text.data() + text.size();
}

// "00" / "0.00": digits before and after the point; false for any other pattern.
bool ParseZeroPattern(std::string_view pattern, int& intDigits, int& decimals) {
  auto dot = pattern.find('.');
  auto head = pattern.substr(0, dot);
  auto tail = dot == std::string_view::npos ? std::string_view{} : pattern.substr(dot + 1);
  // An empty pattern fails here, so a plain hole falls through to the default text. ".00" fails
  // too, as at least one zero must stand before the point.
  if (head.empty() || head.find_first_not_of('0') != std::string_view::npos) return false;
  if (dot != std::string_view::npos && tail.find_first_not_of('0') != std::string_view::npos)
    return false;
  intDigits = static_cast<int>(head.size());
  decimals = static_cast<int>(tail.size());
  return true;
}

void AppendFixed(std::string& out, double v, int intDigits, int decimals) {
  // Written without padding, whatever width the pattern asks for.
  if (!std::isfinite(v)) {
    out += std::isnan(v) ? "NaN" : (v > 0 ? "Infinity" : "-Infinity");
    return;
  }
  char buf[512];
  // Width covers sign, digits and point so zero padding lands between sign and digits.
  int width = intDigits + (decimals > 0 ? decimals + 1 : 0) + (v < 0 ? 1 : 0);
  // For -1.5 with pattern "00.00" the width is 2 + 3 + 1 = 6, giving "-01.50". snprintf returns
  // the length of the uncut text, so the append is capped at what the buffer holds.
  int n = std::snprintf(buf, sizeof buf, "%0*.*f", width, decimals, v);
  if (n > 0) out.append(buf, static_cast<size_t>(std::min<int>(n, sizeof buf - 1)));
}

template <class Int>
void AppendPadded(std::string& out, Int v, int digits) {
  char buf[32];
  auto [ptr, ec] = std::to_chars(buf, buf + sizeof buf, v);
  std::string_view text(buf, static_cast<size_t>(ptr - buf));
  // The sign comes off first, so the zeros land after it and only digits are counted: -5 with
  // three digits gives "-005".
  if (!text.empty() && text[0] == '-') {
    out += '-';
    text.remove_prefix(1);
  }
  // Compared as int, so a negative count, as "D-3" yields, adds nothing; as unsigned it would
  // become a huge one.
  if (static_cast<int>(text.size()) < digits) out.append(digits - text.size(), '0');
  out += text;
}

}  // namespace

void FormatArg::AppendTo(std::string& out, std::string_view pattern) const {
  int intDigits = 0, decimals = 0;
  bool zeros = ParseZeroPattern(pattern, intDigits, decimals);
  int patternNumber = 0;
  bool hasPatternNumber = pattern.size() >= 1 && (pattern[0] == 'D' || pattern[0] == 'd' ||
                                                  pattern[0] == 'F' || pattern[0] == 'f');
  // "D" alone is accepted and "D3" gives 3, while "D3x" is refused and the pattern then has no
  // effect.
  if (hasPatternNumber)
    hasPatternNumber = pattern.size() == 1 || ParseInt(pattern.substr(1), patternNumber);
  bool isFixedPattern = hasPatternNumber && (pattern[0] == 'F' || pattern[0] == 'f');
  // A bare "F" means two decimals: 1.5 becomes "1.50".
  if (isFixedPattern && pattern.size() == 1) patternNumber = 2;

  switch (kind_) {
    case Kind::Signed:
    case Kind::Unsigned:
      if (zeros) {
        if (decimals > 0) {
          AppendFixed(out, kind_ == Kind::Signed ? double(i_) : double(u_), intDigits, decimals);
        } else if (kind_ == Kind::Signed) {
          // Without decimals the value stays an integer, which keeps digits past 2^53 that a
          // double would round away.
          AppendPadded(out, i_, intDigits);
        } else {
          AppendPadded(out, u_, intDigits);
        }
      } else if (isFixedPattern) {
        AppendFixed(out, kind_ == Kind::Signed ? double(i_) : double(u_), 1, patternNumber);
      } else if (kind_ == Kind::Signed) {
        AppendPadded(out, i_, hasPatternNumber ? patternNumber : 0);
      } else {
        AppendPadded(out, u_, hasPatternNumber ? patternNumber : 0);
      }
      return;
    // A "D" pattern changes nothing for these kinds: no branch below looks for it, so the default
    // text is written.
    case Kind::Float:
    case Kind::Double:
      if (zeros) {
        AppendFixed(out, d_, intDigits, decimals);
      } else if (isFixedPattern) {
        AppendFixed(out, d_, 1, patternNumber);
      } else if (!std::isfinite(d_)) {
        AppendFixed(out, d_, 1, 0);
      } else {
        // Shortest text that reads back as the same value: 0.1f is "0.1", not "0.100000001".
        out += kind_ == Kind::Float ? ShortestText(static_cast<float>(d_)) : ShortestText(d_);
      }
      return;
    case Kind::Bool:
      out += b_ ? "true" : "false";
      return;
    case Kind::Char:
      out += c_;
      return;
    case Kind::Text:
      out += text_;
      return;
  }
}

std::string FormatArgs(std::string_view format, const FormatArg* args, size_t count) {
  std::string out;
  out.reserve(format.size() + 16 * count);
  size_t i = 0;
  while (i < format.size()) {
    char ch = format[i];
    // A hole consumes its own closing brace further down, so one met here is literal. Both "}" and
    // "}}" come out as a single brace.
    if (ch == '}') {
      out += '}';
      i += (i + 1 < format.size() && format[i + 1] == '}') ? 2 : 1;
      continue;
    }
    if (ch != '{') {
      out += ch;
      ++i;
      continue;
    }
    // Tested before the search for a closing brace, or "{{" would be read as the start of a hole.
    if (i + 1 < format.size() && format[i + 1] == '{') {
      out += '{';
      i += 2;
      continue;
    }
    auto close = format.find('}', i + 1);
    if (close == std::string_view::npos) {
      out.append(format.substr(i));
      break;
    }
    std::string_view hole = format.substr(i + 1, close - i - 1);
    std::string_view pattern;
    // The pattern is cut off before the comma is looked for, so a comma inside a pattern is not
    // taken for a width. "{0,6:0.00}" splits into pattern "0.00", width 6 and index 0.
    if (auto colon = hole.find(':'); colon != std::string_view::npos) {
      pattern = hole.substr(colon + 1);
      hole = hole.substr(0, colon);
    }
    int width = 0;
    bool widthOk = true;
    if (auto comma = hole.find(','); comma != std::string_view::npos) {
      widthOk = ParseInt(hole.substr(comma + 1), width);
      hole = hole.substr(0, comma);
    }
    int index = -1;
    if (!widthOk || !ParseInt(hole, index) || index < 0 || static_cast<size_t>(index) >= count) {
      out.append(format.substr(i, close - i + 1));  // written as it stands
    } else {
      // The argument's length is measured from here, in bytes, so a multi-byte UTF-8 character
      // counts as more than one column. With "1.5", width 6 inserts three spaces at this point and
      // width -6 appends them.
      size_t start = out.size();
      args[index].AppendTo(out, pattern);
      size_t len = out.size() - start;
      size_t pad = static_cast<size_t>(width < 0 ? -width : width);
      if (len < pad) {
        if (width > 0) {
          out.insert(start, pad - len, ' ');
        } else {
          out.append(pad - len, ' ');
        }
      }
    }
    i = close + 1;
  }
  return out;
}

std::string Printable(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // Where char is signed, bytes from 0x80 up would be negative and fail the range test; as
    // unsigned they pass, so UTF-8 text is kept unchanged.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte != 0x7f) {
      out += c;
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\x";
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    }
  }
  return out;
}

}  // namespace rb
