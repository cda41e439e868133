/*
 * Checks how sprite names become drawing recipes, and that the brick pictures made from those
 * recipes can be told apart. The fixture installs its own brick and preview registries as shared
 * instances, and RecipeFor is then asked about names from them, names in the board's own pattern
 * and names of other shapes. One test skips names and goes from a brick kind through LookOfKind to
 * ArtGenerator, comparing the resulting pixels. TearDown removes both instances so that later
 * tests don't see these names.
 */
#include "sdl/ArtCatalog.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>

#include "board/BlockSprite.h"
#include "board/PreviewSprite.h"
#include "sdl/ArtGenerator.h"

namespace rb::sdl {
namespace {

// A registry under names unlike the board's own, so the test shows the lookup goes by registry.
class ArtCatalogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto sprites = std::make_shared<BlockSprite>();
    // Each id gets eight band names and one default name without a band: id 8 gives k8b0 to k8b7
    // and plain k8.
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
    // The position in the list is the brick id, so p10 at index 10 must come out as the look of
    // kind 10.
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
  // A band is read from the name where it has one: k8b3 gives 3, and brick_9_6 is kind 9 at band
  // 6. Default names such as k19, and brick_20, fall to band 0, while the three special sprites
  // and the preview use band 3.
  const Case cases[] = {
      {"k1b0", BrickLook::Plain, 0},
      {"k1b7", BrickLook::Plain, 7},
      {"k8b3", BrickLook::ColumnBreaker, 3},
      {"k19", BrickLook::ColumnLaser, 0},
      {"k21", BrickLook::ExtraBall, 0},
      {"k30b5", BrickLook::Faceted, 5},  // ordinary ids from 22 take the surfaces in turn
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
    // Bricks carry their colours in the picture itself, unlike the names in the last test, which
    // take the item's tint.
    EXPECT_TRUE(r.ownColors) << c.name;
  }
}

// The normal brick and the four ordinary kinds read apart at the same band, and each keeps the
// band ramp: neighbouring bands differ in colour as much as the plain tile's do.
TEST_F(ArtCatalogTest, OrdinaryKindsLookApartAndKeepTheirBands) {
  const int kinds[] = {1, 22, 23, 24, 25};
  // Averages only nearly opaque pixels, so clear corners and soft edges don't shift the colour.
  // With no such pixel the result is 0/0, a NaN, and the gap check below fails rather than passes.
  auto mean = [](const Pixmap& p) {
    double sum[3] = {0, 0, 0}, n = 0;
    for (int y = 0; y < p.height(); ++y)
      for (int x = 0; x < p.width(); ++x)
        if (Rgba c = p.At(x, y); c.a > 200) {
          sum[0] += c.r, sum[1] += c.g, sum[2] += c.b, n += 1;
        }
    return std::array<double, 3>{sum[0] / n, sum[1] / n, sum[2] / n};
  };
  // Counts pixels whose four channel differences add up to more than 60: 20 each in red, green and
  // blue is not enough, 21 each is. Both pictures must have the same size, as b is read at a's
  // coordinates.
  auto differing = [](const Pixmap& a, const Pixmap& b) {
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) {
        Rgba p = a.At(x, y), q = b.At(x, y);
        count +=
            std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) + std::abs(p.a - q.a) >
            60;
      }
    return count;
  };
  const int tile = ArtGenerator::kTileSize * ArtGenerator::kTileSize;
  // Taking only a < b compares each of the ten pairs once and never a kind with itself.
  for (int a : kinds)
    for (int b : kinds)
      if (a < b) {
        const Pixmap pa = ArtGenerator::Brick(ArtCatalog::LookOfKind(a), 3);
        const Pixmap pb = ArtGenerator::Brick(ArtCatalog::LookOfKind(b), 3);
        // More than a twentieth of the tile's pixels must differ, so a few stray edge pixels don't
        // count as a different look.
        EXPECT_GT(differing(pa, pb), tile / 20) << a << " and " << b << " look alike";
      }
  for (int kind : kinds)
    for (int band = 0; band + 1 < ArtGenerator::kBands; ++band) {
      const auto lo = mean(ArtGenerator::Brick(ArtCatalog::LookOfKind(kind), band));
      const auto hi = mean(ArtGenerator::Brick(ArtCatalog::LookOfKind(kind), band + 1));
      const double gap =
          std::abs(lo[0] - hi[0]) + std::abs(lo[1] - hi[1]) + std::abs(lo[2] - hi[2]);
      // The gap sums the mean differences of three channels: 20, 10 and 15 give 45 and pass, while
      // 15, 10 and 10 give 35 and fail.
      EXPECT_GT(gap, 40) << "kind " << kind << ": bands " << band << " and " << band + 1;
    }
}

TEST_F(ArtCatalogTest, OtherNamesByShapeAndUnknownOnesAsATintedPanel) {
  struct Case {
    const char* name;
    ArtKind kind;
    int skin;
  };
  // Numbered balls count their skins from 61, so ball_61 is skin 0 and ball_76 is skin 76 - 61 =
  // 15.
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
