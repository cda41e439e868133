// The game's random picks: elements of collections, percent chances, ranges and shuffles.
// Every draw goes through rb::Random, so a seed replays them all.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <iterator>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/Random.h"

namespace rb {

struct IntRange {
  int start = 0;
  int end = 0;
};

struct FloatRange {
  float start = 0;
  float end = 0;
};

class RandomHelper {
 public:
  // A uniformly drawn element; T{} for an empty or missing collection.
  template <class T>
  static T RandomInCollection(const std::vector<T>& list) {
    return Pick(list, list.size());
  }
  template <class T, std::size_t N>
  static T RandomInCollection(const std::array<T, N>& array) {
    return Pick(array, N);
  }
  template <class T>
  static T RandomInCollection(const std::vector<T>* list) {
    return list ? Pick(*list, list->size()) : T{};
  }
  // Among the first min(maxLength, length) elements.
  template <class T>
  static T RandomInCollection(int maxLength, const std::vector<T>& array) {
    return Pick(array, Limit(maxLength, array.size()));
  }
  template <class T, std::size_t N>
  static T RandomInCollection(int maxLength, const std::array<T, N>& array) {
    return Pick(array, Limit(maxLength, N));
  }
  // A cell of a [row][column] grid: the row, then the column, each drawn uniformly. T{} when
  // the grid or the drawn row is empty.
  template <class T>
  static T RandomInCollection(const std::vector<std::vector<T>>& grid) {
    if (grid.empty()) return T{};
    const auto& row = grid[Random::Below(grid.size())];
    return Pick(row, row.size());
  }

  // True when p >= a random integer from 1 to 100: p percent chance.
  static bool RandomWithProbability(double p);
  // True when p >= a random float in [0, 100).
  static bool RandomWithPercent(double p);
  // With r a random integer from 1 to 100: the index of the first running sum of `weights`
  // that is >= r, or -1.
  static int RandomWithPercent(const std::vector<int>& weights);
  static int RandomWithPercent(const std::vector<float>& weights);

  // From start to end, both included (in either order).
  static int RandomInRange(IntRange range);
  static float RandomInRange(FloatRange range);

  // In place: from the last position down, the item at a uniformly drawn position among the
  // remaining ones changes places with the last remaining one.
  template <class C>
  static void Shuffle(C& list) {
    for (std::size_t i = std::size(list); i > 1; --i) {
      std::size_t j = Random::Below(i);
      using std::swap;
      swap(list[j], list[i - 1]);
    }
  }
  // The same swaps on both; drawn over `array`, and skipped in `array1` where it is too short.
  template <class A, class B>
  static void Shuffle(A& array, B& array1) {
    const std::size_t other = std::size(array1);
    if (other != std::size(array)) WarnLengthMismatch(std::size(array), other);
    for (std::size_t i = std::size(array); i > 1; --i) {
      std::size_t j = Random::Below(i);
      using std::swap;
      swap(array[j], array[i - 1]);
      if (i - 1 < other) swap(array1[j], array1[i - 1]);
    }
  }

 private:
  template <class C>
  static auto Pick(const C& items, std::size_t count) {
    using T = std::decay_t<decltype(items[0])>;
    return count == 0 ? T{} : items[Random::Below(count)];
  }
  static std::size_t Limit(int maxLength, std::size_t length) {
    return maxLength <= 0 ? 0 : std::min(static_cast<std::size_t>(maxLength), length);
  }
  static void WarnLengthMismatch(std::size_t length, std::size_t length1);
};

}  // namespace rb
