// `rebound-sim generate-levels`: writes the level set (mapdata.json and Map/gamedata.txt) into a
// data folder: the hand-made levels of --keep first, then generated levels on the curve up to
// --count, each tuned and proven in a worker process of its own. Prints one JSON line per level.
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "Commands.h"
#include "Forked.h"
#include "LevelGenerator.h"
#include "LevelRun.h"
#include "board/LoadResource.h"

namespace rb::sim {
namespace {

constexpr const char* kName = "generate-levels";

// The level file, laid out for reading and for small diffs: one level a line.
std::string LevelFileText(const std::vector<LevelCells>& levels) {
  // The text argument picks the field to write. Each level's string goes through Json so that it
  // is quoted and escaped, and the last entry takes no comma, which JSON would reject.
  auto strings = [&](auto text) {
    std::string out;
    for (size_t i = 0; i < levels.size(); ++i)
      out += "    " + DumpJson(Json(text(levels[i]))) + (i + 1 < levels.size() ? ",\n" : "\n");
    return out;
  };
  std::string out =
      "{\n  \"activeColCount\": 9,\n  \"maxLevel\": " + std::to_string(levels.size()) +
      ",\n  \"dataID\": [\n";
  out += strings([](const LevelCells& l) { return l.IdText(); });
  out += "  ],\n  \"dataValue\": [\n";
  out += strings([](const LevelCells& l) { return l.ValueText(); });
  out += "  ],\n  \"dataBallCount\": [";
  // Twenty counts a row: with 45 levels, new rows start at indices 0, 20 and 40.
  for (size_t i = 0; i < levels.size(); ++i)
    out += (i % 20 == 0 ? "\n    " : " ") + std::to_string(levels[i].balls) +
           (i + 1 < levels.size() ? "," : "");
  out += "\n  ]\n}\n";
  return out;
}

// Levels are numbered from 1 here while the vector counts from 0: a first level with 30 balls
// gives "stageinfo 1, 30".
std::string BallCountText(const std::vector<LevelCells>& levels) {
  std::string out;
  for (size_t i = 0; i < levels.size(); ++i)
    out += "stageinfo " + std::to_string(i + 1) + ", " + std::to_string(levels[i].balls) + "\n";
  return out;
}

// Writes a .part file beside the target and renames it over path only once the text is flushed, so
// a failed write leaves an earlier file as it was. The inner block closes the stream before the
// rename. A folder that could not be created shows up in the flush test, since the stream then
// never opened.
bool WriteFile(const std::filesystem::path& path, const std::string& text, std::string& error) {
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  const std::filesystem::path part = path.string() + ".part";
  {
    std::ofstream out(part, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out.flush()) return error = "cannot write " + part.string(), false;
  }
  std::filesystem::rename(part, path, ec);
  if (ec) return error = "cannot write " + path.string() + ": " + ec.message(), false;
  return true;
}

// The hand-made levels that open the set, from a level file.
bool ReadKept(const std::string& path, std::vector<LevelCells>& kept, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return error = "--keep '" + path + "' cannot be read", false;
  std::stringstream text;
  text << in.rdbuf();
  auto json = ParseJson(text.str(), path);
  if (!json) return error = "--keep '" + path + "' is not JSON", false;
  LoadResource data;
  data.LoadAsset(*json, path);
  for (int level = 0; level < data.LevelMax(); ++level) {
    LevelCells cells;
    if (!data.GetBoard(cells.ids, cells.values, level))
      return error = path + ": level " + std::to_string(level) + " cannot be read", false;
    cells.balls = data.GetBallCount(level);
    kept.push_back(std::move(cells));
  }
  return true;
}

// Rounds to keep the printed line short: 0.12346 becomes 0.123 as target (three decimals) and
// 0.1235 as hardness (four).
Json LevelLine(const GeneratedLevel& g) {
  Json line = g.review.ToJson();
  line["target"] = std::round(g.target * 1000) / 1000;
  line["hardness"] = std::round(g.hardness * 10000) / 10000;
  line["attempts"] = g.attempts;
  return line;
}

}  // namespace

// Checks the options before any work starts, reads the kept levels, has workers make the rest, and
// writes the files last.
int GenerateCommand(const std::vector<std::string>& args) {
  Options options;
  std::string error;
  if (!options.Parse(args, {"seed", "count", "keep", "jobs", "out", "trace"}, error))
    return Fail(kName, error);
  uint64_t seed = 0;
  int count = 1000, jobs = 1;
  if (auto text = options.Get("seed"); text && !ParseWhole(*text, seed))
    return Fail(kName, "--seed '" + *text + "' is not a whole number");
  if (auto text = options.Get("count"); text && (!ParseWhole(*text, count) || count < 1))
    return Fail(kName, "--count '" + *text + "' is not a count of 1 or more");
  if (auto text = options.Get("jobs"); text && (!ParseWhole(*text, jobs) || jobs < 1))
    return Fail(kName, "--jobs '" + *text + "' is not a count of 1 or more");
  const auto out = options.Get("out");
  if (!out) return Fail(kName, "--out DIR is required");
  const std::string traceText = options.Get("trace").value_or("off");
  if (traceText != "on" && traceText != "off")
    return Fail(kName, "--trace '" + traceText + "' is not on or off");
  const bool trace = traceText == "on";

  LevelRun logs;  // keeps the game's log lines off the output
  std::vector<LevelCells> levels;
  if (auto keep = options.Get("keep"))
    if (!ReadKept(*keep, levels, error)) return Fail(kName, error);
  // Kept levels beyond count are cut. With 12 kept and a count of 1000, first is 12 and 988 tasks
  // follow, task 0 making index 12; with a count of 10, first is 10 and no worker starts, yet the
  // files are still written.
  if (static_cast<int>(levels.size()) > count) levels.resize(count);
  const int first = static_cast<int>(levels.size());
  levels.resize(count);

  std::map<int, GeneratedLevel> done;
  bool failed = false;
  RunForked(
      count - first, jobs,
      [&](int i) {
        // Runs in a forked child, whose changes to memory the parent never sees, so the whole
        // level has to travel back inside the returned text.
        GeneratedLevel g;
        std::string log;
        const bool ok = GenerateLevel(first + i, seed, g, trace ? &log : nullptr);
        if (trace) std::fputs(log.c_str(), stderr);
        Json result = LevelLine(g);
        result["ok"] = ok;
        result["ids"] = g.cells.IdText();
        result["values"] = g.cells.ValueText();
        result["cells_balls"] = g.cells.balls;
        return DumpJson(result);
      },
      [&](int i, const std::optional<std::string>& text) {
        const int level = first + i;
        // Parsing without exceptions gives a discarded value for bad text. The order of the tests
        // below matters: value() needs an object, and a missing text leaves a null.
        Json result = text ? Json::parse(*text, nullptr, false) : Json();
        if (!text || result.is_discarded() || !result.value("ok", false)) {
          std::fprintf(stderr, "rebound-sim %s: level %d could not be made\n", kName, level);
          failed = true;
          return;
        }
        // This callback runs in the parent, so the change to levels lasts. Each result fills only
        // its own slot, so the order in which workers end does not affect the files.
        LevelCells& cells = levels[level];
        cells.balls = result["cells_balls"];
        cells.ids.clear();
        cells.values.clear();
        LoadResource::ConvertDataToInt(result["ids"].get<std::string>(), cells.ids);
        LoadResource::ConvertDataToInt(result["values"].get<std::string>(), cells.values);
        for (const char* key : {"ok", "ids", "values", "cells_balls"}) result.erase(key);
        std::printf("%s\n", DumpJson(result).c_str());
        // Shows each line as its level is finished, which may be out of level order when several
        // jobs run.
        std::fflush(stdout);
      });
  // Tested after RunForked returns, so lines for levels that succeeded may already be printed
  // while the output folder stays untouched.
  if (failed) return Fail(kName, "some levels could not be made; nothing was written");

  const std::filesystem::path dir = *out;
  if (!WriteFile(dir / "mapdata.json", LevelFileText(levels), error) ||
      !WriteFile(dir / "Map" / "gamedata.txt", BallCountText(levels), error))
    return Fail(kName, error);
  return 0;
}

}  // namespace rb::sim
