// Parsing `--name value` options.
#include "Options.h"

#include <algorithm>
#include <cmath>

#include "platform/Clock.h"
#include "platform/NumberText.h"

namespace rb::sim {

// Values stored before a bad argument remain after a false return, so use them only when this
// returns true.
bool Options::Parse(const std::vector<std::string>& args, const std::vector<std::string>& names,
                    std::string& error) {
  values_.clear();
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Searching from position 0 only makes this a prefix test.
    if (arg.rfind("--", 0) != 0) {
      error = "unexpected argument '" + arg + "'";
      return false;
    }
    std::string name = arg.substr(2);
    if (std::find(names.begin(), names.end(), name) == names.end()) {
      error = "unknown option '" + arg + "'";
      return false;
    }
    if (values_.count(name)) {
      error = "option '" + arg + "' given twice";
      return false;
    }
    if (i + 1 >= args.size()) {
      error = "option '" + arg + "' needs a value";
      return false;
    }
    // The next argument is taken as it stands, even one starting with "--": `--now --seed` stores
    // "--seed" under "now". The extra increment keeps it from being read as a name.
    values_[name] = args[++i];
  }
  return true;
}

bool ParseFinite(const std::string& text, float& value) {
  return ParseFloat(text, value) && std::isfinite(value);
}

// An option given an empty value returns an empty string, not nullopt, so callers needing text
// must check both.
std::optional<std::string> Options::Get(const std::string& name) const {
  auto it = values_.find(name);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

bool ParseNow(const std::string& text, int64_t& ticks, std::string& error) {
  if (Ticks::Parse(text, ticks)) return true;
  error = "--now '" + text +
          "' is not a local time: it takes YYYY-MM-DD, YYYY-MM-DDTHH:MM or "
          "YYYY-MM-DDTHH:MM:SS, a real date with hours 00 to 23";
  return false;
}

}  // namespace rb::sim
