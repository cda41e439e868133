// Until the level flow's popups exist, this frames a play of the main scene. Started from the
// home screen (the play button, the level list, the mode list) it plays the profile's current
// level or a classic game, and after a win or a loss goes back home with the result; a won level
// unlocks the next one, as the result popup will. Started directly (the developer options) it
// plays at once and starts the play again after its end. The back key leaves a play for home. A
// revive offer is declined, since there is no popup to take it yet.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "core/SharedTypes.h"
#include "game/PlayLinks.h"
#include "platform/Component.h"
#include "platform/Json.h"
#include "ui/HomeLinks.h"

namespace rb {

class LevelSession;
class Text;

class LevelAutoStart : public Component, public IRevivePopup, public ILevelPlay {
  REBOUND_COMPONENT(LevelAutoStart)

 public:
  static constexpr float kRestartDelay = 2.5f;  // real seconds the end of a play stays in view

  // What one finished turn left behind.
  struct TurnReport {
    GameMode mode = GameMode::Normal;
    // The level (0-based) of the first play instead of the profile's current one; -1: none.
    int firstLevel = -1;
    int level = 0;        // 0-based
    int turn = 0;         // turns of this play, from 1
    int plays = 0;        // plays started since boot, from 1
    int score = 0;        // classic: the turns completed
    int best = 0;         // classic: the best score
    int shownBricks = 0;  // counted bricks in view
    // World y of the highest brick of the board (hidden ones included): it falls by a row each
    // turn; NaN-free, 0 when the board is empty.
    float topBrickY = 0;
    int nextVolley = 0;   // balls the gun will fire
    std::string outcome;  // "unfinished", "win", "loss"
    Json ToJson() const;
  };
  // Called after every board change and at every end of a play.
  std::function<void(const TurnReport&)> onTurn;
  // The mode the plays start in (set before the first frame); Normal or Classic. A classic
  // mode whose stages are refused falls back to the level.
  GameMode mode = GameMode::Normal;
  // The level (0-based) of the first play instead of the profile's current one; -1: none.
  int firstLevel = -1;
  // False: wait for the home screen to start a play, and go home after each one.
  bool startAtOnce = true;

  // Adds the flow to the loaded main scene; the object goes with the scene.
  static LevelAutoStart* AddToScene();

  void PlayLevel() override;
  void PlayClassic() override;
  // The text the home tab shows after `report`'s play ended.
  static std::string ResultText(const TurnReport& report);

  int Plays() const { return plays_; }
  int Turns() const { return turns_; }
  TurnReport Report() const;

  LevelAutoStart();
  LevelAutoStart(const LevelAutoStart& other);
  ~LevelAutoStart() override;

  void ShowRevive() override;

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  bool StartLevel();
  bool StartPlay();
  Routine RestartAfter(float seconds);
  Routine HomeAfter(float seconds, TurnReport report);
  // Back to the home canvas; a won level unlocks the next one first.
  void ReturnHome(const TurnReport& report);
  // The back key during a play: the play is left, nothing is won or lost.
  void LeavePlay();
  // The line above the board: the level and the score, and how the play ended.
  void BuildStatusLine();
  void ShowStatus(const std::string& text);

  std::unique_ptr<LevelSession> session_;
  int plays_ = 0;
  int turns_ = 0;       // board changes of the current play
  bool busy_ = false;   // a volley or board change is under way
  bool ended_ = false;  // the play's end was seen and a restart is queued
  bool declineRevive_ = false;
  bool registeredRevive_ = false;
  bool playing_ = false;  // a play started and has not ended or been left
  Handle<Text> status_;
};

}  // namespace rb
