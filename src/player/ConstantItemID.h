// The item ids the game logic names itself. Everything else about items is catalogue content
// (data/ItemDatabase.json); these are the only ids code may write as numbers.
#pragma once

namespace rb {

struct ConstantItemID {
  static constexpr int CoinId = 1;      // the spendable currency
  static constexpr int GemId = 2;       // one at first start, one in the member daily reward
  static constexpr int GoldenAim = 50;  // holding one shows the precise aiming line
  static constexpr int Brick = 58;      // lifetime count of broken bricks
  static constexpr int StarPoint = 59;  // always the sum of the stars stored per level
};

// Powerups and boosters. The powerup asset names its items through the catalogue; these are
// the ids the shipped content gives them. 3 to 6 are also the free first tries of a new profile.
struct PowerupItemID {
  static constexpr int Bomb = 3;
  static constexpr int MoreBall = 4;
  static constexpr int RemoveBottom = 5;
  static constexpr int Shield = 6;
  static constexpr int Undo = 7;
};

struct BoosterItemID {
  static constexpr int Thunder = 20;  // also the booster of the member daily reward
  static constexpr int Missile = 21;
  static constexpr int Laser = 22;
};

// Ball skins: the collector of kind ItemBalls, ids from 61 up.
struct BallItemID {
  static constexpr int First = 61;
  static constexpr int Default = 61;  // selected in a new profile
  static constexpr int GiftLevel20 = 64;
  static constexpr int GiftLevel50 = 66;
  static constexpr int GiftLevel90 = 70;
  static constexpr int Last = 76;
};

// What a new profile is given when no inventory was ever saved, in grant order.
inline constexpr int kStarterItemIds[] = {ConstantItemID::GemId, PowerupItemID::Bomb,
                                          PowerupItemID::MoreBall, PowerupItemID::RemoveBottom,
                                          PowerupItemID::Shield};

}  // namespace rb
