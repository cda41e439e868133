/*
 * Holds the state of the play and passes each action on to the rules controller of the current
 * mode. ChangeGameMode picks that controller, makes it on first use and starts the game;
 * controllers_ owns it, and gameController_ only points to it. State changes go through SetState,
 * which announces them unless a revive offer has locked the state. A loss either ends the play or
 * opens that offer, and OnReviveSuccess unlocks the state and resumes. The pointer can be null
 * when a mode has no rules here, so calls check it first.
 */
#include "game/GamesSystem.h"

#include "board/GameLoader.h"
#include "core/EventDispatcher.h"
#include "core/EventDispatcherExtension.h"
#include "core/EventKey.h"
#include "core/Logs.h"
#include "game/BasicController.h"
#include "game/ClassicController.h"
#include "game/GameController.h"
#include "game/IngameData.h"
#include "game/PlayLinks.h"
#include "game/RulesLinks.h"
#include "platform/Time.h"
#include "player/ItemClaim.h"
#include "player/PrefData.h"
#include "shooting/Gun.h"

namespace rb {
namespace {

// The controller's class name without namespaces, for the wrong-type message.
std::string ControllerTypeName(const GameController& controller) {
  // Cuts after the last "::", so "rb::ClassicController" becomes "ClassicController".
  std::string name = DemangledName(typeid(controller));
  auto colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

// Without stored preferences the count reads 0, which Lose takes as a revive still to be offered.
int ReviveCount() {
  PrefData* pref = PrefData::Instance();
  return pref ? pref->ReviveCount() : 0;
}

void SetReviveCount(int value) {
  if (PrefData* pref = PrefData::Instance()) pref->SetReviveCount(value);
}

}  // namespace

std::map<GameMode, GamesSystem::ControllerFactory>& GamesSystem::Factories() {
  static std::map<GameMode, ControllerFactory> factories;
  static bool installed = false;
  if (!installed) {
    // Set before registering, so that a registration coming back through Factories() gets the map
    // instead of starting over. A flag rather than a test for an empty map also lets
    // ResetControllerFactories clear it without setting off a refill.
    installed = true;
    RegisterShippedControllers();
  }
  return factories;
}

void GamesSystem::RegisterShippedControllers() {
  RegisterController<BasicController>(GameMode::Normal);
  RegisterController<ClassicController>(GameMode::Classic);
}

void GamesSystem::ResetControllerFactories() {
  Factories().clear();
  RegisterShippedControllers();
}

// Null when no effect object is set or when it does not implement the interface; callers check
// before use.
IRulesEffects* GamesSystem::Effects() const {
  return dynamic_cast<IRulesEffects*>(gameEffect.get());
}

// ChangeGameMode comes last because it starts the game right away, so the effects and the loader
// have to be ready by then.
void GamesSystem::OnAwake() {
  if (IRulesEffects* effects = Effects()) effects->Preload();
  itemClaimedCollector_.clear();
  if (GameLoader* loader = gameLoader.get()) loader->Initialize();
  ChangeGameMode();
}

void GamesSystem::OnDestroy() {
  // Cleared before the map that owns the controllers, so the pointer never refers to a destroyed
  // one.
  gameController_ = nullptr;
  controllers_.clear();
}

// While locked, both the change and its event are dropped. Otherwise the event goes out even when
// the state stays the same, so listeners may hear Playing again on each shot.
void GamesSystem::SetState(GameState state) {
  if (lockState_) return;
  gameState_ = state;
  EventDispatcherExtension::Dispatch(this, EventKey::GameStateChanged{state});
}

bool GamesSystem::IsStates(std::initializer_list<GameState> states) const {
  for (GameState s : states)
    if (s == gameState_) return true;
  return false;
}

// Needs a current controller, since it is dereferenced for its name; HasControllerFor returns
// early when there is none.
void GamesSystem::LogWrongController(const std::string& requested) const {
  // The engine's error log, written whatever the log switches say.
  Logs::LogError("Get Wrong GameController!!! This is " + ControllerTypeName(*gameController_) +
                     " not " + requested,
                 static_cast<const Object*>(this));
}

bool GamesSystem::HasControllerFor(const ControllerFactory& factory) const {
  if (!gameController_) return false;
  if (factory.isType(gameController_)) return true;
  LogWrongController(factory.typeName);
  return false;
}

void GamesSystem::ChangeGameMode() {
  currentGameMode_ = IngameData::currentGameMode;
  auto& factories = Factories();
  auto it = factories.find(currentGameMode_);
  // A mode without a factory leaves the current controller, if any, in place.
  if (it != factories.end() && !HasControllerFor(it->second)) {
    // A reference to the mode's slot, so a new controller is stored for later. Returning to a mode
    // reuses the same object, and Initialize below has to prepare it for a new play.
    auto& kept = controllers_[currentGameMode_];
    if (!kept) kept = it->second.make(this);
    gameController_ = kept.get();
  }
  if (gameController_) gameController_->Initialize();
  PlayLinks::combatPanel.Call(&ICombatPanel::UpdateController, gameController_);
  StartGame();
}

void GamesSystem::StartGame() {
  playOver_ = false;
  SetState(GameState::Playing);
  EventDispatcher::Instance().Dispatch(EventKey::OnStartGame{0});
  // In test mode the state and the event still go out, but the controller does not start its play.
  if (!isTest && gameController_) gameController_->StartGame();
}

void GamesSystem::OnShoot() {
  SetState(GameState::Playing);
  if (gameController_) gameController_->OnShoot();
}

// Also moves to Revoking, which Revoke leaves out.
void GamesSystem::RevokeBall() {
  if (gameController_) gameController_->Revoke();
  SetState(GameState::Revoking);
}

void GamesSystem::Revoke() {
  if (gameController_) gameController_->Revoke();
}

// A count of 0 means the revive is unused, so the first loss only opens the offer. Accepting it
// sets the count to 1, and the next loss reaches the controller's Lose.
void GamesSystem::Lose() {
  if (ReviveCount() != 0) {
    lockState_ = false;
    playOver_ = true;
    if (gameController_) gameController_->Lose();
    return;
  }
  Revive();
}

void GamesSystem::Revive() {
  SetState(GameState::Revive);
  // Must follow SetState, which would otherwise ignore the change to Revive.
  lockState_ = true;  // the board change's SetState(None) must not end the offer
  PlayLinks::revivePopup.Call(&IRevivePopup::ShowRevive);
}

void GamesSystem::OnReviveSuccess() {
  if (gameState_ != GameState::Revive) return;
  Time::SetTimeScale(1);
  // Unlocked first, or the change to Playing would be dropped and the state would stay at Revive.
  lockState_ = false;
  SetState(GameState::Playing);
  if (gameController_) gameController_->Revive();
  SetReviveCount(1);
  // The board change that offered the revive left the gun unarmed; arm it unless that change is
  // still running (it arms the gun itself when it ends).
  if (Gun* gun = Gun::Initialized() ? Gun::Instance() : nullptr; gun && !gun->IsChangingBoard())
    gun->ChangeShootStatus(true);
}

void GamesSystem::Win() {
  // The win can be asked for more than once, for example by the delayed check after a revive; a
  // repeat must not replay the effect or the result.
  if (gameState_ == GameState::WinGame) return;
  if (gameController_) gameController_->EndSeasonGame();
  SetState(GameState::WinGame);
  playOver_ = true;
  if (IRulesEffects* effects = Effects()) effects->PlayWinEffect();
  if (gameController_) gameController_->Win();
}

void GamesSystem::Pause() {
  if (gameState_ != GameState::Playing && !isTest) return;
  Time::SetTimeScale(0);
  SetState(GameState::Pausing);
  if (gameController_) gameController_->Pause();
}

void GamesSystem::Resume() {
  // Only a paused play resumes, so a stray call cannot restart time or overwrite another state.
  if (gameState_ != GameState::Pausing) return;
  Time::SetTimeScale(1);
  SetState(GameState::Playing);
  if (gameController_) gameController_->Resume();
}

void GamesSystem::QuitGame() {
  if (gameState_ != GameState::Pausing) return;
  Time::SetTimeScale(1);
  if (gameController_) gameController_->QuitGame();
}

bool GamesSystem::IsWin() const {
  return gameController_ && gameController_->IsWin();
}
bool GamesSystem::IsLose() const {
  return gameController_ && gameController_->IsLose();
}

// The shift brings the state's own bit to the bottom: for 3, 0x10A >> 3 is 0x21, whose low bit is
// set; for 2 it is 0x42, whose low bit is clear, so nothing is asked.
void GamesSystem::CheckWinWave() {
  // Playing (1), Pausing (3) and Revive (8): the bits of 0x10A.
  if ((0x10A >> static_cast<int>(gameState_)) & 1)
    if (gameController_) gameController_->CheckWinWave();
}

void GamesSystem::RemoveBlock() {
  if (isTest) return;
  if (gameController_) gameController_->RemoveBlock();
  // Clearing bricks may have emptied the board, so the win is checked straight after.
  CheckWinWave();
}

void GamesSystem::AddClaimedItem(const ItemClaim& claim) {
  AddClaimedItem(claim.id, claim.amount);
}

// Keeps one stack per id: claims of 2 and then 3 of the same item end as a single stack of 5.
void GamesSystem::AddClaimedItem(int id, int amount) {
  for (auto& stack : itemClaimedCollector_)
    if (stack.i == id) {
      stack.a += amount;
      return;
    }
  itemClaimedCollector_.emplace_back(id, amount);
}

}  // namespace rb
