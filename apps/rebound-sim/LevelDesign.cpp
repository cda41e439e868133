// The curve, the level plans and the layouts of the generated levels.
#include "LevelDesign.h"

#include <algorithm>
#include <cmath>

#include "Draws.h"

namespace rb::sim {
namespace {

constexpr int kColumns = 9;
constexpr int kEmptyBottomRows = 3;
constexpr int kPickup = 21;

bool IsOrdinary(int id) {
  return id == 1 || id >= 22;
}

std::string Join(const std::vector<int>& cells) {
  std::string out;
  for (int v : cells) {
    if (!out.empty()) out += ',';
    out += std::to_string(v);
  }
  return out;
}

// The share of random players that win an ordinary level of the curve.
double BaseRate(int level) {
  if (level < 10) return 0.9;
  if (level >= 300) return 0.1;
  return 0.9 - 0.8 * (level - 10) / 290.0;
}

// The shapes a level's brick rows are drawn in; each is mirrored about the middle column.
enum Style { kScatter, kRows, kStripes, kChecker, kPyramid, kBlocks, kFrame, kStyles };

// Whether cell (r, c) of the left half (c 0..4) holds a brick, for `style`.
struct Shape {
  Style style;
  int brickRows;
  double density;
  std::vector<bool> columns;  // kStripes and kBlocks: the columns in use
  std::vector<bool> rows;     // kRows: the rows in use
  std::vector<int> holes;     // kRows: a hole per row (-1 for none)
  bool grows;                 // kPyramid: widest at the bottom

  bool At(int r, int c, Draws& d) const {
    switch (style) {
      case kScatter:
        return d.Chance(density);
      case kRows:
        return rows[r] && c != holes[r];
      case kStripes:
        return columns[c] && d.Chance(0.9);
      case kChecker:
        return (r + c) % 2 == 0 || d.Chance(density * 0.3);
      case kPyramid: {
        const int reach = grows ? r : brickRows - 1 - r;
        return 4 - c <= reach % 5 + 1;
      }
      case kBlocks:
        return columns[c / 2] && rows[r / 2];
      case kFrame:
        return r == 0 || r == brickRows - 1 || c == 0 || c == 4 || (r % 3 == 1 && c == 2);
      default:
        return false;
    }
  }
};

Shape DrawShape(const LevelPlan& plan, Draws& d) {
  Shape s;
  s.style = static_cast<Style>(d.Below(kStyles));
  s.brickRows = plan.brickRows;
  s.density = plan.density;
  s.grows = d.Chance(0.5);
  for (int c = 0; c < 5; ++c) s.columns.push_back(d.Chance(plan.density + 0.1));
  if (std::none_of(s.columns.begin(), s.columns.end(), [](bool b) { return b; }))
    s.columns[d.Below(5)] = true;
  for (int r = 0; r < plan.brickRows; ++r) {
    s.rows.push_back(r == plan.brickRows - 1 || d.Chance(plan.density + 0.15));
    s.holes.push_back(d.Chance(0.5) ? d.Below(5) : -1);
  }
  return s;
}

}  // namespace

std::string LevelCells::IdText() const {
  return Join(ids);
}
std::string LevelCells::ValueText() const {
  return Join(values);
}

Beat BeatOf(int level) {
  if (level % 10 == 9) return Beat::Peak;
  if (level > 0 && level % 10 == 0) return Beat::Rest;
  return Beat::Normal;
}

double TargetWinRate(int level) {
  const double base = BaseRate(level);
  switch (BeatOf(level)) {
    case Beat::Peak:
      return base - std::min(0.25, base * 0.5);
    case Beat::Rest:
      return base + std::min(0.2, (1 - base) * 0.5);
    default:
      return base;
  }
}

const std::vector<KindDebut>& KindDebuts() {
  // The first nine levels are hand-made and bring in the first kinds one after another; from
  // then on a new kind arrives on a rest level, the easy one after each peak.
  static const std::vector<KindDebut> debuts = {
      {1, 0},  {21, 1},  {22, 2},  {7, 3},  {23, 3},  {8, 5},   {24, 6},
      {18, 7}, {19, 10}, {25, 20}, {9, 30}, {10, 40}, {20, 50},
  };
  return debuts;
}

LevelPlan PlanLevel(int level, uint64_t seed) {
  Draws d{MixSeed(seed, static_cast<uint64_t>(level))};
  LevelPlan plan;
  plan.level = level;
  const Beat beat = BeatOf(level);
  // Balls grow quickly at first, then settle towards 80.
  const double grown = 1 - std::exp(-std::max(0, level - 8) / 150.0);
  plan.balls = static_cast<int>(std::lround(22 + 58 * grown));
  // The board shows seven rows. Most levels fit in them, so a good volley can clear much of
  // the board at once (the stars reward big clears); from level 50 on more and more levels
  // stack a few rows above the field or leave more room below, and peaks stack more.
  const double later = std::clamp((level - 50) / 500.0, 0.0, 1.0);
  plan.gapRows = 1 + d.Below(3) + (level >= 100 && d.Chance(0.3) ? 1 : 0);
  int hidden = level >= 50 && d.Chance(0.25 + 0.25 * later) ? 1 + d.Below(3) : 0;
  if (beat == Beat::Peak) hidden += 1 + d.Below(2);
  const int fill = std::min(1.0, level / 200.0) > d.Next() ? 0 : d.Below(2);
  plan.brickRows = std::max(2, 7 - plan.gapRows - fill) + hidden;
  if (beat == Beat::Rest) plan.brickRows = std::max(2, plan.brickRows - 1);
  plan.density = d.Range(0.55, 0.85);
  plan.specials = std::min(5, 1 + level / 120 + d.Below(3));

  for (const KindDebut& k : KindDebuts()) {
    if (k.level > level) continue;
    if (k.level == level) plan.debut = k.id;
    (IsOrdinary(k.id) ? plan.colours : plan.kinds).push_back(k.id);
  }
  return plan;
}

Layout DrawLayout(const LevelPlan& plan, uint64_t seed) {
  Draws d{seed};
  Layout layout;
  layout.balls = plan.balls;
  const int rows = plan.brickRows + plan.gapRows + kEmptyBottomRows;
  layout.ids.assign(static_cast<size_t>(rows) * kColumns, 0);
  layout.weights.assign(layout.ids.size(), 0);
  auto cell = [](int r, int c) { return static_cast<size_t>(r) * kColumns + c; };

  const Shape shape = DrawShape(plan, d);
  // Colours and toughness come in bands of one to three rows.
  int bandColour = 1;
  double bandWeight = 1;
  for (int r = 0, bandLeft = 0; r < plan.brickRows; ++r, --bandLeft) {
    if (bandLeft <= 0) {
      bandLeft = 1 + d.Below(3);
      bandColour = plan.colours[d.Below(static_cast<int>(plan.colours.size()))];
      bandWeight = d.Range(0.75, 1.25);
    }
    for (int c = 0; c < 5; ++c) {
      if (!shape.At(r, c, d)) continue;
      for (int column : {c, kColumns - 1 - c}) {
        layout.ids[cell(r, column)] = bandColour;
        layout.weights[cell(r, column)] = bandWeight * d.Range(0.85, 1.15);
      }
    }
  }

  // Specials replace bricks in mirrored pairs (or the middle column); the kind a level
  // introduces comes three times, so the player meets it more than once.
  std::vector<int> placed;
  for (int i = 0; i < plan.specials; ++i)
    placed.push_back(plan.kinds[d.Below(static_cast<int>(plan.kinds.size()))]);
  if (plan.debut && !IsOrdinary(plan.debut)) placed.insert(placed.begin(), 3, plan.debut);
  for (int kind : placed) {
    for (int tries = 0; tries < 40; ++tries) {
      const int r = d.Below(plan.brickRows);
      const int c = d.Below(5);
      // A pickup sits in an empty cell, the others replace an ordinary brick.
      const bool wanted =
          kind == kPickup ? layout.ids[cell(r, c)] == 0 : IsOrdinary(layout.ids[cell(r, c)]);
      if (!wanted) continue;
      const double weight = std::max(layout.weights[cell(r, c)], 0.8);
      for (int column : {c, kColumns - 1 - c}) {
        layout.ids[cell(r, column)] = kind;
        layout.weights[cell(r, column)] = kind >= 18 && kind <= 21 ? 0 : weight;
      }
      break;
    }
  }

  // A level needs a counted brick to be won.
  const bool counted = std::any_of(layout.ids.begin(), layout.ids.end(),
                                   [](int id) { return id != 0 && (id < 18 || id > 21); });
  if (!counted) {
    layout.ids[cell(plan.brickRows - 1, 4)] = plan.colours.front();
    layout.weights[cell(plan.brickRows - 1, 4)] = 1;
  }
  return layout;
}

LevelCells Scale(const Layout& layout, double hardness) {
  LevelCells cells;
  cells.balls = layout.balls;
  cells.ids = layout.ids;
  cells.values.resize(layout.ids.size(), 0);
  for (size_t k = 0; k < layout.ids.size(); ++k) {
    const int id = layout.ids[k];
    if (id == 0) continue;
    if (id >= 18 && id <= 21) {
      cells.values[k] = 1;  // fixed lives: the value is not read
      continue;
    }
    const double life = layout.weights[k] * hardness * layout.balls;
    cells.values[k] = std::max(1, static_cast<int>(std::lround(life)));
  }
  return cells;
}

}  // namespace rb::sim
