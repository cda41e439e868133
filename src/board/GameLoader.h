// Builds the board: turns a level's cells into pooled bricks placed in the square matrix, moves
// the board down one row and reveals the next on every board change, and builds the preview of
// the start popup. Also tracks the balls, effects and damage objects spawned during play.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "board/BoardMatrix.h"
#include "core/PoolExtensions.h"
#include "platform/Component.h"

namespace rb {

class Ball;
class BlockTarget;
class BlockView;
class GamesSystem;
class ParticleSystem;
class PreviewItem;

// Optional hooks of an object spawned through SpawnExplosion / SpawnBall.
class ISpawnedByLoader {
 public:
  virtual ~ISpawnedByLoader() = default;
  virtual void OnSpawnedByLoader() {}
  virtual void OnDespawnedByLoader() {}
};

class GameLoader : public Component {
  REBOUND_COMPONENT(GameLoader)

 public:
  static constexpr int kLevelDistanceBottom = 3;
  static constexpr int kLevelDistanceTop = 7;
  static constexpr int kClassicDistanceBottom = 8;
  static constexpr int kClassicDistanceTop = 2;
  static constexpr float kMoveSeconds = 0.5f;    // descent and reveal, game time
  static constexpr float kHideBelowY = -3.f;     // damageable bricks below this hide on descent
  static constexpr float kPreviewWidth = 720.f;  // canvas units

  // Scene settings and references.
  Handle<GameObject> blockContainer;
  float offsetX = 2.5f;
  float offsetY = 2.5f;

  std::vector<int> IDs;
  std::vector<int> Values;
  bool CanMove = false;
  int n = 0;            // level number of the last level-mode load
  int lengthBlock = 0;  // L, data rows
  int distanceBottom = kLevelDistanceBottom;
  int distanceTop = kLevelDistanceTop;
  float gridPreviewLength = 0;
  std::vector<Handle<GameObject>> board;
  BlockViewMatrix blockViews;
  BlockMatrix blockTargets;
  std::vector<Handle<PreviewItem>> previewItems;
  std::vector<Handle<ParticleSystem>> effectExplosions;
  std::vector<Handle<Component>> objectExplosioners;
  std::vector<Handle<Ball>> balls;
  bool isDestroy = false;
  bool isBlockSpawn = false;

  // Where the classic board's ids and values come from (the classic data); false: none.
  static inline std::function<bool(std::vector<int>& ids, std::vector<int>& values)>
      classicBoardSource;

  GameObject* BlockContainer() const { return blockContainer.get(); }
  rb::GamesSystem* GamesSystem();
  int LengthBlock() const { return lengthBlock; }
  const BlockMatrix& BlockTargets() const { return blockTargets; }

  // Builds the level-mode board of the profile's current level, with its preview under
  // `parentPreview` (may be null). False, with a log line, when the level data is refused; the
  // board is then empty.
  bool LoadBoard(GameObject* parentPreview);
  // The classic board from `classicBoardSource`, or from the given lists.
  bool ClassicLoadBoard();
  bool ClassicLoadBoard(const std::vector<int>& ids, const std::vector<int>& values);
  void LoadPreviewBoard(GameObject* parentPreview);
  // Listener of OnBoardChanged: the board moves down one row and the next row is revealed.
  void OnLoadBoard();
  void MoveDown(BlockTarget* block, float unit = 1);
  void DespawnPreview();
  void ResetBoard();
  void ResetMatrix();
  void DespawnBoard();
  void SetN();
  static bool IsHitDamage(int type);
  static bool IsKO(int type);

  void Initialize();
  void Destroy();
  void DeSpawnAll();

  void SpawnEffectExplosion(ParticleSystem* effect, Vector3 position);
  void SpawnEffectExplosions(ParticleSystem* effect, Vector3 position, int number, float radius,
                             float delta);
  void DeSpawnEffectExplosion(ParticleSystem* effect);
  void DespawnAllEffectExplosion();

  template <class T>
  T* SpawnExplosion(T* templateComponent, Vector3 position) {
    if (isBlockSpawn || !templateComponent) return nullptr;
    T* spawned = PoolExtensions::Spawn(templateComponent, BlockContainer(), position);
    if (!spawned) return nullptr;
    objectExplosioners.push_back(Handle<Component>(spawned));
    if (auto* hooks = dynamic_cast<ISpawnedByLoader*>(spawned)) hooks->OnSpawnedByLoader();
    return spawned;
  }
  template <class T>
  void DespawnExplosion(T* obj) {
    if (obj && Untrack(objectExplosioners, obj)) {
      if (auto* hooks = dynamic_cast<ISpawnedByLoader*>(obj)) hooks->OnDespawnedByLoader();
      PoolExtensions::Recycle(obj);
    }
  }
  void DespawnAllExplosion();

  template <class T>
  T* SpawnBall(T* templateComponent, Vector3 position) {
    if (isBlockSpawn || !templateComponent) return nullptr;
    T* spawned = PoolExtensions::Spawn(templateComponent, BlockContainer(), position);
    if (!spawned) return nullptr;
    TrackBall(spawned);
    if (auto* hooks = dynamic_cast<ISpawnedByLoader*>(spawned)) hooks->OnSpawnedByLoader();
    return spawned;
  }
  template <class T>
  void RemoveBall(T* obj) {
    if (obj && UntrackBall(obj)) PoolExtensions::Recycle(obj);
  }
  void DespawnAllBall();
  int BallCount() const { return static_cast<int>(balls.size()); }

  // A new object called `name` under the container at the world origin, with a new T.
  template <class T>
  T* Instantiate(const std::string& name) {
    if (isBlockSpawn) return nullptr;
    GameObject* go = GameObject::Create(name, BlockContainer());
    go->transform().SetPosition(Vector3::zero());
    return go->AddComponent<T>();
  }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  // Steps 4 to 8 of a build over IDs and Values.
  void BuildFromCells(bool levelMode, GameObject* parentPreview);
  void MakeGrids();
  void SpawnModel(int k, int id, int value, GameObject* parent);
  void SpawnPreviewItem(int k, int id, int value, GameObject* parent, bool record);
  void SizePreviewPanel(GameObject* parentPreview);
  void HandBoardToRules();
  Routine SpawnEffectsRoutine(Handle<ParticleSystem> effect, Vector3 position, int number,
                              float radius, float delta);
  template <class T>
  static bool Untrack(std::vector<Handle<Component>>& list, T* obj) {
    for (auto it = list.begin(); it != list.end(); ++it)
      if (it->get() == obj) return list.erase(it), true;
    return false;
  }
  void TrackBall(Component* ball);
  bool UntrackBall(Component* ball);

  Handle<rb::GamesSystem> gamesSystem_;
  bool listening_ = false;
};

}  // namespace rb
