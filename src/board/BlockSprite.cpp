// Sprite choice by life band and booster mark.
#include "board/BlockSprite.h"

#include <cmath>

namespace rb {
namespace {

// Keeps the registry in a function-local static, so it exists by the first use.
std::shared_ptr<BlockSprite>& Shared() {
  static std::shared_ptr<BlockSprite> shared;
  return shared;
}

const std::string kNone;

}  // namespace

// A value equal to a bound belongs to the next band: 0.5 gives 1, and 0.79 also gives 1. NaN would
// fall through to 7, so GetSprite filters it out first.
int BlockSpriteInfo::BandOf(float percentHp) {
  // Upper bounds of bands 0..6; band 7 is 1.8 and above.
  static constexpr float kBounds[] = {0.5f, 0.8f, 1.0f, 1.2f, 1.4f, 1.6f, 1.8f};
  for (int i = 0; i < 7; ++i)
    if (percentHp < kBounds[i]) return i;
  return 7;
}

const std::string& BlockSpriteInfo::GetSprite(float percentHp) const {
  if (useDefault || std::isnan(percentHp)) return defaultSprite;
  return blockSprites[BandOf(percentHp)];
}

BlockSprite* BlockSprite::Instance() {
  auto& shared = Shared();
  if (!shared) shared = std::make_shared<BlockSprite>();
  return shared.get();
}

// Replacing the registry can free the old one, so don't hold on to pointers from Instance.
void BlockSprite::SetInstance(std::shared_ptr<BlockSprite> sprites) {
  Shared() = std::move(sprites);
}

// With several marks set, thunder wins over missile, and missile over laser.
const std::string& BlockSprite::GetSprite(int blockID, float percentHp, bool isThunder,
                                          bool isMissile, bool isLaser) const {
  if (isThunder) return thunderBrickSprite;
  if (isMissile) return missileBrickSprite;
  if (isLaser) return laserBrickSprite;
  for (const BlockSpriteInfo& info : blockSpriteInfos)
    if (info.blockID == blockID) return info.GetSprite(percentHp);
  return kNone;
}

}  // namespace rb
