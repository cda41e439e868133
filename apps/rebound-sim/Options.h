// Command-line options of the form `--name value`, checked against what a command accepts.
#pragma once

#include <charconv>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace rb::sim {

class Options {
 public:
  // Parses `args` (after the command name). Each of `names` may appear once and takes a value.
  // On a problem returns false with a one-line reason in `error`.
  bool Parse(const std::vector<std::string>& args, const std::vector<std::string>& names,
             std::string& error);

  bool Has(const std::string& name) const { return values_.count(name) > 0; }
  std::optional<std::string> Get(const std::string& name) const;

 private:
  std::map<std::string, std::string> values_;
};

// A whole decimal number filling all of `text`.
template <class T>
bool ParseWhole(const std::string& text, T& value) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  return ec == std::errc() && end == text.data() + text.size();
}

// A finite decimal number filling all of `text`.
bool ParseFinite(const std::string& text, float& value);

// The --now value as local time ticks; false with the one-line reason in `error`.
bool ParseNow(const std::string& text, int64_t& ticks, std::string& error);

}  // namespace rb::sim
