/*
 * Plays the main scene through its own objects: the gun and the games system are looked up in the
 * scene, and the loader and the rules are reached through the system. Start or StartClassic checks
 * the parts, clears the end flags and the turn count and switches the mode; Fire then opens a
 * turn, and TurnOver or RunTurn tells when it has closed. Wins and losses arrive as events that
 * set flags, which Outcome reads ahead of the live revive state. The score and state queries fall
 * back to zero or a neutral value when their part is absent.
 */
#include "scenes/LevelSession.h"

#include "board/BlockTarget.h"
#include "board/GameLoader.h"
#include "board/LoadResource.h"
#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "game/BasicController.h"
#include "game/ClassicController.h"
#include "game/GamePlayManager.h"
#include "game/GamesSystem.h"
#include "game/IngameData.h"
#include "game/PlayerClassicInfo.h"
#include "hud/CombatPanel.h"
#include "platform/World.h"
#include "platform/tween/Tweens.h"
#include "player/PlayerInfo.h"
#include "player/PrefData.h"
#include "player/ResourceManager.h"
#include "shooting/Gun.h"
#include "ui/PopupHUD.h"

namespace rb {
namespace {
// Each tag is paired with `this` when listening, so the destructor can remove exactly the listener
// the constructor added.
enum Tag { kWin = 1, kLose };
constexpr float kUndoReArm = 0.2f;  // real seconds
}  // namespace

const char* OutcomeName(LevelOutcome outcome) {
  switch (outcome) {
    case LevelOutcome::Win:
      return "win";
    case LevelOutcome::Loss:
      return "loss";
    case LevelOutcome::Revive:
      return "revive";
    default:
      return "unfinished";
  }
}

const char* GameStateName(GameState state) {
  switch (state) {
    case GameState::None:
      return "None";
    case GameState::Playing:
      return "Playing";
    case GameState::Revoking:
      return "Revoking";
    case GameState::Pausing:
      return "Pausing";
    case GameState::LoadBoard:
      return "LoadBoard";
    case GameState::GameOver:
      return "GameOver";
    case GameState::WinGame:
      return "WinGame";
    case GameState::Preview:
      return "Preview";
    case GameState::Revive:
      return "Revive";
  }
  // Reached only by a value outside the named states; the switch has no default.
  return "None";
}

// The listeners capture `this`, so they must not outlive the session: the destructor removes both,
// and the class cannot be copied.
LevelSession::LevelSession() {
  auto& bus = EventDispatcher::Instance();
  bus.AddListener(EventKey::OnWinGame, this, kWin, std::function<void()>([this] { won_ = true; }));
  bus.AddListener(EventKey::OnLoseGame, this, kLose,
                  std::function<void()>([this] { lost_ = true; }));
}

LevelSession::~LevelSession() {
  auto& bus = EventDispatcher::Instance();
  bus.RemoveListener(EventKey::OnWinGame, this, kWin);
  bus.RemoveListener(EventKey::OnLoseGame, this, kLose);
}

// Searches the scene only while the handle yields nothing, so a gun that appears later is still
// found by the next call.
Gun* LevelSession::gun() const {
  if (Gun* g = gun_.get()) return g;
  gun_ = World::FindObjectOfType<Gun>();
  return gun_.get();
}

GamesSystem* LevelSession::system() const {
  if (GamesSystem* s = system_.get()) return s;
  system_ = World::FindObjectOfType<GamesSystem>();
  return system_.get();
}

// Prefers the loader the system holds and searches the scene only when there is no system or its
// loader is unset.
GameLoader* LevelSession::loader() const {
  GamesSystem* s = system();
  GameLoader* l = s ? s->gameLoader.get() : nullptr;
  return l ? l : World::FindObjectOfType<GameLoader>();
}

GameController* LevelSession::controller() const {
  GamesSystem* s = system();
  return s ? s->gameController() : nullptr;
}

// The cast gives null when the current controller is of another kind, which is how callers such as
// Stars notice the mode.
BasicController* LevelSession::rules() const {
  return dynamic_cast<BasicController*>(controller());
}

ClassicController* LevelSession::classic() const {
  return dynamic_cast<ClassicController*>(controller());
}

// The missing parts and the level's range are tested before anything changes, so those two
// refusals leave the current play and the profile as they were.
bool LevelSession::Start(int level, std::string* error) {
  auto fail = [error](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  ResourceManager* resources = ResourceManager::instance();
  GamesSystem* games = system();
  GameLoader* board = loader();
  Gun* g = gun();
  if (!resources || !games || !board || !g) return fail("the main scene is not loaded");
  const LoadResource* levels = LoadResource::Instance();
  const int count = levels ? levels->LevelMax() : 0;
  // With 50 levels, 0 to 49 pass and 50 is refused; without level data the count is 0 and every
  // level is refused.
  if (level < 0 || level >= count)
    return fail("level " + std::to_string(level) + " is out of range (the level data has " +
                std::to_string(count) + " levels)");

  played_ = true;
  won_ = lost_ = false;
  turns_ = 0;
  if (GamePlayManager::Initialized()) GamePlayManager::Instance()->ActiveCanvas(false);
  // The level travels through the profile, not as an argument, so it must be written before the
  // board is loaded.
  resources->PlayerInfo().cLevel = level;
  IngameData::currentGameMode = GameMode::Normal;
  games->ChangeGameMode();
  if (!board->LoadBoard(nullptr)) return fail("level " + std::to_string(level) + " is refused");
  board->CanMove = true;
  // The controller is read after the mode switch, so it is the one that belongs to the mode just
  // chosen.
  if (GameController* r = games->gameController()) r->BeforeStartGame([] {});
  g->ChangeShootStatus(true);
  return true;
}

bool LevelSession::StartClassic(std::string* error) {
  auto fail = [error](const std::string& why) {
    if (error) *error = why;
    return false;
  };
  GamesSystem* games = system();
  if (!ResourceManager::instance() || !games || !loader() || !gun())
    return fail("the main scene is not loaded");
  // CanOpen receives `error` itself, so its refusal is returned directly instead of being
  // overwritten through `fail`.
  if (!ClassicController::CanOpen(error)) return false;
  // A main scene that woke in the classic mode began its game as it loaded: the session's first
  // start takes that game on instead of beginning a second one.
  const bool begun = !played_ && classic() && games->gameMode() == GameMode::Classic &&
                     games->gameState() == GameState::Playing;
  played_ = true;
  won_ = lost_ = false;
  turns_ = 0;
  if (GamePlayManager::Initialized()) GamePlayManager::Instance()->ActiveCanvas(false);
  if (PrefData* pref = PrefData::Instance()) pref->SetReviveCount(0);
  IngameData::currentGameMode = GameMode::Classic;
  if (PopupHUD::HasInstance()) PopupHUD::Instance()->HideAll();
  if (!begun) games->ChangeGameMode();
  // The mode switch returns no result here, so success is judged by what it left: classic rules
  // and a board with at least one block.
  if (!classic() || loader()->LengthBlock() == 0) return fail("the classic board was not built");
  return true;
}

// A shot the gun turns down is not counted, so turns_ holds accepted volleys since the last start.
bool LevelSession::Fire(Vector2 direction) {
  Gun* g = gun();
  if (!g || !g->ShootTowards(direction)) return false;
  ++turns_;
  return true;
}

// A board change or running fire keeps the turn open whatever else holds; after that an armed gun
// is enough to close it.
bool LevelSession::TurnOver() const {
  Gun* g = gun();
  if (!g || g->IsChangingBoard() || g->IsFiring()) return false;
  if (g->CanShoot()) return true;
  // The gun stays unarmed once the play has ended and while the revive is offered.
  GamesSystem* s = system();
  // For a volley of 10 balls, 9 finished keeps the turn open and the tenth closes it, so balls
  // still flying after the end of play are waited for.
  return s && (s->IsPlayOver() || s->IsState(GameState::Revive)) &&
         g->numberBallFinishedMove >= g->BallCount();
}

// The test comes before each step, so a finished turn runs no frame. The last test is repeated
// because the final allowed step may be the one that ends the turn.
bool LevelSession::RunTurn(const std::function<void()>& step, int maxFrames) {
  for (int i = 0; i < maxFrames && !TurnOver(); ++i) step();
  return TurnOver();
}

// With a combat panel the whole undo is left to it; the steps below stand in when there is none.
void LevelSession::Undo() {
  if (CombatPanel* panel = CombatPanel::Instance()) {
    panel->UndoSteps();
    return;
  }
  Gun* g = gun();
  if (g) g->Undo(-1);
  if (GameController* r = controller()) r->OnUndo();
  if (!g) return;
  // The delayed call holds a handle rather than the raw pointer, since the gun may be gone when
  // the delay ends.
  Handle<Gun> armed = g;
  Tweens::DelayedCall(kUndoReArm, [armed] {
    if (Gun* again = armed.get()) again->ChangeShootStatus(true);
  }).SetTarget(g->gameObject());
}

// The flags stay set until the next start, and a win outranks a loss if both were raised.
LevelOutcome LevelSession::Outcome() const {
  if (won_) return LevelOutcome::Win;
  if (lost_) return LevelOutcome::Loss;
  GamesSystem* s = system();
  if (s && s->IsState(GameState::Revive)) return LevelOutcome::Revive;
  return LevelOutcome::Playing;
}

int LevelSession::Score() const {
  if (ClassicController* c = classic()) return c->CLevel();
  BasicController* r = rules();
  return r ? r->CurrentScore() : 0;
}

int LevelSession::Best() const {
  ResourceManager* resources = ResourceManager::instance();
  return resources ? resources->ClassicInfo().MaxReachLevel() : 0;
}

// Zero in the classic mode even after a win, because rules() is null there.
int LevelSession::Stars() const {
  BasicController* r = rules();
  return r && won_ ? r->GetNumberStar() : 0;
}

int LevelSession::NextVolley() const {
  Gun* g = gun();
  return g ? g->BallCount() : 0;
}

// Walks the rules' matrix, skipping empty cells and targets that are not blocks or cannot take a
// hit.
int LevelSession::ShownCountedBricks() const {
  GameController* r = controller();
  if (!r) return 0;
  int count = 0;
  const BlockMatrix& matrix = r->MatrixBoard();
  for (int i = 0; i < r->MaxX(); ++i)
    for (int j = 0; j < r->MaxY(); ++j)
      if (BlockTarget* b = CellAt(matrix, i, j))
        if (b->IsBlock() && b->CanHitDam()) ++count;
  return count;
}

bool LevelSession::Warning() const {
  GameController* r = controller();
  // Only the result 2 is the warning; any other result, or no controller, gives false.
  return r && r->CheckLosable() == 2;
}

GameState LevelSession::State() const {
  GamesSystem* s = system();
  return s ? s->gameState() : GameState::None;
}

}  // namespace rb
