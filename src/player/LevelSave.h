// The star record of one level in the profile.
#pragma once

namespace rb {

class Inventory;

struct LevelSave {
  int lv = 0;  // 0-based level index; the level list also asks for negative placeholders
  int s = -1;  // stars of the latest win (1..3), -1 while never won

  LevelSave() = default;
  LevelSave(int level, int stars) : lv(level), s(stars) {}

  // Stores the stars of a win and moves the star counter (item 59) by the difference, so the
  // counter stays the sum of the stored stars; a replay won with fewer stars lowers both.
  void AddStar(int value);
  void AddStar(int value, Inventory& inventory);

  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v("lv", self.lv);
    v("s", self.s);
  }
};

}  // namespace rb
