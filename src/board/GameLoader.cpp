// Board builds (level and classic), the per-turn descent and reveal, the start popup's preview,
// and the loader's spawning services.
#include "board/GameLoader.h"

#include <algorithm>
#include <any>

#include "board/BlockTarget.h"
#include "board/BlockView.h"
#include "board/LoadResource.h"
#include "board/PreviewItem.h"
#include "board/PreviewSprite.h"
#include "board/TemplateCached.h"
#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "game/ClassicController.h"
#include "game/ClassicModeData.h"
#include "game/GameController.h"
#include "game/GamesSystem.h"
#include "game/IngameData.h"
#include "game/PlayLinks.h"
#include "platform/Debug.h"
#include "platform/Random.h"
#include "platform/World.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"
#include "player/PlayerInfo.h"
#include "player/ResourceManager.h"
#include "shooting/Ball.h"
#include "shooting/Gun.h"

namespace rb {
namespace {

// Turns a flat list of cells, nine to a row with the top row first, into pooled bricks and a
// square matrix with row 0 lowest. Each loader resets the old board, fills IDs and Values, sizes
// the grids, spawns the cells and hands the matrix to the rules; the gun and the OnLoadLevel
// listeners follow. After that, each OnBoardChanged event lowers the bricks by one unit and
// reveals one more row, provided CanMove is set. distanceBottom and distanceTop hold the
// difference between level and classic boards, so they must be set before any brick is spawned.
constexpr int kColumns = LoadResource::kColumns;

int ProfileLevel() {
  ResourceManager* resources = ResourceManager::instance();
  return resources ? resources->PlayerInfo().cLevel : 0;
}

// Gives log lines their place in the data, for example "level data: dataID[3]: cell 12" when no
// resource is loaded.
std::string CellPlace(int level, int k) {
  LoadResource* data = LoadResource::Instance();
  return (data ? data->Source() : std::string("level data")) + ": dataID[" + std::to_string(level) +
         "]: cell " + std::to_string(k);
}

}  // namespace

rb::GamesSystem* GameLoader::GamesSystem() {
  // The lookup is cached in a handle, so it runs again if the found object has been destroyed.
  if (!gamesSystem_) gamesSystem_ = World::FindObjectOfType<rb::GamesSystem>();
  return gamesSystem_.get();
}

void GameLoader::Awake() {
  // The flag keeps a repeated Awake from registering twice, which would lower the board two rows
  // per event.
  if (!listening_) {
    EventDispatcher::Instance().AddListener(EventKey::OnBoardChanged, this,
                                            &GameLoader::OnLoadBoard);
    listening_ = true;
  }
}

void GameLoader::OnDestroy() {
  if (listening_ && EventDispatcher::HasInstance())
    EventDispatcher::Instance().RemoveListener(EventKey::OnBoardChanged, this,
                                               &GameLoader::OnLoadBoard);
  listening_ = false;
}

bool GameLoader::IsHitDamage(int type) {
  // The extra ball counts as damageable here; only ids 18 to 20 do not.
  return !BlockId::IsLaser(type);
}

bool GameLoader::IsKO(int type) {
  return BlockId::IsBreaker(type);
}

// Switches the loader to level mode. The classic loaders set their own distances and leave n
// alone, so it keeps the number of the last level load.
void GameLoader::SetN() {
  n = ProfileLevel();
  distanceBottom = kLevelDistanceBottom;
  distanceTop = kLevelDistanceTop;
}

void GameLoader::ResetMatrix() {
  IDs.clear();
  Values.clear();
  ResetBoard();
}

void GameLoader::ResetBoard() {
  for (const Handle<GameObject>& brick : board) {
    if (GameObject* go = brick.get()) {
      // A descent or reveal tween still running would go on moving the brick after it returns to
      // the pool.
      Tweens::Kill(go);
      PoolExtensions::Recycle(go);
    }
  }
  board.clear();
  for (const Handle<PreviewItem>& item : previewItems)
    if (PreviewItem* p = item.get()) PoolExtensions::Recycle(p);
  previewItems.clear();
}

void GameLoader::DespawnBoard() {
  ResetBoard();
}

void GameLoader::DespawnPreview() {
  for (const Handle<PreviewItem>& item : previewItems) {
    if (PreviewItem* p = item.get()) {
      Vector3 local = p->transform().localPosition();
      p->transform().SetLocalPosition({local.x, local.y, 0});
      PoolExtensions::Recycle(p);
    }
  }
  previewItems.clear();
}

// Needs IDs filled first and must run before any spawn. With no cells, lengthBlock is 0 and the
// grids are 9 by 9 and empty.
void GameLoader::MakeGrids() {
  lengthBlock = static_cast<int>(IDs.size()) / kColumns;
  // Square of side L + 1, but never narrower than the nine columns a row fills.
  const int side = std::max(lengthBlock + 1, kColumns);
  blockViews = BlockViewMatrix(side, side);
  blockTargets = BlockMatrix(side, side);
}

// SpawnPreviewItem measures from gridPreviewLength, so this has to run before the preview cells
// are placed, even when there is no panel.
void GameLoader::SizePreviewPanel(GameObject* parentPreview) {
  gridPreviewLength = static_cast<float>(lengthBlock) * PreviewItem::kCellSize;
  if (parentPreview)
    if (auto* rect = parentPreview->GetComponent<RectTransform>())
      rect->sizeDelta = {kPreviewWidth, gridPreviewLength};
}

bool GameLoader::LoadBoard(GameObject* parentPreview) {
  ResetMatrix();
  SetN();
  LoadResource* data = LoadResource::Instance();
  if (!data || !data->GetBoard(IDs, Values, n)) {
    Debug::LogError("[GameLoader] level " + std::to_string(n) + " refused; the board is empty");
    // Drops whatever GetBoard may have written, so the rules receive an empty matrix in place of
    // the previous board. The gun and OnLoadLevel are not touched on this path.
    IDs.clear();
    Values.clear();
    MakeGrids();
    HandBoardToRules();
    return false;
  }
  MakeGrids();
  previewItems.clear();
  SizePreviewPanel(parentPreview);
  BuildFromCells(true, parentPreview);
  return true;
}

bool GameLoader::ClassicLoadBoard() {
  ClassicModeData* data = ClassicController::Data();
  if (!data || !data->IsPlayable()) {
    Debug::LogError("[GameLoader] the classic stages cannot make a board; the board is empty");
    ResetMatrix();
    MakeGrids();
    HandBoardToRules();
    return false;
  }
  const ClassicModeData::Board generated = data->GetBoard();
  return ClassicLoadBoard(generated.ids, generated.values);
}

// The lists must not be the loader's own IDs and Values, because ResetMatrix clears those before
// the arguments are read. Two empty lists pass the checks and give an empty board with a true
// result.
bool GameLoader::ClassicLoadBoard(const std::vector<int>& ids, const std::vector<int>& values) {
  ResetMatrix();
  distanceBottom = kClassicDistanceBottom;
  distanceTop = kClassicDistanceTop;
  std::string refusal;
  if (ids.size() != values.size() || ids.size() % kColumns != 0)
    refusal = std::to_string(ids.size()) + " ids and " + std::to_string(values.size()) +
              " values, not whole rows of 9";
  else if (ids.size() / kColumns > static_cast<size_t>(LoadResource::kMaxRows))
    refusal = std::to_string(ids.size() / kColumns) + " rows, more than the " +
              std::to_string(LoadResource::kMaxRows) + " a board may have";
  if (!refusal.empty()) {
    Debug::LogError("[GameLoader] the classic board has " + refusal + "; the board is empty");
    MakeGrids();
    HandBoardToRules();
    return false;
  }
  IDs = ids;
  Values = values;
  MakeGrids();
  previewItems.clear();
  BuildFromCells(false, nullptr);
  PlayLinks::gun.Call(&IGunControl::SetCanShoot, true);
  // OnLoadBoard ignores board changes until this is set.
  CanMove = true;
  return true;
}

void GameLoader::BuildFromCells(bool levelMode, GameObject* parentPreview) {
  for (int k = 0; k < static_cast<int>(IDs.size()); ++k)
    if (IDs[k] != BlockId::Empty)
      SpawnModel(k, IDs[k], Values[k], levelMode ? parentPreview : nullptr);
  // The rules get the matrix only after all cells are spawned, and the event goes out last, so its
  // listeners find the board and the gun ready.
  HandBoardToRules();
  if (Gun::Initialized()) Gun::Instance()->InitData(n);
  EventDispatcher::Instance().Dispatch(EventKey::OnLoadLevel, std::any(n));
}

void GameLoader::HandBoardToRules() {
  if (GameController* rules = GameController::Current()) rules->SetMatrixBoard(blockTargets);
}

void GameLoader::SpawnModel(int k, int id, int value, GameObject* parent) {
  // The mode is read from the distance that SetN or the classic loader has set.
  const bool levelMode = distanceBottom == kLevelDistanceBottom;
  BlockTarget* templateBlock = TemplateCached::Instance()->GetBlock(id);
  if (!templateBlock) {
    Debug::LogError(CellPlace(n, k) + ": id " + std::to_string(id) +
                    " has no brick template; cell skipped");
    return;
  }
  const int row = k / kColumns;
  // With 20 rows in level mode, data row 0 lands in matrix row 17 and data row 17 in matrix row 0.
  // Rows 18 and 19 would be negative, so a brick there is refused below. In classic mode the last
  // seven rows are refused.
  const int x = lengthBlock - row - distanceBottom;
  const int y = k % kColumns;
  if (!blockTargets.Contains(x, y)) {
    Debug::LogError(CellPlace(n, k) + ": id " + std::to_string(id) +
                    " lies below the board (the last rows must stay empty); cell skipped");
    return;
  }
  GameObject* container = BlockContainer();
  // Local y equals x + distanceBottom + offsetY. With the default offset, the highest shown row
  // starts at 11.5 in both modes: 6 + 3 + 2.5 for a level, 1 + 8 + 2.5 for classic.
  const Vector3 local{offsetX + y, offsetY + (lengthBlock - row), 0};
  const Vector3 world = container ? container->transform().TransformPoint(local) : local;
  BlockTarget* block = PoolExtensions::Spawn(templateBlock, container, world, Vector3::one(), 0);
  if (!block) return;
  GameObject* go = block->gameObject();
  BlockView* view = go->GetComponent<BlockView>();
  if (!view) view = go->AddComponent<BlockView>();
  view->Init(id, value, IsHitDamage(id), IsKO(id), x, y);
  go->transform().SetLocalPosition(local);
  go->transform().SetLocalEulerZ(templateBlock->transform().localEulerZ());
  // Seven rows start visible in a level and two in classic; OnLoadBoard reveals the others.
  go->SetActive(x < distanceTop);
  board.push_back(go);
  blockViews.At(x, y) = view;
  blockTargets.At(x, y) = block;
  // Runs once the descriptor, position and matrix cell are all in place.
  block->Init();

  if (levelMode && parent) SpawnPreviewItem(k, id, value, parent, true);
}

void GameLoader::SpawnPreviewItem(int k, int id, int value, GameObject* parent, bool record) {
  PreviewItem* templateItem = TemplateCached::Instance()->GetBlockPreview(id);
  if (!templateItem) return;
  PreviewItem* item = PoolExtensions::Spawn(templateItem, parent, Vector3::zero());
  if (!item) return;
  item->Init(PreviewSprite::Instance()->GetPreviewSprite(id), value);
  const int row = k / kColumns;
  const int column = k % kColumns;
  // Row 0 comes out half a cell below the panel's top: with L rows of size c, L * c - L * c - c /
  // 2 = -c / 2. Column 2 sits at 2.5 * c.
  if (auto* rect = item->GetComponent<RectTransform>())
    rect->anchoredPosition = {column * PreviewItem::kCellSize + PreviewItem::kCellSize / 2,
                              (lengthBlock - row) * PreviewItem::kCellSize - gridPreviewLength -
                                  PreviewItem::kCellSize / 2};
  Transform& t = item->transform();
  t.SetLocalScale(Vector3::one());
  Vector3 p = t.localPosition();
  t.SetLocalPosition({p.x, p.y, 0});
  if (record) {
    previewItems.push_back(item);
    // Only the last nine rows show. With 15 rows, or 135 cells, those are the cells from 54 on.
    item->gameObject()->SetActive(k >= static_cast<int>(IDs.size()) - 81);
  }
}

// Builds preview cells only, with no bricks and no call to the rules, but ResetMatrix still
// recycles the bricks on the board. Refused data gives an empty preview.
void GameLoader::LoadPreviewBoard(GameObject* parentPreview) {
  PlayLinks::startPopup.Call(&IStartPopup::ShowStartPopup);
  ResetMatrix();
  SetN();
  LoadResource* data = LoadResource::Instance();
  if (!data || !data->GetBoard(IDs, Values, n)) {
    IDs.clear();
    Values.clear();
  }
  MakeGrids();
  SizePreviewPanel(parentPreview);
  for (int k = 0; k < static_cast<int>(IDs.size()); ++k)
    if (IDs[k] != BlockId::Empty) SpawnPreviewItem(k, IDs[k], Values[k], parentPreview, false);
}

void GameLoader::OnLoadBoard() {
  if (!CanMove || board.empty()) return;
  const int rowShowable =
      Gun::Initialized() ? Gun::Instance()->ShootedTotal() : Gun::kStartRowShowable + 1;
  // With a count of 6 this is distanceTop itself, the first row SpawnModel left hidden: 7 in a
  // level, 2 in classic. Each further count reaches one row higher.
  const int reveal = rowShowable + distanceTop - 6;
  const int rows = std::min(lengthBlock, blockTargets.Rows());
  for (int i = 0; i < rows; ++i) {
    for (int j = 0; j < blockTargets.Columns(); ++j) {
      BlockTarget* block = blockTargets.At(i, j).get();
      if (!block) continue;
      GameObject* go = block->gameObject();
      if (i == reveal) {
        // A brick that has already lost its life stays hidden when its row is revealed.
        go->SetActive(block->CurrentHP() > 0);
        go->transform().SetLocalScale({0, 0, 1});
        Tweens::Scale(go->transform(), 1.f, kMoveSeconds);
      } else if (go->transform().localPosition().y < kHideBelowY) {
        // The height is the one before this descent. Lasers are not damageable, so they stay
        // active below the limit.
        BlockView* view = block->View();
        if (view && view->IsHitDame()) go->SetActive(false);
      }
      // Hidden bricks move too, which keeps the rows one unit apart when they are revealed later.
      MoveDown(block, 1);
    }
  }
}

// The target is measured from the brick's height at the call, so a call during an earlier 0.5 s
// move starts from the point reached, not from a whole row.
void GameLoader::MoveDown(BlockTarget* block, float unit) {
  if (!block) return;
  GameObject* go = block->gameObject();
  Tweens::LocalMoveY(go->transform(), go->transform().localPosition().y - unit, kMoveSeconds);
}

void GameLoader::Initialize() {
  isDestroy = false;
  isBlockSpawn = false;
}

void GameLoader::Destroy() {
  isDestroy = true;
  StopAllCoroutines();
}

void GameLoader::DeSpawnAll() {
  // Set before the cleanup so that a despawn hook cannot spawn anything new. SpawnExplosion,
  // SpawnBall and Instantiate return null until Initialize clears it.
  isBlockSpawn = true;
  DespawnAllBall();
  DespawnAllEffectExplosion();
  DespawnAllExplosion();
}

void GameLoader::DespawnAllExplosion() {
  while (!objectExplosioners.empty()) {
    Handle<Component> last = objectExplosioners.back();
    // Taken off the list before its hook runs, so a hook that calls DespawnExplosion on the same
    // object finds nothing and it is recycled once.
    objectExplosioners.pop_back();
    if (Component* obj = last.get()) {
      if (auto* hooks = dynamic_cast<ISpawnedByLoader*>(obj)) hooks->OnDespawnedByLoader();
      PoolExtensions::Recycle(obj);
    }
  }
}

// A component that is not a Ball is not tracked, and RemoveBall will then not recycle it.
void GameLoader::TrackBall(Component* ball) {
  if (auto* b = dynamic_cast<Ball*>(ball)) balls.push_back(b);
}

// RemoveBall recycles only on true, so removing the same ball twice has no second effect.
bool GameLoader::UntrackBall(Component* ball) {
  for (auto it = balls.begin(); it != balls.end(); ++it)
    if (it->get() == ball) return balls.erase(it), true;
  return false;
}

// Balls go back to the pool without the OnDespawnedByLoader hook that explosions get. Handles to
// destroyed balls are just dropped.
void GameLoader::DespawnAllBall() {
  while (!balls.empty()) {
    Handle<Ball> last = balls.back();
    balls.pop_back();
    if (Ball* ball = last.get()) PoolExtensions::Recycle(ball);
  }
}

}  // namespace rb
