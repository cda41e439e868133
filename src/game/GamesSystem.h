// The coordinator of play in the game scene: the current mode and rules object, the board
// builder, the effects and the play state. Every question and action goes to the current
// controller; every state change is announced on the event bus.
#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/SharedTypes.h"
#include "core/Singleton.h"
#include "core/TypeName.h"
#include "player/ItemStack.h"

namespace rb {

class GameController;
class GameLoader;
class IRulesEffects;
class ItemClaim;

class GamesSystem : public SingletonBind<GamesSystem> {
  REBOUND_COMPONENT(GamesSystem)
 public:
  // Scene references.
  Handle<GameLoader> gameLoader;
  Handle<Component> gameEffect;  // the effects hub (an IRulesEffects: powerups/GameEffect)
  bool isTest = false;           // scene setting; see StartGame, RemoveBlock and Pause

  GameController* gameController() const { return gameController_; }
  GameState gameState() const { return gameState_; }
  GameMode gameMode() const { return currentGameMode_; }
  const std::vector<ItemStack>& ItemClaimedCollector() const { return itemClaimedCollector_; }

  void SetState(GameState state);
  void SetLockState(bool status) { lockState_ = status; }
  bool IsLocked() const { return lockState_; }
  // The play has ended: won, lost for good, or left for home. The end-of-turn checks and the
  // gun's re-arming stand still until the next start, so nothing is fired on a result screen
  // and no turn of an abandoned play ends in a result.
  bool IsPlayOver() const { return playOver_; }
  void EndPlay() { playOver_ = true; }
  bool IsState(GameState state) const { return gameState_ == state; }
  bool IsStates(std::initializer_list<GameState> states) const;
  void ResetGameState() { SetState(GameState::None); }

  void OpenClassicMode() { currentGameMode_ = GameMode::Classic; }
  void ChangeGameMode();
  void StartGame();
  void OnShoot();
  void RevokeBall();
  void Revoke();
  void Lose();
  void Revive();
  void OnReviveSuccess();
  void Win();
  void Pause();
  void Resume();
  void QuitGame();
  bool IsWin() const;
  bool IsLose() const;
  void CheckWinWave();
  void RemoveBlock();
  void RemoveChest() { CheckWinWave(); }
  void AddClaimedItem(const ItemClaim& claim);
  void AddClaimedItem(int id, int amount);
  void LoadBall() {}
  void LoadBlock() {}

  // The current controller as a T; logs and gives nullptr when it is of another type.
  template <class T>
  T* GetGameController() const {
    if (!gameController_) return nullptr;
    if (auto* t = dynamic_cast<T*>(gameController_)) return t;
    LogWrongController(std::string(ShortTypeName<T>()));
    return nullptr;
  }

  // How the controller of a mode is made. The level mode's is installed by default; modes
  // without a factory keep the current controller, as Merge does.
  struct ControllerFactory {
    std::function<std::unique_ptr<GameController>(GamesSystem*)> make;
    std::function<bool(const GameController*)> isType;
    std::string typeName;
  };
  template <class T>
  static void RegisterController(GameMode mode) {
    Factories()[mode] = {
        [](GamesSystem* s) { return std::unique_ptr<GameController>(new T(s)); },
        [](const GameController* c) { return dynamic_cast<const T*>(c) != nullptr; },
        std::string(ShortTypeName<T>())};
  }
  static void ClearControllers(GameMode mode) { Factories().erase(mode); }
  // Back to the shipped controllers: the level mode's and the classic mode's.
  static void ResetControllerFactories();
  static std::map<GameMode, ControllerFactory>& Factories();

 protected:
  void OnAwake() override;
  void OnDestroy() override;

 private:
  static void RegisterShippedControllers();
  IRulesEffects* Effects() const;
  void LogWrongController(const std::string& requested) const;
  bool HasControllerFor(const ControllerFactory& factory) const;

  GameController* gameController_ = nullptr;
  GameState gameState_ = GameState::None;
  GameMode currentGameMode_ = GameMode::Normal;
  bool lockState_ = false;
  bool playOver_ = false;
  std::vector<ItemStack> itemClaimedCollector_;
  std::map<GameMode, std::shared_ptr<GameController>> controllers_;  // made once per mode
};

}  // namespace rb
