// Classic-mode rules: the generated board, the turn score and the best score.
#include "game/ClassicController.h"

#include "board/GameLoader.h"
#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "game/ClassicModeData.h"
#include "game/GamesSystem.h"
#include "game/PlayLinks.h"
#include "game/PlayerClassicInfo.h"
#include "game/RulesLinks.h"
#include "platform/Debug.h"
#include "platform/tween/Tweens.h"
#include "player/GameResource.h"
#include "player/ResourceManager.h"

namespace rb {

ClassicController::ClassicController(rb::GamesSystem* gamesSystem) : GameController(gamesSystem) {
  Initialize();
  // The bricks' life bands divide by the turn in this mode.
  RulesLinks::classicTurn = [this] { return cLevel; };
}

ClassicController::~ClassicController() {
  // The function captured this controller, so leaving it set would let a later call read cLevel
  // from a destroyed object.
  RulesLinks::classicTurn = nullptr;
}

ClassicModeData* ClassicController::Data() {
  GameResource* registry = GameResource::Instance();
  return registry ? registry->ClassicModeData() : nullptr;
}

// Missing data becomes a one-entry problem list and takes the same refusal path as bad stages.
// Every problem is logged, but `error` receives just the first and is left untouched on success.
bool ClassicController::CanOpen(std::string* error) {
  const ClassicModeData* data = Data();
  const std::vector<std::string> problems =
      data ? data->Problems() : std::vector<std::string>{"no classic stages"};
  if (problems.empty()) return true;
  for (const std::string& problem : problems) Debug::LogError("[ClassicMode] " + problem);
  Debug::LogError("[ClassicMode] the classic stages cannot make a board; the mode stays closed");
  if (error) *error = problems.front();
  PlayLinks::notice.Call(&INoticeLine::ShowNotice, kRefusedNotice);
  return false;
}

void ClassicController::StartGame() {
  cLevel = 0;
  GameLoader* loader = gamesSystem ? gamesSystem->gameLoader.get() : nullptr;
  // The loader is tested first, so without one CanOpen does not run and the player gets no notice
  // from it.
  if (!loader || !CanOpen()) {
    if (!loader) Debug::LogError("[ClassicController] no board loader in the scene");
    PlayLinks::gun.Call(&IGunControl::SetCanShoot, false);
    return;
  }
  // The loader can be destroyed during the delay. The handle then reads empty and the callback
  // does nothing, where a raw pointer would dangle.
  Handle<GameLoader> board = loader;
  Tweens::DelayedCall(kCanMoveDelay, [board] {
    if (GameLoader* l = board.get()) l->CanMove = true;
  });
  loader->ClassicLoadBoard();
  EventDispatcher::Instance().Dispatch(EventKey::QuestUpdateValue{TypeMission::PlayMode, 1});
}

// The turn is stored before the event goes out, so a listener is told of a score that has already
// been passed to the player's info. The first call after StartGame reports 1.
void ClassicController::LoadBoard() {
  GameController::LoadBoard();
  ++cLevel;
  if (ResourceManager* resources = ResourceManager::instance())
    resources->ClassicInfo().SetCurrentLevel(cLevel);
  EventDispatcher::Instance().Dispatch(EventKey::OnClassicModeScoreChanged{cLevel});
}

}  // namespace rb
