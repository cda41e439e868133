// The panel over the board while a level or a classic game is played: the score, the star bar,
// the level or classic header, the pause and shop buttons, and at its foot the powerup bar
// between volleys, the aiming slider on request or the recall button while a volley flies. It
// answers the play events (a volley, a break, a board change, a level start), runs the powerup
// use flows and their first-time tutorials, counts the score up and speeds a long volley up.
#pragma once

#include <string>
#include <vector>

#include "core/EventKey.h"
#include "game/PlayLinks.h"
#include "hud/CountdownTimer.h"
#include "hud/ProgressFillAmountBase.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shooting/ShootingLinks.h"
#include "ui/ButtonBase.h"
#include "ui/Frame.h"

namespace rb {

class GameController;
class PowerupData;
class PowerupGroup;

class CombatPanel : public Frame, public ICombatPanel, public IGunPanel {
  REBOUND_COMPONENT(CombatPanel)

 public:
  // A panel that never woke (it stayed hidden) gets no OnDestroy: it lets go of the bus here.
  ~CombatPanel() override { Unsubscribe(); }
  static constexpr float kSpeedupAfter = 6;  // game seconds of a volley before double speed
  static constexpr float kSpeedupScale = 2;
  static constexpr float kCounterSeconds = 0.5f;  // real seconds of the score count
  static constexpr float kRevokeReset = 1;        // real seconds from a recall to the turn reset
  static constexpr float kClassicArm = 1;         // real seconds before a classic game may shoot
  static constexpr float kUndoReArm = 0.2f;       // real seconds
  static constexpr int kTutorialGift = 2;         // powerups a finished first-use step gives

  // How the last press of a powerup button was paid.
  enum class Paid { None, Item, Coins, Shop };

  Handle<Text> txtScore;
  Handle<Text> levelText;  // "LEVEL 5" in the level header
  Handle<ButtonBase> switchSlider;
  Handle<ButtonBase> backPowerup;
  Handle<ButtonBase> revokeBallButton;
  Handle<ButtonBase> pauseButton;
  Handle<ButtonBase> shopButton;
  Handle<GameObject> powerupGroup;
  Handle<GameObject> sliderGroup;
  Handle<GameObject> revokeGroup;
  Handle<GameObject> speedup;  // may be absent
  Handle<GameObject> footer;
  Handle<PowerupGroup> powerup;
  Handle<GameObject> classicModeGroup;
  Handle<GameObject> levelModeGroup;
  Handle<Text> classicCurrentScoreText;
  Handle<Text> classicHighScoreText;
  Handle<StarProgress> starProgress;
  Handle<Text> txtCoin;      // the coins, on the shop button
  Handle<Slider> aimSlider;  // the aiming slider the gun reads
  // Developer controls; a layout may leave them out.
  Handle<ButtonBase> speedUp, speedDown, speedBallUp, speedBallDown, goldenAim;
  GameController* controller = nullptr;
  CountdownTimer timer;

  // The panel of the in-level layer, or null.
  static CombatPanel* Instance();

  bool IsSpeedup() const { return speedup_; }
  Paid LastPaid() const { return lastPaid_; }
  void ClearLastPaid() { lastPaid_ = Paid::None; }

  void UpdateController(GameController* controller) override;
  void UpdateUI();
  void LevelModeUpdateUI();
  void ClassicModeUpdateUI();
  void OpenPowerup();
  void OpenSliderBar();
  void OpenRevokeBall();

  void ChangeBallIngame();
  void OnShoot();
  void OnBoardChanged();
  void CheckAutoRevokeBall(BlockTarget* brick);
  void DoShowPerfect() {}
  void SetStatusOnStartGame();
  void OnScoreChanged(const EventKey::ScoreChangedParam& param);
  void OnClassicModeScoreChanged(const EventKey::OnClassicModeScoreChanged& param);
  void ShowStar(int score);
  void ShowIETextCounter(int current, int target);
  void ShowCoins();

  void RevokeBall();
  void Pause();
  void OpenShop();
  void CountdownSpeedup() override;
  void ShowSpeedup(bool status) override;
  // The developer level field: a whole number opens that level's start popup.
  void LoadLevel(const std::string& fieldText);

  // The powerup use flows: an item, else 100 coins, else the shop.
  bool EnoughCoin() const;
  void PowerupBomb();
  void PowerupBottomRemove();
  void PowerupMoreBall();
  void PowerupShield();
  void OnUndo();
  // What an undo does once it is paid for: the turn reset, the gun's and the rules' undo, the
  // score counted back and the gun armed again shortly after.
  void UndoSteps();

  // The first-use tutorials: at a level start (bomb, bottom remove, more balls, shield, one
  // after the other) and at each turn start (undo, once a volley was fired).
  void ShowTutorial();
  void ShowTutorialBomb(std::function<void()> next = {});
  void ShowTutorialRemoveBottom(std::function<void()> next = {});
  void ShowTutorialMoreBall(std::function<void()> next = {});
  void ShowTutorialShield(std::function<void()> next = {});
  void ShowTutorialUndo();

  void BindFields(NodeBinder& b) override;
  void OnInitialize(HUDBase* owner) override;
  // The back key pauses the play.
  Frame* OnBack() override;

 protected:
  void OnDestroy() override;
  void OnDisable() override;

 private:
  Paid Pay(bool (PowerupData::*add)(int));
  PowerupData* Data() const;
  void Subscribe();
  void Unsubscribe();
  // Counts the score labels up from count_.from to count_.to in kCounterSeconds of real time.
  Routine IETextCounter();
  // The count's sound and its first number.
  void BeginCount();
  // The number the count shows after count_.seconds.
  int CountedScore() const;
  void ShowScore(int score);
  void ShowPanel();
  void RunTutorial(const char* key, const std::string& description, float offsetX,
                   ButtonBase* target, std::function<void()> onDone);
  void OnCompleteTutorial(bool (PowerupData::*add)(int), void (PowerupGroup::*refresh)());

  bool subscribed_ = false;
  bool speedup_ = false;
  Paid lastPaid_ = Paid::None;
  RoutineHandle counter_;
  struct Count {
    int from = 0;
    int to = 0;
    float seconds = 0;        // real time counted so far
    uint64_t startFrame = 0;  // the frame the count started in
  };
  Count count_;
};

}  // namespace rb
