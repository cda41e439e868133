/*
 * Drives whole plays through a LevelSession and polls it once a frame for the score, the turns and
 * the outcome. StartPlay resets the counters and flags, Update counts turns and notices the end,
 * and a delayed coroutine then either starts the next play or returns home. The flags playing_,
 * ended_ and busy_ carry the state between these steps. Start has to run first, because it creates
 * the session that the rest relies on.
 */
#include "hud/LevelAutoStart.h"

#include <algorithm>
#include <limits>

#include "board/BlockTarget.h"
#include "board/GameLoader.h"
#include "board/LoadResource.h"
#include "game/GameController.h"
#include "game/GamePlayManager.h"
#include "game/GamesSystem.h"
#include "platform/Debug.h"
#include "platform/World.h"
#include "platform/input/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "player/DataTurnPlayGame.h"
#include "player/PlayerInfo.h"
#include "player/PrefData.h"
#include "player/ResourceManager.h"
#include "player/SaveLoad.h"
#include "scenes/LevelSession.h"
#include "shooting/Gun.h"
#include "ui/HomeFrame.h"
#include "ui/PopupHUD.h"

namespace rb {

Json LevelAutoStart::TurnReport::ToJson() const {
  Json j = Json::object();
  j["mode"] = mode == GameMode::Classic ? "classic" : "level";
  j["level"] = level;
  j["play"] = plays;
  j["turn"] = turn;
  j["score"] = score;
  // The best score is written for classic games alone, so a reader of a level report must not
  // expect the key.
  if (mode == GameMode::Classic) j["best"] = best;
  j["shownBricks"] = shownBricks;
  j["topBrickY"] = topBrickY;
  j["nextVolley"] = nextVolley;
  j["outcome"] = outcome;
  return j;
}

LevelAutoStart::LevelAutoStart() = default;
// A copy starts its own plays.
LevelAutoStart::LevelAutoStart(const LevelAutoStart& other)
    : Component(other),
      onTurn(other.onTurn),
      mode(other.mode),
      firstLevel(other.firstLevel),
      startAtOnce(other.startAtOnce) {}
// Defined here, where LevelSession is a complete type; the header only declares it, and unique_ptr
// needs the full type to delete it.
LevelAutoStart::~LevelAutoStart() = default;

LevelAutoStart* LevelAutoStart::AddToScene() {
  GameObject* go = GameObject::Create("Level Auto Start");
  return go->AddComponent<LevelAutoStart>();
}

void LevelAutoStart::Start() {
  // A revive slot that is already filled keeps its holder, and registeredRevive_ remembers whether
  // OnDestroy has to clear it.
  if (!PlayLinks::revivePopup.IsFilled()) {
    PlayLinks::revivePopup.Fill(this, this);
    registeredRevive_ = true;
  }
  if (!HomeLinks::levelPlay.IsFilled()) HomeLinks::levelPlay.Fill(this, this);
  session_ = std::make_unique<LevelSession>();
  BuildStatusLine();
  if (startAtOnce) StartPlay();
}

void LevelAutoStart::PlayLevel() {
  mode = GameMode::Normal;
  StartPlay();
}

void LevelAutoStart::PlayClassic() {
  mode = GameMode::Classic;
  StartPlay();
}

// Returns false when nothing was started: before Start has made the session, or when the level
// cannot be started. A refused classic game changes mode itself, so later restarts also play the
// level instead of trying classic again.
bool LevelAutoStart::StartPlay() {
  if (!session_) return false;
  // The play shows on the in-game canvas.
  if (GamePlayManager::Initialized()) GamePlayManager::Instance()->ActiveCanvas(false);
  if (mode != GameMode::Classic) return StartLevel();
  std::string error;
  if (!session_->StartClassic(&error)) {
    Debug::LogError("[LevelAutoStart] cannot start a classic game (" + error +
                    "); playing the level instead");
    mode = GameMode::Normal;
    return StartLevel();
  }
  ++plays_;
  // The turn count and the flags belong to one play and start afresh, while plays_ keeps growing.
  // Clearing ended_ and setting playing_ is what lets Update work again.
  turns_ = 0;
  busy_ = false;
  ended_ = false;
  playing_ = true;
  Debug::Log("[LevelAutoStart] classic game started");
  return true;
}

void LevelAutoStart::BuildStatusLine() {
  // A world-space label over the top wall: 900 x 80 canvas units at a hundredth of a unit each.
  GameObject* line = GameObject::Create("Status Line", gameObject());
  line->transform().SetPosition({0, 7.4f, 0});
  // At this scale the 900 x 80 label covers 9 x 0.8 world units.
  line->transform().SetLocalScale({0.01f, 0.01f, 1});
  auto* canvas = line->AddComponent<Canvas>();
  canvas->renderMode = RenderMode::WorldSpace;
  canvas->receivesPointer = false;
  canvas->sortingOrder = 100;
  line->AddComponent<RectTransform>()->sizeDelta = {900, 80};
  auto* text = line->AddComponent<Text>();
  text->fontSize = 44;
  text->bold = true;
  text->alignment = TextAnchor::MiddleCenter;
  text->color = Color::white();
  text->raycastTarget = false;
  status_ = text;
}

void LevelAutoStart::ShowStatus(const std::string& text) {
  if (Text* label = status_.get()) label->text = text;
}

void LevelAutoStart::OnDestroy() {
  HomeLinks::levelPlay.Clear(this);
  if (registeredRevive_) PlayLinks::revivePopup.Clear(this);
  registeredRevive_ = false;
  session_.reset();
}

// Picks the level, starts it in the session and resets the play's state only once that succeeded.
// A failed start leaves the flags as they were, so after an ended play Update stays idle.
bool LevelAutoStart::StartLevel() {
  ResourceManager* resources = ResourceManager::instance();
  const LoadResource* levels = LoadResource::Instance();
  const int count = levels ? levels->LevelMax() : 0;
  if (!resources || count <= 0) {
    Debug::LogError("[LevelAutoStart] no player data or no levels; nothing to play");
    return false;
  }
  // Levels count from 0 here and from 1 in texts: a firstLevel of 4 is logged as level 5. The
  // override is used up even if the start below fails.
  int level = firstLevel >= 0 ? firstLevel : resources->PlayerInfo().cLevel;
  firstLevel = -1;  // later plays follow the profile, as after a start from the level list
  if (level < 0 || level >= count) {
    Debug::Log("[LevelAutoStart] the profile's level " + std::to_string(level) +
               " is not in the level data; playing level 1");
    level = 0;
  }
  std::string error;
  if (!session_->Start(level, &error)) {
    Debug::LogError("[LevelAutoStart] cannot start level " + std::to_string(level + 1) + ": " +
                    error);
    return false;
  }
  ++plays_;
  turns_ = 0;
  busy_ = false;
  ended_ = false;
  playing_ = true;
  Debug::Log("[LevelAutoStart] level " + std::to_string(level + 1) + " started");
  return true;
}

// Takes a snapshot of the current play. Without a session only the mode and the play count are
// filled in, and the other fields keep their defaults.
LevelAutoStart::TurnReport LevelAutoStart::Report() const {
  TurnReport r;
  r.mode = mode;
  r.plays = plays_;
  if (!session_) return r;
  if (ResourceManager* resources = ResourceManager::instance())
    r.level = resources->PlayerInfo().cLevel;
  r.turn = turns_;
  r.score = session_->Score();
  if (mode == GameMode::Classic) r.best = session_->Best();
  r.shownBricks = session_->ShownCountedBricks();
  r.nextVolley = session_->NextVolley();
  r.outcome = OutcomeName(session_->Outcome());
  // Starting from minus infinity lets bricks at a negative height count. If no cell holds a brick
  // the value stays infinite, and the check below turns it into 0.
  float top = -std::numeric_limits<float>::infinity();
  if (GameLoader* loader = session_->loader()) {
    const BlockMatrix& m = loader->BlockTargets();
    for (int i = 0; i < m.Rows(); ++i)
      for (int j = 0; j < m.Columns(); ++j)
        if (BlockTarget* b = CellAt(m, i, j)) top = std::max(top, b->transform().position().y);
  }
  r.topBrickY = std::isfinite(top) ? top : 0;
  return r;
}

// Only leaves a mark; Update settles the loss on its next run, so the caller finishes its own work
// before Lose is called.
void LevelAutoStart::ShowRevive() {
  declineRevive_ = true;
}

void LevelAutoStart::Update() {
  if (!session_) return;
  if (declineRevive_) {
    // Cleared before Lose runs, so one request leads to one loss.
    declineRevive_ = false;
    Debug::Log("[LevelAutoStart] no revive offer yet: the loss stands");
    if (PrefData* pref = PrefData::Instance()) pref->SetReviveCount(1);
    if (GamesSystem* system = session_->system()) system->Lose();
  }
  // Between the end of a play and the next StartPlay nothing below runs, so the end is reported
  // once and the back key cannot leave a play that is already over.
  if (ended_ || !playing_) return;
  // The back key counts only for plays started from home, and only while no popup frame is active.
  if (!startAtOnce && Input::GetKeyDown(KeyCode::Escape) &&
      !(PopupHUD::HasInstance() && PopupHUD::Instance()->GetActiveFrameCount() > 0)) {
    LeavePlay();
    return;
  }
  const bool classic = mode == GameMode::Classic;
  if (classic) {
    ShowStatus("CLASSIC     SCORE " + std::to_string(session_->Score()) + "     BEST " +
               std::to_string(session_->Best()));
  } else if (const GameController* rules = GameController::Current()) {
    const int level =
        ResourceManager::instance() ? ResourceManager::instance()->PlayerInfo().cLevel : 0;
    ShowStatus("LEVEL " + std::to_string(level + 1) + "     SCORE " +
               std::to_string(rules->CurrentScore()));
  }
  const LevelOutcome outcome = session_->Outcome();
  // The end is checked before the turn, and this branch returns, so the last turn is not reported
  // a second time by the code below.
  if (outcome == LevelOutcome::Win || outcome == LevelOutcome::Loss) {
    ended_ = true;
    playing_ = false;
    // A play can end in mid-turn, before TurnOver was seen: with 4 turns counted and busy_ set,
    // the report says 5.
    if (busy_) ++turns_;  // the turn that ended the play
    busy_ = false;
    TurnReport report = Report();
    if (onTurn) onTurn(report);
    const bool won = outcome == LevelOutcome::Win;
    const std::string play =
        classic ? std::string("classic game") : "level " + std::to_string(report.level + 1);
    Debug::Log("[LevelAutoStart] " + play + (won ? " won" : " lost") + " with a score of " +
               std::to_string(report.score) + " after " + std::to_string(report.turn) + " turns: " +
               (!startAtOnce ? std::string("going home")
                             : std::string("starting ") + (classic ? "a new one" : "it again")));
    if (classic)
      ShowStatus(std::string(won ? "CLASSIC CLEARED!" : "GAME OVER") + "     SCORE " +
                 std::to_string(report.score) + "     BEST " + std::to_string(report.best));
    else
      ShowStatus("LEVEL " + std::to_string(report.level + 1) + (won ? " CLEARED!" : " LOST") +
                 "     SCORE " + std::to_string(report.score));
    if (startAtOnce)
      StartCoroutine(RestartAfter(kRestartDelay));
    else
      StartCoroutine(HomeAfter(kRestartDelay, report));
    return;
  }
  // Counts a turn on the change from busy to over. Idle frames before a volley find busy_ false
  // and count nothing, however many there are.
  const bool over = session_->TurnOver();
  if (!over) {
    busy_ = true;
  } else if (busy_) {
    busy_ = false;
    ++turns_;
    if (onTurn) onTurn(Report());
  }
}

Routine LevelAutoStart::RestartAfter(float seconds) {
  // Waits in real time, so a changed or stopped game time scale does not alter the delay.
  co_await WaitForSecondsRealtime{seconds};
  StartPlay();
}

Routine LevelAutoStart::HomeAfter(float seconds, TurnReport report) {
  co_await WaitForSecondsRealtime{seconds};
  ReturnHome(report);
}

std::string LevelAutoStart::ResultText(const TurnReport& r) {
  const std::string score = "SCORE " + std::to_string(r.score);
  if (r.mode == GameMode::Classic)
    return "CLASSIC: GAME OVER   " + score + "   BEST " + std::to_string(r.best);
  const std::string level = "LEVEL " + std::to_string(r.level + 1);
  return r.outcome == "win" ? level + " CLEARED!   " + score : level + " LOST   " + score;
}

// Brings a finished play home. The unlock and the reset of the tried ball come before the save so
// that both are in it, and the result text is set before the canvas is switched. A classic game
// unlocks no level, whatever its outcome.
void LevelAutoStart::ReturnHome(const TurnReport& report) {
  if (ResourceManager* resources = ResourceManager::instance()) {
    PlayerInfo& profile = resources->PlayerInfo();
    if (report.mode != GameMode::Classic && report.outcome == "win") {
      profile.SetNextUnlockLevel();
      profile.SetCurrentLevel();
    }
    // A tried ball is worn for one play.
    resources->DataTurnPlayGame().IDBallTry = -1;
    // Saving is skipped while the profile is not loaded.
    if (resources->IsLoaded()) SaveLoad::SavePlayerInfo();
  }
  HomeFrame::SetLastResult(ResultText(report));
  if (GamePlayManager::Initialized()) GamePlayManager::Instance()->ActiveCanvas(true);
}

// Unlike ReturnHome, this saves nothing, unlocks nothing and sends no report. The flags are set
// first, which keeps Update from treating the play as running.
void LevelAutoStart::LeavePlay() {
  playing_ = false;
  ended_ = true;
  Debug::Log("[LevelAutoStart] the play was left for home");
  GamesSystem* system = session_ ? session_->system() : nullptr;
  // A volley still in flight is recalled before the canvas changes; if the gun is not firing there
  // is nothing to recall.
  if (Gun* gun = session_ ? session_->gun() : nullptr; system && gun && gun->IsFiring())
    system->RevokeBall();
  if (ResourceManager* resources = ResourceManager::instance())
    resources->DataTurnPlayGame().IDBallTry = -1;
  // An empty text replaces the result of an earlier play.
  HomeFrame::SetLastResult("");
  if (GamePlayManager::Initialized()) GamePlayManager::Instance()->ActiveCanvas(true);
}

}  // namespace rb
