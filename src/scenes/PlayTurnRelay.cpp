/*
 * Drives the side effects of a turn from the event bus: a shot, a disabled brick, a board change
 * and the start of a play each lead to calls on GamesSystem, its GameController or the Gun.
 * OnEnable subscribes and fills ShootingLinks::panel, and OnDisable undoes both with the same
 * tags. The time scale and speedup_ change together in ShowSpeedup, which the countdown, the turn
 * reset and the play start all go through.
 */
#include "scenes/PlayTurnRelay.h"

#include "board/BlockTarget.h"
#include "core/EventDispatcher.h"
#include "game/GameController.h"
#include "game/GamesSystem.h"
#include "platform/Time.h"
#include "player/PrefData.h"
#include "shooting/Gun.h"

namespace rb {
namespace {

enum Tag { kShot = 1, kBoardChanged, kStartPlay };

// Searches the world while the singleton is not initialized. The result can still be null, so
// callers check it.
GamesSystem* System() {
  return SingletonComponent<GamesSystem>::Initialized() ? GamesSystem::Instance()
                                                        : World::FindObjectOfType<GamesSystem>();
}

GameController* Rules() {
  GamesSystem* system = System();
  return system ? system->gameController() : nullptr;
}

}  // namespace

void PlayTurnRelay::OnEnable() {
  auto& bus = EventDispatcher::Instance();
  bus.AddListener(EventKey::OnShooted, this, kShot, std::function<void()>([this] { OnShoot(); }));
  bus.AddListener(EventKey::OnBoardChanged, this, kBoardChanged,
                  std::function<void()>([this] { ResetTurn(); }));
  bus.AddListener(EventKey::OnStartPlayGame, this, kStartPlay,
                  std::function<void()>([this] { OnStartPlayGame(); }));
  bus.AddListener<EventKey::OnSquareDisableParam>(this, &PlayTurnRelay::OnSquareDisable);
  ShootingLinks::panel.Fill(this, this);
}

void PlayTurnRelay::OnDisable() {
  auto& bus = EventDispatcher::Instance();
  bus.RemoveListener(EventKey::OnShooted, this, kShot);
  bus.RemoveListener(EventKey::OnBoardChanged, this, kBoardChanged);
  bus.RemoveListener(EventKey::OnStartPlayGame, this, kStartPlay);
  bus.RemoveListener<EventKey::OnSquareDisableParam>(this, &PlayTurnRelay::OnSquareDisable);
  ShootingLinks::panel.Clear(this);
}

void PlayTurnRelay::OnShoot() {
  if (GamesSystem* system = System()) system->OnShoot();
  if (GameController* rules = Rules()) rules->SavePreState();
}

void PlayTurnRelay::ResetTurn() {
  if (Gun* gun = Gun::Initialized() ? Gun::Instance() : World::FindObjectOfType<Gun>()) {
    gun->ChangeShootStatus(false);
    gun->UseMoreBall = false;
  }
  if (GameController* rules = Rules()) rules->OnBoardChanged();
  // Also stops a countdown still pending, so it cannot speed up the next turn.
  ShowSpeedup(false);
}

void PlayTurnRelay::OnSquareDisable(const EventKey::OnSquareDisableParam& param) {
  BlockTarget* brick = param.Block;
  if (!brick || !brick->IsBlock()) return;
  GameController* rules = Rules();
  if (!rules) return;
  rules->AddScore(brick);
  rules->CheckAutoRevokeBall();
}

void PlayTurnRelay::OnStartPlayGame() {
  if (PrefData* pref = PrefData::Instance()) pref->SetReviveCount(0);
  ShowSpeedup(false);
}

void PlayTurnRelay::CountdownSpeedup() {
  // Stopping the previous run first keeps a single countdown alive: a new call starts the wait
  // from the beginning.
  StopCoroutine(countdown_);
  countdown_ = StartCoroutine(SpeedupCountdown());
}

Routine PlayTurnRelay::SpeedupCountdown() {
  // Waits in whole seconds: 6 gives six waits, with left going 6, 5, 4, 3, 2, 1.
  for (float left = kSpeedupAfter; left > 0; left -= 1.f) co_await WaitForSeconds{1.f};
  ShowSpeedup(true);
}

// Speeding up needs the Playing state. A true that arrives in another state falls through and acts
// like false: countdown stopped, scale back to 1, flag cleared.
void PlayTurnRelay::ShowSpeedup(bool status) {
  GamesSystem* system = System();
  if (status && system && system->IsState(GameState::Playing)) {
    Time::SetTimeScale(kSpeedupScale);
    speedup_ = true;
    return;
  }
  StopCoroutine(countdown_);
  Time::SetTimeScale(1);
  speedup_ = false;
}

}  // namespace rb
