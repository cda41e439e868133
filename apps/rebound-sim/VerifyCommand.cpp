// `rebound-sim verify-levels`: reviews a range of levels, each in a worker process of its own,
// and prints one JSON line per level in level order, then a summary. Exit 1 when a level is not
// proven winnable.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <map>

#include "Commands.h"
#include "Forked.h"
#include "LevelReview.h"
#include "LevelRun.h"
#include "board/LoadResource.h"

namespace rb::sim {
namespace {

// Workers hand back text, which the parent parks in `waiting` by level until its turn comes.
// `flush` prints the unbroken run of levels starting at `next` and is the one place where the
// tallies change, so the counts match the printed lines. The summary is built after RunForked
// returns. Seconds times both a single level in its worker and the whole run.
double Seconds(std::chrono::steady_clock::time_point since) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - since).count();
}

}  // namespace

int VerifyCommand(const std::vector<std::string>& args) {
  const char* name = "verify-levels";
  Options options;
  std::string error;
  if (!options.Parse(args, {"data", "from", "to", "jobs", "out"}, error)) return Fail(name, error);
  int jobs = 1;
  if (auto text = options.Get("jobs"))
    if (!ParseWhole(*text, jobs) || jobs < 1)
      return Fail(name, "--jobs '" + *text + "' is not a count of 1 or more");

  LevelRun logs;  // keeps log lines off the output and remembers the first error
  // `logs` has to exist by now: its first error becomes the message below when no levels are
  // found.
  if (!UseDataOption(options, error)) return Fail(name, error);
  const LoadResource* levels = LoadResource::Instance();
  const int count = levels ? levels->LevelMax() : 0;
  if (count == 0)
    return Fail(name, logs.firstError.empty() ? "no level data was found" : logs.firstError);
  int from = 0, to = count - 1;
  // Each bound is checked against the level count before the two are compared; with 100 levels,
  // --to 100 is refused.
  for (auto [option, value] : {std::pair{"from", &from}, std::pair{"to", &to}})
    if (auto text = options.Get(option))
      if (!ParseWhole(*text, *value) || *value < 0 || *value >= count)
        return Fail(name, std::string("--") + option + " '" + *text +
                              "' is not a level from 0 to " + std::to_string(count - 1));
  if (from > to)
    return Fail(name, "--from " + std::to_string(from) + " lies after --to " + std::to_string(to));
  std::ofstream out;
  if (auto path = options.Get("out")) {
    // Opened before the reviews start, so a bad path ends the run before the long work.
    out.open(*path, std::ios::binary | std::ios::trunc);
    if (!out) return Fail(name, "--out '" + *path + "' cannot be written");
  }
  auto print = [&out](const Json& line) {
    const std::string text = DumpJson(line);
    std::printf("%s\n", text.c_str());
    // Flushed per line so a reader can follow along; a process forked with text still buffered
    // would also carry a copy of it.
    std::fflush(stdout);
    if (out.is_open()) out << text << '\n' << std::flush;
  };

  const auto started = std::chrono::steady_clock::now();
  // Each worker sends its level's line and, after a tab, the seconds it took.
  std::map<int, std::string> waiting;
  std::vector<int> notProven;
  std::vector<double> seconds;
  int proven = 0, threeStars = 0, next = from;
  auto flush = [&] {
    // If levels 10 to 12 finish as 12, 10, 11, then 12 waits, 10 prints at once, and 11 releases
    // both itself and 12. The lookup is repeated because erase invalidates the iterator.
    for (auto it = waiting.find(next); it != waiting.end(); it = waiting.find(next)) {
      // The false argument makes bad or empty text yield a discarded value instead of an
      // exception.
      Json line = Json::parse(it->second, nullptr, false);
      if (line.is_discarded()) {
        LevelReview failed;
        failed.level = next;
        failed.error = "the level's worker failed";
        line = failed.ToJson();
      }
      if (line.value("winnable", false)) {
        ++proven;
        threeStars += line.value("bot_stars", 0) == 3;
      } else {
        notProven.push_back(next);
      }
      print(line);
      waiting.erase(it);
      ++next;
    }
  };
  RunForked(
      to - from + 1, jobs,
      [from](int i) {
        const auto begun = std::chrono::steady_clock::now();
        const LevelReview review = ReviewLevel(from + i, 1);
        return DumpJson(review.ToJson()) + "\t" + std::to_string(Seconds(begun));
      },
      [&](int i, const std::optional<std::string>& result) {
        std::string text = result.value_or("");
        // The split relies on the JSON holding no raw tab; inside strings JSON requires it
        // escaped. Without a tab, no time is recorded and the text goes on as it is.
        const size_t tab = text.find('\t');
        if (tab != std::string::npos) {
          seconds.push_back(std::atof(text.c_str() + tab + 1));
          text.resize(tab);
        }
        waiting[from + i] = text;
        flush();
      });

  std::sort(seconds.begin(), seconds.end());
  Json summary = Json::object();
  summary["levels"] = to - from + 1;
  summary["proven"] = proven;
  summary["not_proven"] = notProven;
  summary["three_stars"] = threeStars;
  summary["seconds"] = std::round(Seconds(started) * 10) / 10;
  // The upper middle for an even count: of four times, index 2 is the third smallest. An empty
  // list must not be indexed, hence the 0.
  summary["median_level_seconds"] =
      seconds.empty() ? 0.0 : std::round(seconds[seconds.size() / 2] * 1000) / 1000;
  print(summary);
  return notProven.empty() ? 0 : 1;
}

}  // namespace rb::sim
