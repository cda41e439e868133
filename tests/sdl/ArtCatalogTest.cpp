#include "sdl/ArtCatalog.h"

#include <gtest/gtest.h>

#include "board/BlockSprite.h"
#include "board/PreviewSprite.h"

namespace rb::sdl {
namespace {

// A registry under names unlike the board's own, so the test shows the lookup goes by registry.
class ArtCatalogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto sprites = std::make_shared<BlockSprite>();
    for (int id : {1, 8, 19, 21, 30}) {
      BlockSpriteInfo info;
      info.blockID = id;
      for (int band = 0; band < 8; ++band)
        info.blockSprites[band] = "k" + std::to_string(id) + "b" + std::to_string(band);
      info.defaultSprite = "k" + std::to_string(id);
      sprites->blockSpriteInfos.push_back(info);
    }
    sprites->thunderBrickSprite = "bolt";
    sprites->missileBrickSprite = "rocket";
    sprites->laserBrickSprite = "beam";
    BlockSprite::SetInstance(sprites);
    auto previews = std::make_shared<PreviewSprite>();
    previews->Data = {"", "p1", "", "", "", "", "", "", "", "", "p10"};
    PreviewSprite::SetInstance(previews);
  }
  void TearDown() override {
    BlockSprite::SetInstance(nullptr);
    PreviewSprite::SetInstance(nullptr);
  }
};

TEST_F(ArtCatalogTest, BrickNamesTakeTheirKindAndBandFromTheRegistry) {
  struct Case {
    const char* name;
    BrickLook look;
    int band;
  };
  const Case cases[] = {
      {"k1b0", BrickLook::Plain, 0},
      {"k1b7", BrickLook::Plain, 7},
      {"k8b3", BrickLook::ColumnBreaker, 3},
      {"k19", BrickLook::ColumnLaser, 0},
      {"k21", BrickLook::ExtraBall, 0},
      {"k30b5", BrickLook::Plain, 5},  // ordinary id
      {"bolt", BrickLook::Thunder, 3},
      {"rocket", BrickLook::Missile, 3},
      {"beam", BrickLook::LaserMark, 3},
      {"p10", BrickLook::AreaBreaker, 3},
      {"brick_20", BrickLook::CrossLaser, 0},  // the board's naming, outside this registry
      {"brick_9_6", BrickLook::CrossBreaker, 6},
  };
  for (const Case& c : cases) {
    ArtRecipe r = ArtCatalog::RecipeFor(c.name);
    EXPECT_EQ(r.kind, ArtKind::Brick) << c.name;
    EXPECT_EQ(r.look, c.look) << c.name;
    EXPECT_EQ(r.band, c.band) << c.name;
    EXPECT_TRUE(r.ownColors) << c.name;
  }
}

TEST_F(ArtCatalogTest, OtherNamesByShapeAndUnknownOnesAsATintedPanel) {
  struct Case {
    const char* name;
    ArtKind kind;
    int skin;
  };
  const Case cases[] = {
      {"ball", ArtKind::Ball, 0},      {"ball_61", ArtKind::Ball, 0},
      {"ball_76", ArtKind::Ball, 15},  {"gun", ArtKind::Gun, 0},
      {"circle", ArtKind::Disc, 0},    {"hand", ArtKind::Hand, 0},
      {"item_coin", ArtKind::Coin, 0}, {"item_star", ArtKind::Star, 0},
      {"wall", ArtKind::Panel, 0},     {"no such sprite", ArtKind::Panel, 0},
      {"", ArtKind::Panel, 0},
  };
  for (const Case& c : cases) {
    ArtRecipe r = ArtCatalog::RecipeFor(c.name);
    EXPECT_EQ(r.kind, c.kind) << c.name;
    EXPECT_EQ(r.skin, c.skin) << c.name;
    EXPECT_FALSE(r.ownColors) << c.name;  // the tint applies
  }
}

}  // namespace
}  // namespace rb::sdl
