// Watches the plays of the main scene for the --report lines: one line per finished turn and
// one when a play ends, with the mode, the level, the play and turn numbers, the score, the
// bricks in view, the board's highest brick and the next volley.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/SharedTypes.h"
#include "platform/Component.h"
#include "platform/Json.h"

namespace rb {

class LevelSession;

class PlayReport : public Component {
  REBOUND_COMPONENT(PlayReport)

 public:
  struct TurnReport {
    GameMode mode = GameMode::Normal;
    int level = 0;        // 0-based
    int turn = 0;         // turns of this play, from 1
    int plays = 0;        // plays started since boot, from 1
    int score = 0;        // classic: the turns completed
    int best = 0;         // classic: the best score
    int shownBricks = 0;  // counted bricks in view
    // World y of the highest brick of the board (hidden ones included); 0 when it is empty.
    float topBrickY = 0;
    int nextVolley = 0;   // balls the gun will fire
    std::string outcome;  // "unfinished", "win", "loss"
    Json ToJson() const;
  };
  // Called after every finished turn and at every end of a play.
  std::function<void(const TurnReport&)> onTurn;

  static PlayReport* AddToScene();

  int Plays() const { return plays_; }
  TurnReport Report() const;

  PlayReport();
  PlayReport(const PlayReport& other);
  ~PlayReport() override;

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void StartPlay();
  std::unique_ptr<LevelSession> session_;
  int plays_ = 0;
  int turns_ = 0;
  bool busy_ = false;
  bool ended_ = false;
  bool won_ = false;
  bool lost_ = false;
};

}  // namespace rb
