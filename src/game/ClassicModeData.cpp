// The classic rows: reading and checking the stages, and generating a play's board from them.
#include "game/ClassicModeData.h"

#include <algorithm>
#include <cmath>

#include "platform/Debug.h"
#include "platform/Random.h"
#include "platform/RandomHelper.h"

namespace rb {
namespace {

// Lies beyond the cell numbers of a checked row, so neither loop in GenBlocks leaves a cell out.
constexpr int kNoSkip = 999;

// Reading with located problems: a field that does not read is reported and left at its default.
struct StageReader {
  // Both members are references, so the reader must not outlive the strings and list it was given.
  const std::string& source;
  std::vector<std::string>& problems;

  void Problem(const std::string& where, const std::string& what) {
    problems.push_back(source + ": " + where + ": " + what);
  }

  const Json* Member(const Json& object, const char* name) {
    auto it = object.find(name);
    return it == object.end() ? nullptr : &*it;
  }

  // A number written as 3.0 is refused because it is not stored as an integer. The upper bound
  // keeps the cast to int in range, and `out` changes only on success, so defaults survive a bad
  // value.
  bool WholeNumber(const Json& value, int& out) {
    if (!value.is_number_integer()) return false;
    const auto v = value.get<int64_t>();
    if (v < 0 || v > 1'000'000) return false;
    out = static_cast<int>(v);
    return true;
  }

  // A whole number of 0 or more; `required` members that are missing are problems too.
  void Count(const Json& object, const char* name, const std::string& where, int& out,
             bool required) {
    // A missing optional member keeps its default silently, but one that is present and malformed
    // is reported either way.
    const Json* value = Member(object, name);
    if (!value) {
      if (required) Problem(where + "." + name, "missing");
      return;
    }
    if (!WholeNumber(*value, out)) Problem(where + "." + name, "not a whole number of 0 or more");
  }

  void Percent(const Json& object, const std::string& where, float& out) {
    const Json* value = Member(object, "percent");
    if (!value) return Problem(where + ".percent", "missing");
    if (!value->is_number() || !std::isfinite(value->get<double>()) || value->get<double>() < 0 ||
        value->get<double>() > 100)
      return Problem(where + ".percent", "not a percentage from 0 to 100");
    out = value->get<float>();
  }

  // Good ids are kept even when others in the list are bad. The reported index is the position in
  // the source list, not in `out`.
  void Ids(const Json& object, const char* name, const std::string& where, std::vector<int>& out) {
    const Json* value = Member(object, name);
    const std::string at = where + "." + name;
    if (!value) return;  // an empty list, reported by the checks
    if (!value->is_array()) return Problem(at, "not a list of brick ids");
    for (size_t i = 0; i < value->size(); ++i) {
      int id = 0;
      if (WholeNumber((*value)[i], id))
        out.push_back(id);
      else
        Problem(at + "[" + std::to_string(i) + "]", "not a brick id");
    }
  }

  // The list member `name` of `object`, or null (missing is an empty list).
  const Json* List(const Json& object, const char* name, const std::string& where) {
    // Null covers both a missing member and one of the wrong type; just the latter is reported
    // here.
    const Json* value = Member(object, name);
    if (!value) return nullptr;
    if (!value->is_array()) {
      Problem(where + "." + name, "not a list");
      return nullptr;
    }
    return value;
  }

  bool Object(const Json& value, const std::string& where) {
    if (value.is_object()) return true;
    Problem(where, "not an object");
    return false;
  }

  // Returns a stage even when the input is broken, so that a stage's position in classicModeInfos
  // matches the index named in the problems. A missing normalBlock leaves its lists empty, which
  // Problems() then reports.
  ClassicModeInfo Stage(const Json& json, const std::string& where) {
    ClassicModeInfo stage;
    if (!Object(json, where)) return stage;
    Count(json, "level", where, stage.level, true);
    const std::string normalAt = where + ".normalBlock";
    if (const Json* normal = Member(json, "normalBlock"); normal && Object(*normal, normalAt)) {
      Ids(*normal, "blockIds", normalAt, stage.normalBlock.blockIds);
      if (const Json* items = List(*normal, "normalBlockItemInfo", normalAt)) {
        for (size_t k = 0; k < items->size(); ++k) {
          const std::string itemAt = normalAt + ".normalBlockItemInfo[" + std::to_string(k) + "]";
          if (!Object((*items)[k], itemAt)) continue;
          NormalBlockItemInfo item;
          Count((*items)[k], "numberX", itemAt, item.numberX, false);
          Count((*items)[k], "numberY", itemAt, item.numberY, false);
          Percent((*items)[k], itemAt, item.percent);
          stage.normalBlock.normalBlockItemInfo.push_back(item);
        }
      }
    }
    if (const Json* others = List(json, "otherBlock", where)) {
      for (size_t j = 0; j < others->size(); ++j) {
        const std::string otherAt = where + ".otherBlock[" + std::to_string(j) + "]";
        OtherBlockInfo other;
        if (Object((*others)[j], otherAt)) {
          Percent((*others)[j], otherAt, other.percent);
          Ids((*others)[j], "blocks", otherAt, other.blocks);
        }
        // Added even when unreadable: the index pairs a category with its entry in bonusPercent,
        // and being last decides whether it displaces an ordinary cell.
        stage.otherBlock.push_back(other);
      }
    }
    return stage;
  }
};

}  // namespace

// Appends numberX cells, then numberY cells, leaving one out when hasSkill is set. With numberX 4,
// numberY 3 and skip 6, the first loop adds 4 cells and the second drops j = 2, so 6 cells are
// added and numberX2 is 2. A skip within numberX makes skip - numberX zero or less, which the
// second loop cannot match.
void NormalBlockInfo::GenBlocks(std::vector<int>& blockContainer, bool hasSkill,
                                int& numberX2) const {
  const NormalBlockItemInfo& item = GetBlockItem();
  numberX2 = 0;
  const int skip =
      hasSkill ? static_cast<int>(Random::Between(1, item.numberX + item.numberY)) : kNoSkip;
  // One of two draws gives id 1 outright; the other picks from blockIds, which may hold 1 as well.
  auto pick = [this] {
    return Random::Below(2) == 0 ? 1 : RandomHelper::RandomInCollection(blockIds);
  };
  for (int i = 1; i <= item.numberX; ++i)
    if (i != skip) blockContainer.push_back(pick());
  for (int j = 1; j <= item.numberY; ++j) {
    if (j == skip - item.numberX) continue;
    blockContainer.push_back(pick());
    ++numberX2;
  }
}

// Picks by running total. With percents 30, 50 and 20 and r = 45, the total goes 30, then 80, so
// the second item is taken. If the percents add up to less than r, the first item is the fallback.
// The empty case returns a static item because the caller receives a reference.
const NormalBlockItemInfo& NormalBlockInfo::GetBlockItem() const {
  static const NormalBlockItemInfo kNone;
  if (normalBlockItemInfo.empty()) return kNone;
  const auto r = static_cast<float>(Random::Between(0, 100));
  float sum = 0;
  for (const NormalBlockItemInfo& item : normalBlockItemInfo) {
    sum += item.percent;
    if (sum >= r) return item;
  }
  return normalBlockItemInfo.front();
}

ClassicModeData::Board ClassicModeData::GetBoard() {
  IDs.clear();
  Values.clear();
  Load(kRows);
  return {IDs, Values};
}

// Rows are generated from turn 1 upward behind the empty ones, then the flat lists are reversed:
// the highest turn ends up first and the empty rows last. Cells within a row are mirrored too, so
// both lists must be reversed alike to keep each id beside its value.
void ClassicModeData::Load(int maxLevel) {
  CleanBlock();
  for (int turn = 1; turn <= maxLevel; ++turn) {
    // The generators append to blockTargets, so the previous row has to go first.
    blockTargets.clear();
    OnBoardChanged(turn);
  }
  std::reverse(IDs.begin(), IDs.end());
  std::reverse(Values.begin(), Values.end());
}

// Dropping the carried bonuses here makes each board start with plain chances, whatever the last
// one rolled.
void ClassicModeData::CleanBlock() {
  bonusPercent.fill(0);
  IDs.insert(IDs.end(), kEmptyRows * kColumns, 0);
  Values.insert(Values.end(), kEmptyRows * kColumns, 0);
}

// A stage's level is the last turn it covers. With levels 10 and 50, turn 10 takes the first
// stage, turn 11 the second, and turn 51 gets null. The stages must be listed by rising level,
// since one placed after a higher level is never reached.
const ClassicModeInfo* ClassicModeData::StageOf(int turn) const {
  for (const ClassicModeInfo& stage : classicModeInfos)
    if (stage.level >= turn) return &stage;
  return nullptr;
}

void ClassicModeData::OnBoardChanged(int turn) {
  const ClassicModeInfo* stage = StageOf(turn);
  if (!stage) {
    // Only stages that were never checked get here; the row stays empty rather than shifting
    // every row after it.
    Debug::LogError("[ClassicModeData] no stage covers turn " + std::to_string(turn) +
                    "; its row is empty");
    blockTargets.clear();
  } else {
    const bool hasSkill = GenOtherBlock(stage->otherBlock);
    GenNormalBlock(stage->normalBlock, hasSkill);
  }
  // Runs for an uncovered turn as well, so each turn adds exactly kColumns entries to both lists.
  SetProperty(turn);
}

// Each category rolls on its own, so several can fire in one row. Its bonus grows by kPityStep
// before every roll and returns to 0 when it fires: after two misses the third roll uses percent
// plus three steps. Bonuses belong to the category index and carry over from turn to turn, even
// into another stage.
bool ClassicModeData::GenOtherBlock(const std::vector<OtherBlockInfo>& otherInfo) {
  bool hasSkill = false;
  const size_t count = std::min<size_t>(otherInfo.size(), kCategories);
  for (size_t i = 0; i < count; ++i) {
    bonusPercent[i] += kPityStep;
    if (!RandomHelper::RandomWithProbability(otherInfo[i].percent + bonusPercent[i])) continue;
    bonusPercent[i] = 0;
    blockTargets.push_back(RandomHelper::RandomInCollection(otherInfo[i].blocks));
    // Any category but the last makes GenBlocks give up one ordinary cell; the last one is added
    // on top.
    if (i + 1 < otherInfo.size()) hasSkill = true;
  }
  return hasSkill;
}

// The count lands in the member numberX2, which SetProperty then uses up for the same row.
void ClassicModeData::GenNormalBlock(const NormalBlockInfo& normalInfo, bool hasSkill) {
  normalInfo.GenBlocks(blockTargets, hasSkill, numberX2);
}

// Every row must be exactly kColumns wide, because the board is stored as flat lists without row
// marks.
void ClassicModeData::FullBlock() {
  if (static_cast<int>(blockTargets.size()) > kColumns) {
    // Checked stages never get here; cutting keeps every later row in its place.
    LogArray(blockTargets, "[ClassicModeData] a row of more than 9 cells was cut");
    blockTargets.resize(kColumns);
  }
  while (static_cast<int>(blockTargets.size()) < kColumns) blockTargets.push_back(0);
}

void ClassicModeData::ShuffArray() {
  const size_t n = blockTargets.size();
  for (size_t p = 0; p < n; ++p) std::swap(blockTargets[p], blockTargets[Random::Below(n)]);
}

// Padding comes before shuffling so that the gaps spread across the row. Values follow the
// shuffled order: on turn 7 with numberX2 at 2, the first two normal bricks get 14 and the other
// cells 7. The doubled bricks are therefore not necessarily those the numberY loop picked. Padding
// cells also get the turn as their value.
void ClassicModeData::SetProperty(int turn) {
  FullBlock();
  ShuffArray();
  for (int id : blockTargets) {
    IDs.push_back(id);
    if (numberX2 > 0 && IsNormalBlock(id)) {
      --numberX2;
      Values.push_back(2 * turn);
    } else {
      Values.push_back(turn);
    }
  }
}

// The first stage's ids decide this for every turn, whichever stage made the row.
bool ClassicModeData::IsNormalBlock(int value) const {
  if (classicModeInfos.empty()) return false;
  const auto& ids = classicModeInfos.front().normalBlock.blockIds;
  return std::find(ids.begin(), ids.end(), value) != ids.end();
}

void ClassicModeData::LogArray(const std::vector<int>& list, const std::string& name) {
  std::string line = name + ":";
  for (int v : list) line += " " + std::to_string(v);
  Debug::LogError(line);
}

// Gives the widest row that GenOtherBlock and GenBlocks can make together, and must change with
// them. With 4 + 3 ordinary cells and three categories all firing, one ordinary cell gives way: 6
// + 3 = 9.
int ClassicModeData::MostCells(const NormalBlockItemInfo& item, int categories) {
  const int ordinary = item.numberX + item.numberY;
  if (categories <= 0) return ordinary;
  // Every category firing: a special brick other than the last takes one ordinary cell's place.
  const int allFire = categories - (categories >= 2 && ordinary > 0 ? 1 : 0);
  // Only the last firing leaves every ordinary cell in place.
  return ordinary + std::max(allFire, 1);
}

// An empty result is what lets ClassicController::CanOpen open the mode. The checks add to a copy
// of the reading problems, so repeated calls do not pile up entries.
std::vector<std::string> ClassicModeData::Problems() const {
  std::vector<std::string> problems = readProblems_;
  auto problem = [&](const std::string& where, const std::string& what) {
    problems.push_back(source_ + ": " + where + ": " + what);
  };
  if (classicModeInfos.empty()) {
    problem("classicModeInfos",
            "no stages (they must cover every turn to " + std::to_string(kRows) + ")");
    // The checks below call back(), which needs at least one stage.
    return problems;
  }
  const int last = classicModeInfos.back().level;
  if (last < kRows)
    problem("classicModeInfos[" + std::to_string(classicModeInfos.size() - 1) + "].level",
            "the stages end at turn " + std::to_string(last) + "; they must cover every turn to " +
                std::to_string(kRows));
  for (size_t i = 0; i < classicModeInfos.size(); ++i) {
    const ClassicModeInfo& stage = classicModeInfos[i];
    const std::string at = "classicModeInfos[" + std::to_string(i) + "]";
    if (stage.normalBlock.blockIds.empty()) problem(at + ".normalBlock.blockIds", "empty id list");
    if (stage.normalBlock.normalBlockItemInfo.empty())
      problem(at + ".normalBlock.normalBlockItemInfo", "no way to fill a row");
    const int categories = static_cast<int>(stage.otherBlock.size());
    if (categories > kCategories)
      problem(at + ".otherBlock", std::to_string(categories) +
                                      " special categories; a stage has at most " +
                                      std::to_string(kCategories));
    for (size_t j = 0; j < stage.otherBlock.size(); ++j)
      if (stage.otherBlock[j].blocks.empty())
        problem(at + ".otherBlock[" + std::to_string(j) + "].blocks", "empty id list");
    for (size_t k = 0; k < stage.normalBlock.normalBlockItemInfo.size(); ++k) {
      const NormalBlockItemInfo& item = stage.normalBlock.normalBlockItemInfo[k];
      // The check uses the widest possible row, so an item is reported even if such a row would
      // rarely come up.
      const int most = MostCells(item, categories);
      if (most > kColumns)
        problem(at + ".normalBlock.normalBlockItemInfo[" + std::to_string(k) + "]",
                "numberX " + std::to_string(item.numberX) + " + numberY " +
                    std::to_string(item.numberY) + " with " + std::to_string(categories) +
                    " special categories make rows of up to " + std::to_string(most) +
                    " cells; a row holds " + std::to_string(kColumns));
    }
  }
  return problems;
}

// Replaces the earlier stages and problems, and does not signal failure itself: callers learn of
// bad input from Problems(). source_ is set first because the reader refers to it in every
// message.
void ClassicModeData::LoadAsset(const Json& json, const std::string& source) {
  source_ = source;
  readProblems_.clear();
  classicModeInfos.clear();
  StageReader reader{source_, readProblems_};
  if (!json.is_object()) return reader.Problem("the whole asset", "not an object");
  const Json* stages = reader.Member(json, "classicModeInfos");
  if (!stages) return;  // no stages: reported by the checks
  if (!stages->is_array()) return reader.Problem("classicModeInfos", "not a list");
  for (size_t i = 0; i < stages->size(); ++i)
    classicModeInfos.push_back(
        reader.Stage((*stages)[i], "classicModeInfos[" + std::to_string(i) + "]"));
}

}  // namespace rb
