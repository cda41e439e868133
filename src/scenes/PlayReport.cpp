/*
 * Watches the running scene and hands a report to onTurn after each finished turn and once when
 * the play ends. Events only set flags, and Update turns them into reports on a later check, when
 * the board can be read in a settled state. The LevelSession it owns is used for reading alone; it
 * never starts a play or fires.
 */
#include "scenes/PlayReport.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "board/BlockTarget.h"
#include "board/GameLoader.h"
#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "game/GamesSystem.h"
#include "game/IngameData.h"
#include "player/PlayerInfo.h"
#include "player/ResourceManager.h"
#include "scenes/LevelSession.h"

namespace rb {
namespace {
enum Tag { kStartPlay = 1, kStart, kWin, kLose, kShot };
}  // namespace

Json PlayReport::TurnReport::ToJson() const {
  Json j = Json::object();
  j["mode"] = mode == GameMode::Classic ? "classic" : "level";
  j["level"] = level;
  j["play"] = plays;
  j["turn"] = turn;
  j["score"] = score;
  if (mode == GameMode::Classic) j["best"] = best;
  j["shownBricks"] = shownBricks;
  j["topBrickY"] = topBrickY;
  j["nextVolley"] = nextVolley;
  j["outcome"] = outcome;
  return j;
}

PlayReport::PlayReport() = default;
// A copy takes over the callback but not the session or the counters; its own Awake creates a
// session for it.
PlayReport::PlayReport(const PlayReport& other) : Component(other), onTurn(other.onTurn) {}
PlayReport::~PlayReport() = default;

PlayReport* PlayReport::AddToScene() {
  return GameObject::Create("Play Report")->AddComponent<PlayReport>();
}

void PlayReport::Awake() {
  session_ = std::make_unique<LevelSession>();
  auto& bus = EventDispatcher::Instance();
  bus.AddListener(EventKey::OnStartPlayGame, this, kStartPlay,
                  std::function<void()>([this] { StartPlay(); }));
  // A classic game starts without the level start: its mode switch starts it.
  bus.AddListener<EventKey::OnStartGame>(this, kStart, std::function<void()>([this] {
                                           // Level plays are counted through OnStartPlayGame, so
                                           // this event is ignored outside the classic mode.
                                           if (IngameData::currentGameMode == GameMode::Classic)
                                             StartPlay();
                                         }));
  bus.AddListener(EventKey::OnShooted, this, kShot,
                  std::function<void()>([this] { busy_ = true; }));
  bus.AddListener(EventKey::OnWinGame, this, kWin, std::function<void()>([this] { won_ = true; }));
  bus.AddListener(EventKey::OnLoseGame, this, kLose,
                  std::function<void()>([this] { lost_ = true; }));
}

void PlayReport::OnDestroy() {
  // The check avoids bringing a dispatcher into being just to remove listeners from it.
  if (EventDispatcher::HasInstance()) {
    auto& bus = EventDispatcher::Instance();
    bus.RemoveListener(EventKey::OnStartPlayGame, this, kStartPlay);
    bus.RemoveListener<EventKey::OnStartGame>(this, kStart);
    bus.RemoveListener(EventKey::OnShooted, this, kShot);
    bus.RemoveListener(EventKey::OnWinGame, this, kWin);
    bus.RemoveListener(EventKey::OnLoseGame, this, kLose);
  }
  session_.reset();
}

void PlayReport::StartPlay() {
  ++plays_;
  turns_ = 0;
  busy_ = ended_ = won_ = lost_ = false;
}

PlayReport::TurnReport PlayReport::Report() const {
  TurnReport r;
  // Any mode other than classic is reported as the level mode.
  r.mode = IngameData::currentGameMode == GameMode::Classic ? GameMode::Classic : GameMode::Normal;
  r.plays = plays_;
  r.turn = turns_;
  if (!session_) return r;
  if (ResourceManager* resources = ResourceManager::instance())
    r.level = resources->PlayerInfo().cLevel;
  r.score = session_->Score();
  if (r.mode == GameMode::Classic) r.best = session_->Best();
  r.shownBricks = session_->ShownCountedBricks();
  r.nextVolley = session_->NextVolley();
  // Uses this component's flags, which StartPlay clears; the session clears its own only in its
  // start methods, which are not called here.
  r.outcome = won_ ? "win" : (lost_ ? "loss" : "unfinished");
  // Starting from minus infinity lets any brick win: bricks at y 5 and -2 give 5. An empty board
  // leaves it infinite, and 0 is reported.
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

// The end is tested first, so a winning third volley raises turns_ from 2 to 3 and gives one
// report, not two. If that turn was already counted, busy_ is false and the count stays. After
// that ended_ silences reports until the next StartPlay.
void PlayReport::Update() {
  if (!session_ || plays_ == 0 || ended_) return;
  if (won_ || lost_) {
    ended_ = true;
    if (busy_) ++turns_;  // the turn that ended the play
    busy_ = false;
    if (onTurn) onTurn(Report());
    return;
  }
  // A turn is a volley and the board change after it.
  if (busy_ && session_->TurnOver()) {
    busy_ = false;
    ++turns_;
    if (onTurn) onTurn(Report());
  }
}

}  // namespace rb
