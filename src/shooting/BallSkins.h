// The skin the gun dresses its balls in: the catalogue item of the profile's ball (the tried one
// while a trial runs), its icon and its size.
#pragma once

#include <string>

#include "player/Item.h"

namespace rb {

struct ItemCollector;

struct BallSkin {
  bool found = false;  // no item matched: the balls keep their icon and size
  int id = 0;
  std::string icon;
  float scale = 0.5f;
};

// Uniform scale of a ball of `size`: Large 0.6, Medium 0.5, anything else 0.4.
// Stand-in for the shop's BallSizeValue asset until that lands; the values are the same.
float BallSizeScale(BallSize size);

// The first item of `ballItems` (the catalogue's ball collector when null) whose id is the
// profile's ball id.
BallSkin CurrentBallSkin(const ItemCollector* ballItems);

}  // namespace rb
