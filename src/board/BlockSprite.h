// Which sprite a brick shows: per brick id, eight sprites by life band (life left over the
// level's ball count), or one default; marked bricks show their booster's sprite.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

namespace rb {

struct BlockSpriteInfo {
  static constexpr int kBands = 8;

  int blockID = 0;
  bool useDefault = false;
  std::string defaultSprite;
  std::array<std::string, kBands> blockSprites;  // lightest life band first

  int BlockID() const { return blockID; }
  const std::string& DefaultSprite() const { return defaultSprite; }
  const std::array<std::string, kBands>& BlockSprites() const { return blockSprites; }

  // The band of `percentHp` (life over ball count); the default sprite for NaN or useDefault.
  const std::string& GetSprite(float percentHp) const;
  // The band index 0..7 of a ratio that is a number.
  static int BandOf(float percentHp);
};

class BlockSprite {
 public:
  std::vector<BlockSpriteInfo> blockSpriteInfos;
  std::string thunderBrickSprite;
  std::string missileBrickSprite;
  std::string laserBrickSprite;

  // The registry in use: the one set last, else an empty one.
  static BlockSprite* Instance();
  static void SetInstance(std::shared_ptr<BlockSprite> sprites);

  // "" when no info has `blockID`.
  const std::string& GetSprite(int blockID, float percentHp, bool isThunder = false,
                               bool isMissile = false, bool isLaser = false) const;
};

}  // namespace rb
