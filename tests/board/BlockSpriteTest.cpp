// Which sprite a brick shows: the eight life bands, the default sprite, and the booster marks.
#include "board/BlockSprite.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace rb {
namespace {

// Checks the sprite lookup against a small registry built here: id 1 has eight life bands and id
// 18 always uses its default. One test walks the ratio across the band edges, the other sets
// booster marks and ids against the bands.
BlockSprite Registry() {
  BlockSprite sprites;
  BlockSpriteInfo banded;
  banded.blockID = 1;
  banded.defaultSprite = "default";
  for (int i = 0; i < 8; ++i) banded.blockSprites[i] = "band" + std::to_string(i);
  BlockSpriteInfo single;
  single.blockID = 18;
  single.useDefault = true;
  single.defaultSprite = "laser";
  sprites.blockSpriteInfos = {banded, single};
  sprites.thunderBrickSprite = "thunder";
  sprites.missileBrickSprite = "missile";
  sprites.laserBrickSprite = "laserMark";
  return sprites;
}

// Each band includes its lower edge: 0.49 gives band0 and 0.5 gives band1. Ratios below zero fall
// into the first band and infinity into the last. NaN compares false with every number, so it fits
// no band and gets the default sprite.
TEST(BlockSpriteTest, LifeBandsPickOneOfEightSprites) {
  const float inf = std::numeric_limits<float>::infinity();
  const struct {
    float ratio;
    const char* sprite;
  } cases[] = {
      {-1.f, "band0"},
      {0.f, "band0"},
      {0.49f, "band0"},
      {0.5f, "band1"},
      {0.79f, "band1"},
      {0.8f, "band2"},
      {0.99f, "band2"},
      {1.f, "band3"},
      {1.19f, "band3"},
      {1.2f, "band4"},
      {1.4f, "band5"},
      {1.6f, "band6"},
      {1.79f, "band6"},
      {1.8f, "band7"},
      {40.f, "band7"},
      {inf, "band7"},
      {std::nanf(""), "default"},
  };
  const BlockSprite sprites = Registry();
  for (const auto& c : cases) EXPECT_EQ(sprites.GetSprite(1, c.ratio), c.sprite) << c.ratio;
}

TEST(BlockSpriteTest, MarksWinOverLifeAndUnknownIdsShowNothing) {
  const BlockSprite sprites = Registry();
  // All three marks are set, then one fewer each time, which fixes the order thunder, missile,
  // laser.
  EXPECT_EQ(sprites.GetSprite(1, 0.1f, true, true, true), "thunder");
  EXPECT_EQ(sprites.GetSprite(1, 3.f, false, true, true), "missile");
  EXPECT_EQ(sprites.GetSprite(1, 3.f, false, false, true), "laserMark");
  // Ratios 0.1 and 5 would give id 1 its first and last bands.
  EXPECT_EQ(sprites.GetSprite(18, 0.1f), "laser");
  EXPECT_EQ(sprites.GetSprite(18, 5.f), "laser");
  EXPECT_EQ(sprites.GetSprite(99, 1.f), "");
}

}  // namespace
}  // namespace rb
