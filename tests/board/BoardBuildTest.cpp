// Building the board from level cells, the preview of the start popup, and the per-turn descent
// and reveal.
#include <gtest/gtest.h>

#include <any>

#include "board/BoardFixture.h"
#include "board/PreviewItem.h"
#include "core/EventKey.h"
#include "core/PoolManager.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/RectTransform.h"

namespace rb::test {
namespace {

// Twelve data rows: a normal brick at both ends of every row but the last three, each of life
// 10 + row (so a brick's data row can be read from its life).
Rows TwelveRows() {
  Rows rows;
  for (int r = 0; r < 9; ++r) {
    const std::string life = std::to_string(10 + r);
    rows.push_back("1:" + life + " 0 0 0 0 0 0 0 1:" + life);
  }
  return WithEmptyBottom(rows);
}

class BoardBuildTest : public BoardTest {
 protected:
  GameObject* MakePreviewPanel() {
    GameObject* panel = GameObject::Create("Preview Panel");
    panel->AddComponent<RectTransform>();
    return panel;
  }
};

TEST_F(BoardBuildTest, PlacesEachCellInTheMatrixAndShowsTheRowsBelowTheTop) {
  const int level = AddLevel(TwelveRows());
  int loadedLevel = -1;
  EventDispatcher::Instance().AddListener(
      EventKey::OnLoadLevel, this, 1, std::function<void(const std::any&)>([&](const std::any& v) {
        loadedLevel = std::any_cast<int>(v);
      }));
  ASSERT_TRUE(Load(level));
  EventDispatcher::Instance().RemoveListener(EventKey::OnLoadLevel, this, 1);

  EXPECT_EQ(loadedLevel, level);
  EXPECT_EQ(loader->lengthBlock, 12);
  EXPECT_EQ(loader->blockTargets.Rows(), 13);
  EXPECT_EQ(loader->blockTargets.Columns(), 13);
  EXPECT_EQ(loader->board.size(), 18u);
  // Data row r lies in matrix row 9 - r, one unit per row above the base; rows 7 and up wait.
  for (int r = 0; r < 9; ++r) {
    const int x = 9 - r;
    for (int c : {0, 8}) {
      BlockTarget* b = At(x, c);
      ASSERT_NE(b, nullptr) << r;
      EXPECT_EQ(b->CurrentHP(), 10 + r);
      EXPECT_EQ(b->GetCoordinate(true), x);
      EXPECT_EQ(b->GetCoordinate(false), c);
      EXPECT_EQ(b->transform().localPosition(), Vector3(-4.f + c, -4.f + (12 - r), 0)) << r;
      EXPECT_EQ(Shown(b), x < 7) << r;
    }
  }
  // The top shown row (matrix row 6) lies at local y 5; row 1 (data row 8) at 0; row 0, the
  // first of the three empty rows, holds nothing.
  EXPECT_EQ(LocalY(At(6, 0)), 5.f);
  EXPECT_EQ(LocalY(At(1, 8)), 0.f);
  EXPECT_EQ(At(0, 8), nullptr);
  EXPECT_EQ(loader->blockViews.At(6, 8)->Type(), 1);
}

TEST_F(BoardBuildTest, PreviewShowsTheBottomNineDataRows) {
  const int level = AddLevel(TwelveRows());
  GameObject* panel = MakePreviewPanel();
  ASSERT_TRUE(Load(level, panel));
  EXPECT_EQ(panel->GetComponent<RectTransform>()->sizeDelta, Vector2(720, 960));
  ASSERT_EQ(loader->previewItems.size(), 18u);
  for (const Handle<PreviewItem>& handle : loader->previewItems) {
    PreviewItem* item = handle.get();
    ASSERT_NE(item, nullptr);
    const Vector2 at = item->GetComponent<RectTransform>()->anchoredPosition;
    const int column = static_cast<int>(at.x - 40) / 80;
    const int row = static_cast<int>(-at.y - 40) / 80;
    EXPECT_TRUE(column == 0 || column == 8) << at.x;
    EXPECT_EQ(item->HP(), 10 + row);
    EXPECT_EQ(item->IconName(), BrickTemplates::PreviewIcon(1));
    // Cells 27 and up are the rows the board shows at the start.
    EXPECT_EQ(item->gameObject()->activeSelf(), row * 9 + column >= 27) << row;
  }
  loader->DespawnPreview();
  EXPECT_TRUE(loader->previewItems.empty());
  EXPECT_EQ(panel->transform().childCount(), 0);
}

TEST_F(BoardBuildTest, SkipsCellsWithoutTemplateAndPreviewWithoutPreviewTemplate) {
  templates.templates->BlockPreviews[22] = nullptr;
  Rows rows = WithEmptyBottom({"1:2 0 0 0 99:4 0 0 0 22:3"});
  const int level = AddLevel(rows);
  GameObject* panel = MakePreviewPanel();
  ASSERT_TRUE(Load(level, panel));
  EXPECT_EQ(loader->board.size(), 2u);
  EXPECT_EQ(At(0 + 1, 4), nullptr);
  ASSERT_NE(At(1, 8), nullptr);
  EXPECT_EQ(At(1, 8)->BlockType(), 22);
  EXPECT_EQ(loader->previewItems.size(), 1u);
  EXPECT_EQ(logs.Count("data/mapdata.json: dataID[0]: cell 4: id 99 has no brick template; "
                       "cell skipped"),
            1);
}

TEST_F(BoardBuildTest, RefusedLevelsAndSmallLevelsNeverCrash) {
  levels->dataID = {"1,1,1"};
  levels->dataValue = {"1,1,1"};
  EXPECT_FALSE(Load(0));
  EXPECT_TRUE(loader->board.empty());
  EXPECT_FALSE(Load(5));
  EXPECT_EQ(logs.Count("[GameLoader] level 5 refused; the board is empty"), 1);

  // One brick row and the three empty ones: the matrix still spans the nine columns.
  const int small = AddLevel(WithEmptyBottom({"1:1 0 0 0 0 0 0 0 1:1"}));
  ASSERT_TRUE(Load(small));
  EXPECT_EQ(loader->blockTargets.Columns(), 9);
  ASSERT_NE(At(1, 8), nullptr);
  loader->CanMove = true;
  EventDispatcher::Instance().Dispatch(EventKey::OnBoardChanged);
  Run(0.6f);
  EXPECT_EQ(LocalY(At(1, 8)), -1.f);  // every column moves, however short the level
  loader->CanMove = false;

  // A brick in the last two rows has no matrix cell: skipped, named.
  levels->dataID.push_back(Encode({kEmptyRow, kEmptyRow, kEmptyRow, "0 0 7:1 0 0 0 0 0 0"}).first);
  levels->dataValue.push_back(
      Encode({kEmptyRow, kEmptyRow, kEmptyRow, "0 0 7:1 0 0 0 0 0 0"}).second);
  logs.Clear();
  ASSERT_TRUE(Load(levels->LevelMax() - 1));
  EXPECT_TRUE(loader->board.empty());
  EXPECT_EQ(logs.Count("data/mapdata.json: dataID[2]: cell 29: id 7 lies below the board (the "
                       "last rows must stay empty); cell skipped"),
            1);
}

TEST_F(BoardBuildTest, RebuildingReusesThePooledBricks) {
  const int level = AddLevel(TwelveRows());
  ASSERT_TRUE(Load(level));
  std::set<GameObject*> first;
  for (auto& b : loader->board) first.insert(b.get());
  ASSERT_TRUE(Load(level));
  std::set<GameObject*> second;
  for (auto& b : loader->board) second.insert(b.get());
  EXPECT_EQ(first, second);
  EXPECT_EQ(PoolManager::Instance()->SpawnedCount(), 18);
  // Reused bricks start fresh: full life, shown as the build says.
  EXPECT_EQ(At(6, 0)->CurrentHP(), 13);
  EXPECT_TRUE(Shown(At(6, 0)));
  EXPECT_FALSE(Shown(At(7, 0)));
}

TEST_F(BoardBuildTest, BoardChangeMovesEveryBrickDownAndRevealsTheNextRow) {
  const int level = AddLevel(TwelveRows());
  ASSERT_TRUE(Load(level));
  At(7, 8)->SetCurrentHP(0);  // a revealed brick without life stays hidden

  EventDispatcher::Instance().Dispatch(EventKey::OnBoardChanged);  // before play: stays put
  Run(0.6f);
  EXPECT_EQ(LocalY(At(6, 0)), 5.f);
  EXPECT_FALSE(Shown(At(7, 0)));

  loader->CanMove = true;
  EventDispatcher::Instance().Dispatch(EventKey::OnBoardChanged);
  EXPECT_TRUE(Shown(At(7, 0)));
  EXPECT_FALSE(Shown(At(7, 8)));
  EXPECT_FALSE(Shown(At(8, 0)));
  EXPECT_EQ(At(7, 0)->transform().localScale().x, 0.f);
  Run(0.25f);
  EXPECT_GT(LocalY(At(6, 0)), 4.f);
  EXPECT_LT(LocalY(At(6, 0)), 5.f);
  Run(0.35f);
  EXPECT_EQ(At(7, 0)->transform().localScale().x, 1.f);
  for (int x = 1; x < 10; ++x) EXPECT_EQ(LocalY(At(x, 0)), x - 2.f) << x;
}

TEST_F(BoardBuildTest, DescentHidesDamageableBricksBelowTheLineButNotLasers) {
  const int level = AddLevel(WithEmptyBottom({"1:3 18 21 0 0 0 0 0 0"}));
  ASSERT_TRUE(Load(level));
  loader->CanMove = true;
  for (int c = 0; c < 3; ++c) {
    Vector3 p = At(1, c)->transform().localPosition();
    At(1, c)->transform().SetLocalPosition({p.x, -3.5f, 0});
  }
  EventDispatcher::Instance().Dispatch(EventKey::OnBoardChanged);
  EXPECT_FALSE(Shown(At(1, 0)));
  EXPECT_TRUE(Shown(At(1, 1)));
  EXPECT_FALSE(Shown(At(1, 2)));  // the pickup is damageable: hidden too
  Run(0.6f);
  EXPECT_EQ(LocalY(At(1, 1)), -4.5f);
}

TEST_F(BoardBuildTest, ClassicBoardStartsWithOneRowShown) {
  // Two generated rows, then the eight empty rows the classic board ends with.
  Rows rows{"1:1 0 0 0 0 0 0 0 0", "0 0 0 0 1:1 0 0 0 0"};
  for (int i = 0; i < 8; ++i) rows.push_back(kEmptyRow);
  auto [ids, values] = Encode(rows);
  std::vector<int> idList, valueList;
  LoadResource::ConvertDataToInt(ids, idList);
  LoadResource::ConvertDataToInt(values, valueList);
  IngameData::currentGameMode = GameMode::Classic;
  ASSERT_TRUE(loader->ClassicLoadBoard(idList, valueList));
  EXPECT_TRUE(loader->CanMove);
  EXPECT_EQ(loader->distanceBottom, 8);
  BlockTarget* first = At(1, 4);
  ASSERT_NE(first, nullptr);
  EXPECT_TRUE(Shown(first));
  EXPECT_EQ(LocalY(first), -4.f + 9);
  ASSERT_NE(At(2, 0), nullptr);
  EXPECT_FALSE(Shown(At(2, 0)));
  EXPECT_TRUE(loader->previewItems.empty());

  EXPECT_FALSE(loader->ClassicLoadBoard({1, 2}, {1}));
  EXPECT_TRUE(loader->board.empty());

  // A classic board of 208 rows builds; one past the bound is refused with one line.
  for (int rowCount : {208, 501}) {
    idList.assign(rowCount * 9, 0);
    valueList.assign(rowCount * 9, 0);
    idList[0] = valueList[0] = 1;
    logs.Clear();
    EXPECT_EQ(loader->ClassicLoadBoard(idList, valueList), rowCount == 208) << rowCount;
    EXPECT_EQ(loader->board.size(), rowCount == 208 ? 1u : 0u);
  }
  EXPECT_EQ(logs.Count("[GameLoader] the classic board has 501 rows, more than the 500 a board "
                       "may have; the board is empty"),
            1);
}

TEST_F(BoardBuildTest, PreviewOnlyBuildsNoBricksAndShowsEveryCell) {
  const int level = AddLevel(TwelveRows());
  GameObject* panel = MakePreviewPanel();
  resources->PlayerInfo().cLevel = level;
  loader->LoadPreviewBoard(panel);
  EXPECT_TRUE(loader->board.empty());
  EXPECT_TRUE(loader->previewItems.empty());  // not recorded
  ASSERT_EQ(panel->transform().childCount(), 18);
  for (int i = 0; i < 18; ++i)
    EXPECT_TRUE(panel->transform().GetChild(i)->gameObject()->activeSelf());
}

TEST_F(BoardBuildTest, PreloadWarmsThePoolsOfEveryTemplate) {
  TemplateCached* registry = templates.templates.get();
  registry->Preload();
  PoolManager* pool = PoolManager::Instance();
  EXPECT_EQ(pool->PooledCount(registry->GetBlock(1)->gameObject()), 100);
  EXPECT_EQ(pool->PooledCount(registry->GetBlockPreview(1)->gameObject()), 100);
  for (int id : {7, 10, 18, 21, 25}) {
    EXPECT_EQ(pool->PooledCount(registry->GetBlock(id)->gameObject()), 20) << id;
    EXPECT_EQ(pool->PooledCount(registry->GetBlockPreview(id)->gameObject()), 20) << id;
  }
  EXPECT_EQ(registry->GetBlock(2), nullptr);
  EXPECT_EQ(registry->GetBlock(-1), nullptr);
  EXPECT_EQ(registry->GetBlock(400), nullptr);

  // A warm pool builds a board without making objects.
  const int level = AddLevel(TwelveRows());
  ASSERT_TRUE(Load(level));
  EXPECT_EQ(pool->PooledCount(registry->GetBlock(1)->gameObject()), 100 - 18);
}

TEST_F(BoardBuildTest, SpawningServicesTrackWhatTheyMakeUntilStopped) {
  GameObject* effectTemplate = GameObject::Create("Burst");
  effectTemplate->SetActive(false);
  auto* burst = effectTemplate->AddComponent<ParticleSystem>();

  loader->SpawnEffectExplosion(burst, {1, 2, 0});
  ASSERT_EQ(loader->effectExplosions.size(), 1u);
  ParticleSystem* spawned = loader->effectExplosions[0].get();
  EXPECT_TRUE(spawned->isPlaying());
  EXPECT_EQ(spawned->transform().position(), Vector3(1, 2, 0));
  loader->DeSpawnEffectExplosion(spawned);
  EXPECT_TRUE(loader->effectExplosions.empty());
  EXPECT_FALSE(spawned->gameObject()->activeSelf());  // back in the pool

  // A timed series, one every 0.1 s of game time, stopped early by DeSpawnAll.
  loader->SpawnEffectExplosions(burst, {0, 0, 0}, 5, 1.f, 0.1f);
  EXPECT_EQ(loader->effectExplosions.size(), 1u);
  Run(0.15f);
  EXPECT_EQ(loader->effectExplosions.size(), 2u);
  for (auto& e : loader->effectExplosions)
    EXPECT_LE(Vector3::Distance(e->transform().position(), Vector3::zero()), 1.f + 1e-4f);
  loader->DeSpawnAll();
  EXPECT_TRUE(loader->effectExplosions.empty());
  Run(0.5f);
  EXPECT_TRUE(loader->effectExplosions.empty());
  loader->SpawnEffectExplosion(burst, {0, 0, 0});  // stopped: nothing more is made
  EXPECT_TRUE(loader->effectExplosions.empty());
  EXPECT_EQ(loader->Instantiate<ParticleSystem>("Anything"), nullptr);

  loader->Initialize();
  auto* made = loader->Instantiate<ParticleSystem>("Sparks");
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject()->parent(), container);
  EXPECT_EQ(made->gameObject()->name, "Sparks");
}

}  // namespace
}  // namespace rb::test
