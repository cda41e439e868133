// The registry of configuration assets: where it is found and how its assets are read once.
#include "player/GameResource.h"

#include <gtest/gtest.h>

#include <fstream>

#include "player/PlayerFixture.h"
#include "player/TutorialSystemData.h"
#include "support/TempDir.h"

namespace rb::test {
namespace {

// A configuration asset with content of its own, counting how often it is read.
struct CountedAsset {
  static inline int reads = 0;
  int value = 0;
  void LoadAsset(const Json& json, const std::string&) {
    ++reads;
    value = json.value("value", -1);
  }
};

class GameResourceTest : public PlayerTest {
 protected:
  void SetUp() override {
    PlayerTest::SetUp();
    roots_ = Assets::Roots();
    Assets::AddOverrideRoot(content.path().string());
    CountedAsset::reads = 0;
  }
  void TearDown() override {
    Assets::SetRoots(roots_);
    PlayerTest::TearDown();
  }
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(content.File(name + ".json")) << text;
  }

  TempDir content;

 private:
  std::vector<std::string> roots_;
};

TEST_F(GameResourceTest, ShippedRegistryListsTheExtraModes) {
  const auto& modes = GameResource::Instance()->ModeData().LstModeGame();
  ASSERT_EQ(modes.size(), 2u);
  EXPECT_EQ(modes[0].NameMode(), "Classic");
  EXPECT_EQ(modes[1].NameMode(), "Sort");
  EXPECT_EQ(ModeGame{}.NameMode(), "Classic");
  EXPECT_EQ(GameResource::Instance()->shop, "Shop");
}

TEST_F(GameResourceTest, InstanceComesFromTheStaticThenTheResourceManagerThenTheAsset) {
  auto fromScene = std::make_shared<GameResource>();
  Resources()->gameResource = fromScene;
  EXPECT_EQ(GameResource::Instance(), fromScene.get());
  EXPECT_EQ(Resources()->GameResource(), fromScene.get());
  auto set = std::make_shared<GameResource>();
  GameResource::SetInstance(set);
  EXPECT_EQ(GameResource::Instance(), set.get());
  GameResource::SetInstance(nullptr);
  Resources()->gameResource = nullptr;
  EXPECT_EQ(GameResource::Instance()->ModeData().LstModeGame().size(), 2u);  // the asset
}

TEST_F(GameResourceTest, AssetsAreReadOnceByNameAndCanBeReplaced) {
  Write("CountedAsset", R"({"value": 4})");
  Write("OtherShop", R"({"value": 9})");
  GameResource registry;
  CountedAsset* asset = registry.Get<CountedAsset>();
  EXPECT_EQ(asset->value, 4);
  EXPECT_EQ(registry.Get<CountedAsset>(), asset);
  EXPECT_EQ(CountedAsset::reads, 1);
  registry.shop = "OtherShop";  // the shop references are read under the names the asset gives
  EXPECT_EQ(registry.Shop<CountedAsset>()->value, 9);

  auto replacement = std::make_shared<CountedAsset>();
  replacement->value = 12;
  registry.Set(replacement);
  EXPECT_EQ(registry.Get<CountedAsset>()->value, 12);
  EXPECT_EQ(CountedAsset::reads, 2);
}

TEST_F(GameResourceTest, MissingAssetsGiveDefaults) {
  GameResource registry;
  EXPECT_EQ(registry.Get<CountedAsset>("NoSuchAsset")->value, 0);
  EXPECT_EQ(logs.Count("[Resource] data asset \"NoSuchAsset\" is missing; using defaults"), 1);
  logs.Clear();
  // Tutorial progress needs no content: its asset may be absent without a word.
  EXPECT_FALSE(registry.Tutorial()->FinishAllTutorial());
  EXPECT_TRUE(logs.lines.empty());
}

}  // namespace
}  // namespace rb::test
