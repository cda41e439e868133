// A* over packed states. A tube is 16 bits, four 4-bit colours from the bottom up (0 = no piece);
// a state is its tubes sorted, so permutations of the same tubes meet in one entry.
#include "sort/SortSolver.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>

#include "sort/SortRules.h"

namespace rb {
namespace {

using Code = uint16_t;
using State = std::array<Code, SortSolver::kMaxTubes>;

constexpr int kCapacity = SortRules::kTubeCapacity;

// The highest non-zero digit gives the count, because colours start at 1 and a tube has no gaps:
// 0x0021 is below 0x100, so it holds two pieces.
int CountOf(Code code) {
  if (code == 0) return 0;
  if (code < 0x10) return 1;
  if (code < 0x100) return 2;
  if (code < 0x1000) return 3;
  return 4;
}

// Needs a count of at least 1, or the shift would be negative. For 0x0321 with count 3 the shift
// is 8 and the top is 3.
int TopOf(Code code, int count) {
  return (code >> (4 * (count - 1))) & 0xF;
}

// `count` is the tube's count before the push and must be below 4: Push(0x0021, 2, 3) gives
// 0x0321.
Code Push(Code code, int count, int colour) {
  return static_cast<Code>(code | (colour << (4 * count)));
}

// Clears the top digit, so 0x0321 with count 3 becomes 0x0021. The tube must not be empty.
Code Pop(Code code, int count) {
  return static_cast<Code>(code & ~(0xF << (4 * (count - 1))));
}

// Largest first also puts the empty tubes, code 0, at the end, where LowerBound and the search
// loops stop at them.
void Canonical(State& s) {
  // Insertion sort, largest first: a move changes two tubes of an already sorted state.
  for (int i = 1; i < SortSolver::kMaxTubes; ++i) {
    Code v = s[i];
    int j = i - 1;
    while (j >= 0 && s[j] < v) {
      s[j + 1] = s[j];
      --j;
    }
    s[j + 1] = v;
  }
}

// Every piece resting on another colour must move at least once; so must every run at the
// bottom of a tube except the longest run of its colour, since a colour ends in one tube.
int LowerBound(const State& s) {
  int h = 0;
  std::array<uint8_t, 16> sum{}, best{};
  for (Code code : s) {
    if (code == 0) break;  // empties sort last
    const int count = CountOf(code);
    const int bottom = code & 0xF;
    int run = 1;
    while (run < count && ((code >> (4 * run)) & 0xF) == bottom) ++run;
    // For 0x1121 the bottom run is one piece long and the three above it count, the upper 1s
    // included, since the 2 below them has to leave.
    h += count - run;
    sum[bottom] = static_cast<uint8_t>(sum[bottom] + run);
    best[bottom] = std::max<uint8_t>(best[bottom], static_cast<uint8_t>(run));
  }
  // Two tubes of 0x0011 give colour 1 a sum of 4 and a best of 2, so 2 is added: one pair has to
  // join the other.
  for (int c = 1; c < 16; ++c) h += sum[c] - best[c];
  return h;
}

// Spreads the input over the whole word, which matters because StateTable picks a slot from the
// low bits alone.
uint64_t Mix(uint64_t x) {
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ULL;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebULL;
  x ^= x >> 31;
  return x;
}

// Takes the sixteen codes as four 64-bit words and feeds each into the hash of those before it.
// The loop bounds assume kMaxTubes is 16. Equal puzzles hash alike only if the state is in
// canonical order.
uint64_t HashOf(const State& s) {
  uint64_t h = 0x9e3779b97f4a7c15ULL;
  for (int w = 0; w < 4; ++w) {
    uint64_t word = 0;
    for (int k = 0; k < 4; ++k) word |= uint64_t(s[w * 4 + k]) << (16 * k);
    h = Mix(h ^ word);
  }
  return h;
}

// One state seen by the search: `g` is the moves taken to reach it, `h` the estimate of those
// left, and `parent` an index into the node list, UINT32_MAX at the root. Moves are kept as tube
// contents, since Canonical reorders the tubes and a position would mean nothing later.
struct Node {
  State state;
  uint32_t parent;
  Code fromCode, toCode;  // the two tubes the move came from and went to, before it
  uint8_t g, h;
  bool closed;
};

// Open addressing over node indices (+1; 0 is an empty slot).
class StateTable {
 public:
  // Holds a reference to the node vector and looks nodes up by index, so the vector may reallocate
  // as it grows.
  explicit StateTable(const std::vector<Node>& nodes) : nodes_(nodes) { slots_.assign(1 << 16, 0); }

  // The index of `s`, or -1; `slot` is where it would go.
  int64_t Find(const State& s, uint64_t hash, size_t& slot) const {
    const size_t mask = slots_.size() - 1;
    // Linear probing. It ends at an empty slot at the latest, because Insert keeps the table no
    // more than half full.
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
      const uint32_t v = slots_[i];
      if (v == 0) return slot = i, -1;
      if (nodes_[v - 1].state == s) return v - 1;
    }
  }
  // `slot` must come from a Find with no Insert since, as growing moves the entries. The node has
  // to be in the vector already, because Grow hashes its state again.
  void Insert(size_t slot, uint32_t index) {
    slots_[slot] = index + 1;
    if (++used_ * 2 > slots_.size()) Grow();
  }

 private:
  // Doubling keeps the size a power of two, as the mask requires. After the swap `old` holds the
  // former entries, and each is placed anew because the wider mask can send it to another slot.
  void Grow() {
    std::vector<uint32_t> old(slots_.size() * 2, 0);
    old.swap(slots_);
    const size_t mask = slots_.size() - 1;
    for (uint32_t v : old) {
      if (!v) continue;
      size_t i = HashOf(nodes_[v - 1].state) & mask;
      while (slots_[i]) i = (i + 1) & mask;
      slots_[i] = v;
    }
  }

  const std::vector<Node>& nodes_;
  std::vector<uint32_t> slots_;
  size_t used_ = 0;
};

}  // namespace

const char* SortResultName(SortSolution::Result result) {
  switch (result) {
    case SortSolution::Result::Solved:
      return "solved";
    case SortSolution::Result::Unsolvable:
      return "unsolvable";
    case SortSolution::Result::GaveUp:
      return "gave up";
    case SortSolution::Result::Refused:
      return "refused";
  }
  return "?";
}

// Packs the tubes into codes, settles by counting what needs no search, then expands states in
// order of f until one has a bound of zero. The path is read back through the parents.
SortSolution SortSolver::Solve(const SortTubeLists& tubes) const {
  SortSolution out;
  const int n = static_cast<int>(tubes.size());
  if (n > kMaxTubes) {
    out.result = SortSolution::Result::Refused;
    out.problem =
        std::to_string(n) + " tubes; the solver takes at most " + std::to_string(kMaxTubes);
    return out;
  }
  // Colours become 1..k in order of appearance.
  std::map<int, int> colourOf;
  std::map<int, int> pieces;
  std::vector<Code> start(static_cast<size_t>(n), 0);
  for (int t = 0; t < n; ++t) {
    const auto& list = tubes[static_cast<size_t>(t)];
    if (static_cast<int>(list.size()) > kCapacity) {
      out.result = SortSolution::Result::Refused;
      out.problem = "tube " + std::to_string(t) + " holds " + std::to_string(list.size()) +
                    " pieces; a tube holds " + std::to_string(kCapacity);
      return out;
    }
    int count = 0;
    for (auto it = list.rbegin(); it != list.rend(); ++it) {  // bottom first
      // emplace leaves a known id as it is, so the first id gets 1 and keeps it when it appears
      // again. Numbers stop at 15 to fit four bits, with 0 kept for no piece.
      auto [entry, added] = colourOf.emplace(*it, static_cast<int>(colourOf.size()) + 1);
      if (entry->second > kMaxColours) {
        out.result = SortSolution::Result::Refused;
        out.problem = "more than " + std::to_string(kMaxColours) + " colours";
        return out;
      }
      ++pieces[*it];
      start[static_cast<size_t>(t)] = Push(start[static_cast<size_t>(t)], count++, entry->second);
    }
  }
  int tubesNeeded = 0;
  // Six pieces of one colour leave 6 % 4 = 2 over, so no search is needed to reject them.
  for (auto [id, count] : pieces) {
    if (count % kCapacity != 0) {
      out.result = SortSolution::Result::Unsolvable;
      out.problem = "colour " + std::to_string(id) + " has " + std::to_string(count) +
                    " pieces, which cannot fill whole tubes of " + std::to_string(kCapacity);
      return out;
    }
    tubesNeeded += count / kCapacity;
  }
  if (tubesNeeded > n) {
    out.result = SortSolution::Result::Unsolvable;
    out.problem = "the pieces fill " + std::to_string(tubesNeeded) + " tubes but there are " +
                  std::to_string(n);
    return out;
  }

  std::vector<Node> nodes;
  nodes.reserve(std::min<size_t>(maxStates, 1 << 16));
  StateTable table(nodes);
  std::vector<std::vector<uint32_t>> open;  // by f = g + h, each a stack
  // An index can be in several buckets at once: a state reached by a shorter way is pushed again
  // and its older entry stays behind.
  auto push = [&](uint32_t index) {
    const size_t f = size_t(nodes[index].g) + nodes[index].h;
    if (open.size() <= f) open.resize(f + 1);
    open[f].push_back(index);
  };

  {
    // The codes past `n` stay zero and sort to the end. The move loops stop at `n`, so these
    // padding tubes are never used as extra empty ones.
    Node root{};
    std::copy(start.begin(), start.end(), root.state.begin());
    Canonical(root.state);
    root.parent = UINT32_MAX;
    // With h at 0, f equals g and the buckets are the levels of a breadth-first search.
    root.h = lowerBound ? static_cast<uint8_t>(LowerBound(root.state)) : 0;
    size_t slot = 0;
    table.Find(root.state, HashOf(root.state), slot);
    nodes.push_back(root);
    table.Insert(slot, 0);
    push(0);
  }

  int64_t goal = -1;
  bool gaveUp = false;
  // One move lowers the bound by at most 1, so a child goes into this bucket or a later one and no
  // earlier bucket has to be visited again. The size is read on each pass because push adds
  // buckets.
  for (size_t f = 0; f < open.size() && goal < 0 && !gaveUp; ++f) {
    while (!open[f].empty()) {
      const uint32_t index = open[f].back();
      open[f].pop_back();
      Node& node = nodes[index];
      if (node.closed || size_t(node.g) + node.h != f) continue;  // stale entry
      // Tested when a state is taken out, not when it is created, since a shorter way to it may
      // turn up in between. Without stored bounds the test has to compute one here.
      if (lowerBound ? node.h == 0 : LowerBound(node.state) == 0) {
        goal = index;
        break;
      }
      node.closed = true;
      // Copied because adding a child can reallocate `nodes` and leave the `node` reference
      // dangling.
      const State state = node.state;
      const int g = node.g;
      // `g` is stored in eight bits, so a 256th move would wrap to 0.
      if (g + 1 > UINT8_MAX) continue;  // far beyond any level we make
      for (int i = 0; i < n; ++i) {
        const Code from = state[i];
        // Empty tubes sort last, so there is nothing left to lift from here on.
        if (from == 0) break;
        if (i > 0 && state[i - 1] == from) continue;  // the same tube again
        const int fromCount = CountOf(from);
        const int colour = TopOf(from, fromCount);
        // A full tube of colour 15 has this same code; skipping it is harmless, as it could not
        // take a piece anyway.
        Code lastTarget = 0xFFFF;
        for (int j = 0; j < n; ++j) {
          if (j == i) continue;
          const Code to = state[j];
          if (to == lastTarget) continue;  // equal tubes give equal states: one stands for all
          const int toCount = CountOf(to);
          if (toCount == 0) {
            if (fromCount == 1) continue;  // a lone piece into an empty tube changes nothing
          } else if (!SortRules::CanDrop(colour, toCount, TopOf(to, toCount))) {
            continue;
          }
          lastTarget = to;
          State next = state;
          next[i] = Pop(from, fromCount);
          next[j] = Push(to, toCount, colour);
          Canonical(next);
          const uint64_t hash = HashOf(next);
          size_t slot = 0;
          const int64_t seen = table.Find(next, hash, slot);
          if (seen >= 0) {
            Node& other = nodes[static_cast<size_t>(seen)];
            // The state keeps its `h`, takes the shorter way and is queued under a smaller f. Its
            // old entry no longer matches its bucket and is dropped there.
            if (!other.closed && other.g > g + 1) {
              other.g = static_cast<uint8_t>(g + 1);
              other.parent = index;
              other.fromCode = from;
              other.toCode = to;
              push(static_cast<uint32_t>(seen));
            }
            continue;
          }
          // Comes after the lookup, so reaching a known state again costs nothing from the budget.
          if (nodes.size() >= maxStates) {
            gaveUp = true;
            break;
          }
          Node child{};
          child.state = next;
          child.parent = index;
          child.fromCode = from;
          child.toCode = to;
          child.g = static_cast<uint8_t>(g + 1);
          child.h = lowerBound ? static_cast<uint8_t>(LowerBound(next)) : 0;
          const uint32_t childIndex = static_cast<uint32_t>(nodes.size());
          nodes.push_back(child);
          table.Insert(slot, childIndex);
          push(childIndex);
        }
        if (gaveUp) break;
      }
      if (gaveUp) break;
    }
  }
  out.states = nodes.size();
  if (goal < 0) {
    out.result = gaveUp ? SortSolution::Result::GaveUp : SortSolution::Result::Unsolvable;
    if (gaveUp)
      out.problem = "no answer within " + std::to_string(maxStates) + " states";
    else
      out.problem = "no sequence of moves sorts the tubes";
    return out;
  }

  // Walk back to the start, then replay on the tubes as given to name them by index.
  std::vector<std::pair<Code, Code>> steps;
  // The goal comes first in this walk, hence the reversal. The root adds no step, having no move
  // before it.
  for (uint32_t i = static_cast<uint32_t>(goal); nodes[i].parent != UINT32_MAX; i = nodes[i].parent)
    steps.emplace_back(nodes[i].fromCode, nodes[i].toCode);
  std::reverse(steps.begin(), steps.end());
  std::vector<Code> actual = start;
  // A code names contents, not a tube, so the first tube with those contents serves; equal tubes
  // are interchangeable. `t != from` matters when both codes are the same, as when one 0x0001 goes
  // onto another.
  for (auto [fromCode, toCode] : steps) {
    int from = -1, to = -1;
    for (int t = 0; t < n && from < 0; ++t)
      if (actual[t] == fromCode) from = t;
    for (int t = 0; t < n && to < 0; ++t)
      if (t != from && actual[t] == toCode) to = t;
    const int fromCount = CountOf(actual[from]);
    const int colour = TopOf(actual[from], fromCount);
    actual[to] = Push(actual[to], CountOf(actual[to]), colour);
    actual[from] = Pop(actual[from], fromCount);
    out.path.push_back({from, to});
  }
  out.result = SortSolution::Result::Solved;
  out.moves = static_cast<int>(out.path.size());
  return out;
}

}  // namespace rb
