// The random source and the game's random picks: seeds replay, ranges hold their ends, and the
// draws are unbiased.
#include "platform/RandomHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <set>

#include "platform/store/LogCapture.h"

namespace rb {
namespace {

// How often `draw` comes out true in `n` tries.
template <class F>
double Frequency(int n, F draw) {
  int hits = 0;
  for (int i = 0; i < n; ++i) hits += draw() ? 1 : 0;
  // The cast comes before the division; dividing two ints would give 0 or 1.
  return static_cast<double>(hits) / n;
}

TEST(RandomTest, ASeedReplaysEveryKindOfDraw) {
  // Every draw takes from the one shared engine, so the list depends on the order of the calls as
  // well as on the seed. An extra draw inside any helper shifts all results after it.
  auto run = [] {
    std::vector<double> out;
    std::vector<int> deck{1, 2, 3, 4, 5, 6, 7, 8};
    RandomHelper::Shuffle(deck);
    out.insert(out.end(), deck.begin(), deck.end());
    out.push_back(Random::Range(0, 1000));
    out.push_back(Random::Range(-2.f, 2.f));
    out.push_back(Random::Value());
    out.push_back(RandomHelper::RandomInRange(IntRange{2, 6}));
    out.push_back(RandomHelper::RandomWithPercent(std::vector<int>{10, 20, 30}));
    out.push_back(RandomHelper::RandomInCollection(std::vector<int>{4, 5, 6}));
    return out;
  };
  Random::Seed(2024);
  EXPECT_EQ(Random::CurrentSeed(), 2024u);
  const auto first = run();
  Random::Seed(2024);
  EXPECT_EQ(run(), first);
  Random::Seed(2025);
  EXPECT_NE(run(), first);
}

TEST(RandomTest, DrawsDoNotDependOnTheStandardLibrarysDistributions) {
  // Fixed by the engine (standardised) and our own mapping of its output.
  Random::Seed(7);
  std::vector<int> draws;
  for (int i = 0; i < 8; ++i) draws.push_back(Random::Range(0, 100));
  // A second engine with the same seed runs in step with Random, one output per draw. A rejected
  // output would put the two out of step, so another seed or bound may need a new look.
  std::mt19937_64 engine(7);
  std::vector<int> expected;
  for (int i = 0; i < 8; ++i) expected.push_back(static_cast<int>(engine() % 100));
  // 2^64 mod 100 values are rejected; for these seeds none of the first draws is.
  EXPECT_EQ(draws, expected);
  Random::Seed(7);
  // The top 53 of 64 bits times 2^-53: every result is exact in a double and lies in [0, 1), with
  // 1 out of reach.
  EXPECT_EQ(Random::Fraction(), static_cast<double>(std::mt19937_64(7)() >> 11) * 0x1.0p-53);
}

TEST(RandomTest, RangesKeepTheirEnds) {
  Random::Seed(1);
  std::set<int> ints, inclusive, reversed;
  bool floatsInside = true;
  for (int i = 0; i < 2000; ++i) {
    // Range leaves out its upper end for ints, so 7 does not appear, while an IntRange holds both
    // ends and may be given either way round. With 2000 draws over at most five values, missing
    // one by chance is practically impossible.
    ints.insert(Random::Range(3, 7));
    inclusive.insert(RandomHelper::RandomInRange(IntRange{2, 6}));
    reversed.insert(RandomHelper::RandomInRange(IntRange{6, 2}));
    float f = Random::Range(1.5f, 2.5f);
    float g = RandomHelper::RandomInRange(FloatRange{-1.f, -3.f});
    float v = Random::Value();
    floatsInside =
        floatsInside && f >= 1.5f && f <= 2.5f && g >= -3.f && g <= -1.f && v >= 0 && v <= 1;
  }
  EXPECT_EQ(ints, (std::set<int>{3, 4, 5, 6}));
  EXPECT_EQ(inclusive, (std::set<int>{2, 3, 4, 5, 6}));
  EXPECT_EQ(reversed, inclusive);
  EXPECT_TRUE(floatsInside);

  // An empty or backward int range gives its first argument. Range(5, 2) is not swapped, unlike
  // IntRange{6, 2} above.
  EXPECT_EQ(Random::Range(5, 5), 5);
  EXPECT_EQ(Random::Range(5, 2), 5);
  EXPECT_EQ(RandomHelper::RandomInRange(IntRange{4, 4}), 4);
  EXPECT_EQ(RandomHelper::RandomInRange(FloatRange{0.5f, 0.5f}), 0.5f);
  // The widest ranges neither overflow nor hang.
  Random::Between(INT64_MIN, INT64_MAX);
  // The width is 2^32 - 1, more than an int can hold, so the subtraction has to be done in a wider
  // or unsigned type.
  int wide = Random::Range(INT32_MIN, INT32_MAX);
  EXPECT_LT(wide, INT32_MAX);
  // Every int is a valid answer here, so there is nothing to compare; the call only has to return.
  int full = RandomHelper::RandomInRange(IntRange{INT32_MIN, INT32_MAX});
  (void)full;
}

TEST(RandomTest, BelowIsUnbiasedEvenForHugeBounds) {
  // With n = 3 * 2^62, taking the raw value modulo n would put half of the draws below 2^62;
  // a uniform draw puts a third there.
  Random::Seed(99);
  // n is three quarters of 2^64. A raw value in the top quarter would fold back onto 0 to 2^62 and
  // add its quarter to the one already there, which makes the half.
  const uint64_t n = 3 * (uint64_t{1} << 62);
  // The standard deviation over 30000 draws is about 0.003, so 0.015 leaves room for chance yet is
  // far from the 0.5 of a biased draw.
  EXPECT_NEAR(Frequency(30000, [&] { return Random::Below(n) < (uint64_t{1} << 62); }), 1.0 / 3,
              0.015);
  // A bound of 0 has no valid result; 0 is returned instead of a division by zero.
  EXPECT_EQ(Random::Below(0), 0u);
  EXPECT_EQ(Random::Below(1), 0u);
}

TEST(RandomHelperTest, CollectionsGiveUniformElementsOrTheDefault) {
  Random::Seed(3);
  const std::vector<int> list{10, 20, 30, 40, 50};
  const std::array<std::string, 3> names{"a", "b", "c"};
  std::map<int, int> counts;
  std::set<std::string> seenNames, firstTwo;
  for (int i = 0; i < 5000; ++i) {
    counts[RandomHelper::RandomInCollection(list)]++;
    seenNames.insert(RandomHelper::RandomInCollection(names));
    // The leading number limits the pick to that many elements from the front, so "c" cannot come
    // up.
    firstTwo.insert(RandomHelper::RandomInCollection(2, names));
  }
  ASSERT_EQ(counts.size(), 5u);
  // 5000 draws over five values give 1000 apiece with a standard deviation of about 28; the margin
  // of 120 is more than four of those.
  for (auto [value, count] : counts) EXPECT_NEAR(count, 1000, 120) << value;
  EXPECT_EQ(seenNames, (std::set<std::string>{"a", "b", "c"}));
  EXPECT_EQ(firstTwo, (std::set<std::string>{"a", "b"}));

  const std::vector<int> empty;
  // The pointer form takes null as an empty collection and gives the element type's default.
  const std::vector<int>* missing = nullptr;
  EXPECT_EQ(RandomHelper::RandomInCollection(empty), 0);
  EXPECT_EQ(RandomHelper::RandomInCollection(missing), 0);
  EXPECT_EQ(RandomHelper::RandomInCollection(std::array<std::string, 0>{}), "");
  // A limit of zero or less gives the default, while one beyond the size, like the 99 below, is
  // cut to the size.
  EXPECT_EQ(RandomHelper::RandomInCollection(0, list), 0);
  EXPECT_EQ(RandomHelper::RandomInCollection(-4, list), 0);
  std::set<int> all;
  for (int i = 0; i < 500; ++i) all.insert(RandomHelper::RandomInCollection(99, list));
  EXPECT_EQ(all.size(), 5u);
}

TEST(RandomHelperTest, GridCellsAreAllReachable) {
  Random::Seed(4);
  const std::vector<std::vector<int>> grid{{1, 2, 3}, {4, 5, 6}};
  std::set<int> cells;
  for (int i = 0; i < 600; ++i) cells.insert(RandomHelper::RandomInCollection(grid));
  EXPECT_EQ(cells, (std::set<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(RandomHelper::RandomInCollection(std::vector<std::vector<int>>{}), 0);
  // A grid can have rows and still no cell; an empty row gives the default rather than an index
  // into nothing.
  EXPECT_EQ(RandomHelper::RandomInCollection(std::vector<std::vector<int>>{{}}), 0);
}

TEST(RandomHelperTest, PercentChancesMatchTheirDefinitions) {
  Random::Seed(5);
  const int n = 40000;
  struct Case {
    const char* what;
    double p;
    bool integer;  // RandomWithProbability (1..100) or RandomWithPercent ([0, 100))
    double expected;
  };
  // The two helpers differ in their draw. RandomWithProbability compares with a whole number from
  // 1 to 100, so 0.5 is below the smallest draw and fails each time. RandomWithPercent draws a
  // fraction from [0, 100), so 12.5 gives exactly one in eight.
  for (const Case& c : {Case{"never", 0, true, 0}, Case{"always", 100, true, 1},
                        Case{"30 of 100", 30, true, 0.30}, Case{"half a step", 0.5, true, 0},
                        Case{"float never", 0, false, 0}, Case{"float always", 100, false, 1},
                        Case{"12.5 percent", 12.5, false, 0.125}, Case{"above", 150, false, 1}}) {
    double f = Frequency(n, [&] {
      return c.integer ? RandomHelper::RandomWithProbability(c.p)
                       : RandomHelper::RandomWithPercent(c.p);
    });
    // With 40000 tries the standard deviation is at most about 0.0023 for these chances, so 0.01
    // is a margin of more than four.
    EXPECT_NEAR(f, c.expected, 0.01) << c.what;
  }
}

TEST(RandomHelperTest, WeightsPickTheFirstRunningSumReachingTheDraw) {
  Random::Seed(6);
  struct Case {
    std::vector<int> weights;
    std::map<int, double> expected;  // index -> share of the draws
  };
  // A whole draw from 1 to 100 is held against the running sums. For {20, 20} these are 20 and 40:
  // 1 to 20 gives index 0, 21 to 40 gives 1, and the other 60 draws give -1. For {50, 0, 50} the
  // sum stays at 50 over the empty slot, so a draw of 50 has already stopped at index 0. For {150,
  // 10} the first sum covers every draw.
  const std::vector<Case> cases = {
      {{30, 70}, {{0, 0.30}, {1, 0.70}}},
      {{20, 20}, {{0, 0.20}, {1, 0.20}, {-1, 0.60}}},
      {{50, 0, 50}, {{0, 0.50}, {2, 0.50}}},  // an empty slot is never chosen
      {{100}, {{0, 1.0}}},
      {{0, 0}, {{-1, 1.0}}},
      {{}, {{-1, 1.0}}},
      {{150, 10}, {{0, 1.0}}},
  };
  const int n = 20000;
  for (const Case& c : cases) {
    std::map<int, int> counts;
    for (int i = 0; i < n; ++i) counts[RandomHelper::RandomWithPercent(c.weights)]++;
    std::map<int, double> shares;
    for (auto [index, count] : counts) shares[index] = static_cast<double>(count) / n;
    // Catches an index that was drawn but not expected. It has to come before the loop below,
    // where shares[index] would insert a missing entry.
    ASSERT_EQ(shares.size(), c.expected.size()) << ::testing::PrintToString(c.weights);
    for (auto [index, share] : c.expected) EXPECT_NEAR(shares[index], share, 0.015) << index;
  }
  std::map<int, int> floats;
  // Here the draw is whole although the weight is a float, so the half is lost and the share is
  // 0.12; the single-chance form above gives 0.125 for the same number.
  for (int i = 0; i < n; ++i) floats[RandomHelper::RandomWithPercent(std::vector<float>{12.5f})]++;
  EXPECT_NEAR(floats[0] / static_cast<double>(n), 0.12, 0.01);  // r is whole: 1..12 pass
}

TEST(RandomHelperTest, ShuffleGivesEveryOrderEquallyOften) {
  Random::Seed(8);
  std::map<std::vector<char>, int> orders;
  // The 24 orders of four items should come up 1000 times each, with a standard deviation of about
  // 31. A shuffle that swaps each place with any of the four has 4^4 = 256 equal paths, which
  // cannot be shared evenly among 24.
  const int n = 24000;
  for (int i = 0; i < n; ++i) {
    std::vector<char> v{'a', 'b', 'c', 'd'};
    RandomHelper::Shuffle(v);
    orders[v]++;
  }
  ASSERT_EQ(orders.size(), 24u);
  for (const auto& [order, count] : orders) EXPECT_NEAR(count, n / 24, 150);

  std::array<int, 1> one{9};
  RandomHelper::Shuffle(one);
  // Nothing to swap: an empty container must come through without size - 1 wrapping round to a
  // huge index.
  std::vector<int> none;
  RandomHelper::Shuffle(none);
  EXPECT_EQ(one[0], 9);
}

TEST(RandomHelperTest, ShuffleOfTwoArraysKeepsThemPaired) {
  Random::Seed(9);
  std::vector<int> ids{1, 2, 3, 4, 5, 6, 7, 8, 9};
  std::array<int, 9> values{10, 20, 30, 40, 50, 60, 70, 80, 90};
  RandomHelper::Shuffle(ids, values);
  // Guards against a shuffle that does nothing, which would pass the pairing check below. It
  // relies on the fixed seed, since a true shuffle may return the original order.
  EXPECT_NE(ids, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  // The values start as ten times the ids, so any swap made in one array but not in the other
  // breaks the product.
  for (size_t i = 0; i < ids.size(); ++i) EXPECT_EQ(values[i], ids[i] * 10) << i;

  // The same seed shuffles one array the same way alone.
  Random::Seed(9);
  std::vector<int> alone{1, 2, 3, 4, 5, 6, 7, 8, 9};
  RandomHelper::Shuffle(alone);
  // The paired form must take the same draws in the same order as the single one; changing the
  // loop of either alone breaks this.
  EXPECT_EQ(alone, ids);

  LogCapture log;
  std::vector<int> longer{1, 2, 3, 4, 5};
  std::vector<int> shorter{10, 20};
  RandomHelper::Shuffle(longer, shorter);
  // Unequal lengths give one log line. The sorts below leave open whether anything moved and check
  // only that no element was lost, doubled or carried across.
  EXPECT_EQ(log.lines.size(), 1u);
  std::sort(longer.begin(), longer.end());
  std::sort(shorter.begin(), shorter.end());
  EXPECT_EQ(longer, (std::vector<int>{1, 2, 3, 4, 5}));
  EXPECT_EQ(shorter, (std::vector<int>{10, 20}));
}

}  // namespace
}  // namespace rb
