// `rebound-sim sort-generate`: makes the sort levels (data/BrickSortLoader.json) from a fixed
// seed. Levels 0 to 2 are the hand-made first steps; every other level is a random arrangement
// proven solvable, with the colours, the tubes and the length of the shortest solution rising
// through the list. The same seed always gives the same file.
#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <optional>
#include <random>
#include <set>

#include "Commands.h"
#include "Options.h"
#include "platform/Json.h"
#include "sort/BrickSortLoader.h"
#include "sort/SortLevelCheck.h"
#include "sort/SortRules.h"
#include "sort/SortSolver.h"

namespace rb::sim {
namespace {

constexpr uint64_t kDefaultSeed = 20260117;
constexpr int kLevels = SortLevels::kLastLevel + 1;
constexpr int kColours = 12;   // the sprite set's pieces
constexpr int kMaxTubes = 13;  // with the extra tube, 14 still fit two lines of seven
constexpr int kCandidates = 7;

// The first levels teach the taps: one move, then "same colour on top", then a spare tube. They
// drop their last tube list, which each text leaves empty.
const char* const kFirstLevels[] = {
    "0,,,,0,0,0",           // [0] [0 0 0]
    "1,0,0,0,0,,,,1,1,1",   // [1 0 0 0] [0] [1 1 1]: the 1 cannot go on the 0
    "1,0,1,0,,,,,0,1,0,1",  // two mixed tubes with an empty one between
};

// Uniform in [0, n) from the raw engine output, the same with any standard library.
class Dice {
 public:
  explicit Dice(uint64_t seed) : engine_(seed) {}
  int Below(int n) {
    const uint64_t range = static_cast<uint64_t>(n);
    const uint64_t limit = UINT64_MAX - UINT64_MAX % range;
    uint64_t x;
    do x = engine_();
    while (x >= limit);
    return static_cast<int>(x % range);
  }
  template <class T>
  void Shuffle(std::vector<T>& v) {
    for (int i = static_cast<int>(v.size()) - 1; i > 0; --i) std::swap(v[i], v[Below(i + 1)]);
  }

 private:
  std::mt19937_64 engine_;
};

struct Target {
  int colours = 3;
  int tubes = 5;
  double depthQuantile = 0.5;  // where in the candidates' spread of solution lengths to pick
};

// Colours rise tier by tier; each tier starts with two spare tubes and ends with one, and the
// solutions grow longer within each half.
Target TargetFor(int level) {
  struct Tier {
    int first, colours;
  };
  static const Tier kTiers[] = {{3, 3},   {15, 4},  {35, 5},   {65, 6},   {105, 7},
                                {155, 8}, {215, 9}, {285, 10}, {365, 11}, {445, 12}};
  size_t t = 0;
  while (t + 1 < std::size(kTiers) && level >= kTiers[t + 1].first) ++t;
  const int first = kTiers[t].first;
  const int end = t + 1 < std::size(kTiers) ? kTiers[t + 1].first : kLevels;
  const double p = double(level - first) / double(end - first);
  Target target;
  target.colours = kTiers[t].colours;
  const bool twoSpare = p < 0.5 && target.colours + 2 <= kMaxTubes;
  target.tubes = target.colours + (twoSpare ? 2 : 1);
  const double half = twoSpare ? p * 2 : (target.colours + 2 <= kMaxTubes ? (p - 0.5) * 2 : p);
  target.depthQuantile = 0.1 + 0.8 * half;
  return target;
}

// The text of `tubes` in their order: each tube its ids top first, padded with empty tokens to
// four; tubes after the last one with pieces are left to the tube count.
std::string Encode(const SortTubeLists& tubes) {
  int last = -1;
  for (int i = 0; i < static_cast<int>(tubes.size()); ++i)
    if (!tubes[i].empty()) last = i;
  std::string text;
  for (int i = 0; i <= last; ++i)
    for (int slot = 0; slot < BrickSortLoader::kTokensPerTube; ++slot) {
      if (i > 0 || slot > 0) text += ',';
      if (slot < static_cast<int>(tubes[i].size())) text += std::to_string(tubes[i][slot]);
    }
  // No trailing empty tokens: the text ends on its last piece.
  while (!text.empty() && text.back() == ',') text.pop_back();
  return text;
}

// A random deal of the colours' pieces into `tubes` tubes of at most four.
SortTubeLists Deal(Dice& dice, const std::vector<int>& colours, int tubes) {
  std::vector<int> pieces;
  for (int c : colours)
    for (int i = 0; i < SortRules::kTubeCapacity; ++i) pieces.push_back(c);
  dice.Shuffle(pieces);
  SortTubeLists out(static_cast<size_t>(tubes));
  // Mostly whole tubes, sometimes pieces scattered over every tube.
  if (dice.Below(3) == 0) {
    for (int p : pieces) {
      int t;
      do t = dice.Below(tubes);
      while (out[t].size() >= SortRules::kTubeCapacity);
      out[t].push_back(p);
    }
  } else {
    for (size_t i = 0; i < pieces.size(); ++i)
      out[i / SortRules::kTubeCapacity].push_back(pieces[i]);
  }
  return out;
}

bool AnyTubeDone(const SortTubeLists& tubes) {
  for (const auto& t : tubes)
    if (!t.empty() && SortRules::IsFinished(t)) return true;
  return false;
}

struct Candidate {
  std::string text;
  int moves = 0;
};

SortTubeLists Sorted(SortTubeLists tubes) {
  std::sort(tubes.begin(), tubes.end());
  return tubes;
}

// A text for level `level` whose tubes, as the game reads and plays them, have the target's
// colours and count and are proven solvable; nothing when the tries run out. With one spare
// tube few deals can be sorted (about one in 3000 with 12 colours), hence the many tries.
std::optional<Candidate> MakeCandidate(Dice& dice, int level, const Target& target,
                                       const SortSolver& solver) {
  for (int attempt = 0; attempt < 40000; ++attempt) {
    std::vector<int> all(kColours);
    for (int c = 0; c < kColours; ++c) all[c] = c;
    dice.Shuffle(all);
    std::vector<int> colours(all.begin(), all.begin() + target.colours);
    SortTubeLists tubes = Deal(dice, colours, target.tubes);
    if (AnyTubeDone(tubes)) continue;
    const SortSolution solution = solver.Solve(tubes);
    if (!solution.solved() || solution.moves < 2 * target.colours) continue;
    // The order on screen decides where empty tokens fall, and with them the tube count.
    for (int order = 0; order < 16; ++order) {
      dice.Shuffle(tubes);
      BrickSortLoader loader;
      loader.MapText.assign(static_cast<size_t>(level) + 2, "");
      loader.MapText[static_cast<size_t>(level)] = Encode(tubes);
      const SortLevelReport report = CheckSortLevel(loader, level);
      if (report.playable() && Sorted(*report.tubes) == Sorted(tubes))
        return Candidate{loader.MapText[static_cast<size_t>(level)], solution.moves};
    }
  }
  return std::nullopt;
}

}  // namespace

int SortGenerateCommand(const std::vector<std::string>& args) {
  Options options;
  std::string error;
  if (!options.Parse(args, {"seed", "out", "count"}, error)) return Fail("sort-generate", error);
  uint64_t seed = kDefaultSeed;
  if (auto text = options.Get("seed")) {
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), seed);
    if (ec != std::errc() || end != text->data() + text->size())
      return Fail("sort-generate", "--seed '" + *text + "' is not a whole number");
  }
  int count = kLevels;
  if (auto text = options.Get("count")) {
    auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), count);
    if (ec != std::errc() || end != text->data() + text->size() || count < 1 || count > kLevels)
      return Fail("sort-generate", "--count takes 1 to " + std::to_string(kLevels));
  }

  Dice dice(seed);
  SortSolver solver;
  std::vector<std::string> texts;
  for (int level = 0; level < count; ++level) {
    if (level < static_cast<int>(std::size(kFirstLevels))) {
      texts.emplace_back(kFirstLevels[level]);
      continue;
    }
    const Target target = TargetFor(level);
    std::vector<Candidate> candidates;
    for (int i = 0; i < kCandidates; ++i)
      if (auto c = MakeCandidate(dice, level, target, solver)) candidates.push_back(*c);
    if (candidates.empty())
      return Fail("sort-generate", "no solvable arrangement for level " + std::to_string(level));
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const Candidate& a, const Candidate& b) { return a.moves < b.moves; });
    const size_t pick = static_cast<size_t>(target.depthQuantile * (candidates.size() - 1) + 0.5);
    texts.push_back(candidates[pick].text);
    std::fprintf(stderr, "level %d: %d colours, %d tubes, %d moves\n", level, target.colours,
                 target.tubes, candidates[pick].moves);
  }
  texts.emplace_back("");  // the last text is never loaded as a level

  Json asset = Json::object();
  asset["maxLevel"] = kLevels - 1;
  asset["MapText"] = texts;
  const std::string out = asset.dump(2) + "\n";
  if (auto path = options.Get("out")) {
    std::ofstream file(*path, std::ios::binary);
    file << out;
    if (!file) return Fail("sort-generate", "cannot write " + *path);
  } else {
    std::fputs(out.c_str(), stdout);
  }
  return 0;
}

}  // namespace rb::sim
