// Sort-mode progress: the level being played (per run) and the highest unlocked level (saved
// as {"lu":N} under "smk"), with the mode's level texts and sprites.
#pragma once

#include <memory>
#include <string>

#include "platform/Json.h"

namespace rb {

class BrickSortLoader;
class SortDataBrickSprite;

class BrickSortModeData {
 public:
  BrickSortModeData();
  ~BrickSortModeData();

  // The level texts and the sprite set; read on first use from the assets named below when the
  // scene (or a test) gives none.
  std::shared_ptr<BrickSortLoader> gameLoader;
  std::shared_ptr<SortDataBrickSprite> sortDataBrickGroup;
  std::string gameLoaderAsset = "BrickSortLoader";
  std::string spriteAsset = "SortDataBrickSprite";

  int lv = 0;  // current level index; never saved
  int ul = 0;  // highest unlocked level index

  struct SaveData {
    int lu = 0;
    int LevelUnlocked() const { return lu; }
    void SetData(int maxReachLevel) { lu = maxReachLevel; }
    template <class Self, class V>
    static void Fields(Self& self, V& v) {
      v("lu", self.lu);
    }
  };

  BrickSortLoader& GameLoader();
  SortDataBrickSprite& BrickSprite();
  void SetBrickSprite(std::shared_ptr<SortDataBrickSprite> sprites) {
    sortDataBrickGroup = std::move(sprites);
  }
  int CurrentLevel() const { return lv; }
  int UnlockLevel() const { return ul; }

  // Entering the mode: the current level becomes the highest unlocked one.
  void SetCurrentLevel() { lv = ul; }
  // Only to a level that is unlocked.
  void SetCurrentLevel(int value) {
    if (ul >= value) lv = value;
  }
  void SetCurrentNextLevel() { ++lv; }
  // One more level unlocked, up to the loader's maxLevel.
  void SetNextUnlockLevel();

  std::string SaveToJson() const;
  // An empty text means nothing unlocked yet; an unreadable one reads as 0.
  void LoadFromJson(const std::string& json);

  // The asset: {"gameLoader": "<asset name>", "sortDataBrickGroup": "<asset name>"}.
  void LoadAsset(const Json& json, const std::string& source);
};

}  // namespace rb
