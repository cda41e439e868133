/*
 * Finds the look of the player's current ball: the catalogue item whose id matches the profile's
 * gives the icon and, when it is a ball item, the size that sets the scale.
 */
#include "shooting/BallSkins.h"

#include "player/ItemDatabase.h"
#include "player/PlayerInfo.h"
#include "player/ResourceManager.h"

namespace rb {

float BallSizeScale(BallSize size) {
  switch (size) {
    case BallSize::Large:
      return 0.6f;
    case BallSize::Medium:
      return 0.5f;
    default:
      return 0.4f;
  }
}

BallSkin CurrentBallSkin(const ItemCollector* ballItems) {
  BallSkin skin;
  ResourceManager* resources = ResourceManager::instance();
  if (!resources) return skin;
  if (!ballItems) ballItems = ItemDatabase::GetItemCollector(DataType::ItemBalls);
  if (!ballItems) return skin;
  const int id = resources->PlayerInfo().BallID();
  for (const auto& item : ballItems->items) {
    if (!item || item->Id() != id) continue;
    skin.found = true;
    skin.id = id;
    skin.icon = item->Icon();
    // An item of another type has no size to read, so it gets the Small scale, 0.4.
    const auto* ball = dynamic_cast<const ItemBall*>(item.get());
    skin.scale = BallSizeScale(ball ? ball->ballsize : BallSize::Small);
    break;
  }
  return skin;
}

}  // namespace rb
