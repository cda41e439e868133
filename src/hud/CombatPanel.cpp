/*
 * Turns play events and button presses into calls on the current controller, the game system and
 * the gun, and shows the score, stars, coins and powerups that follow. OnInitialize wires the
 * playing copy to the bus and its buttons; after that a shot opens the recall group, and a board
 * change, a recall or an undo brings the powerup group back. A powerup is paid for through Pay
 * first and takes effect only if that did not end in the shop. Score counting is one coroutine fed
 * by count_, while pause, shop and double speed share the clock scale, where 0 means stopped.
 */
#include "hud/CombatPanel.h"

#include <algorithm>
#include <charconv>

#include "board/BlockTarget.h"
#include "core/EventDispatcher.h"
#include "game/ClassicController.h"
#include "game/GameController.h"
#include "game/GamesSystem.h"
#include "game/IngameData.h"
#include "game/PlayerClassicInfo.h"
#include "game/RulesLinks.h"
#include "hud/HudLinks.h"
#include "hud/PausePopup.h"
#include "hud/StartLevelPopup.h"
#include "platform/Time.h"
#include "platform/tween/Tweens.h"
#include "player/ConstantItemID.h"
#include "player/GameResource.h"
#include "player/Inventory.h"
#include "player/PlayerInfo.h"
#include "player/PrefData.h"
#include "player/ResourceManager.h"
#include "player/TutorialSystemData.h"
#include "powerups/CameraShakeManager.h"
#include "powerups/PowerupData.h"
#include "powerups/PowerupGroup.h"
#include "shooting/Gun.h"
#include "tutorial/TutorialLinks.h"
#include "ui/IngameHUD.h"
#include "ui/NotificationText.h"
#include "ui/PopupHUD.h"

namespace rb {
namespace {

// Tags that tell this panel's bus registrations apart. The listeners with a typed parameter all
// reuse kShot, since each is registered under its own parameter type.
enum Tag { kUseBall = 1, kShot, kBoardChanged, kPerfect, kStartPlay };

constexpr AudioClipDefine kPowerUpSound = AudioClipDefine::PowerUp;
constexpr AudioClipDefine kCountingSound = AudioClipDefine::Counting;

// Null when no game system exists, so callers test the result instead of assuming one.
GamesSystem* System() {
  return GamesSystem::Initialized() ? GamesSystem::Instance() : nullptr;
}

Gun* TheGun() {
  return Gun::Initialized() ? Gun::Instance() : nullptr;
}

TutorialSystemData& Tutorial() {
  return *GameResource::Instance()->Tutorial();
}

// Without a resource manager the best score reads as 0, which is what the label then shows.
int ClassicBest() {
  ResourceManager* resources = ResourceManager::instance();
  return resources ? resources->ClassicInfo().MaxReachLevel() : 0;
}

}  // namespace

// The active panel is preferred; failing that, the first loaded one is taken, so a hidden panel is
// still found. Null when there is no HUD or no such frame, which callers must expect.
CombatPanel* CombatPanel::Instance() {
  if (!IngameHUD::HasInstance()) return nullptr;
  IngameHUD* hud = IngameHUD::Instance();
  if (CombatPanel* open = hud->GetActiveFrame<CombatPanel>()) return open;
  for (const Handle<Frame>& f : hud->GetLoadedFrames())
    if (auto* panel = dynamic_cast<CombatPanel*>(f.get())) return panel;
  return nullptr;
}

// Optional and plain bindings alike are tested for null where they are used. Mind the near twins:
// speedup is the mark shown during double speed, while speedUp is a button that raises the gun's
// shots per second.
void CombatPanel::BindFields(NodeBinder& b) {
  Frame::BindFields(b);
  b.Bind("txtScore", txtScore)
      .Optional("levelText", levelText)
      .Bind("switchSlider", switchSlider)
      .Bind("backPowerup", backPowerup)
      .Bind("revokeBallButton", revokeBallButton)
      .Bind("pauseButton", pauseButton)
      .Bind("shopButton", shopButton)
      .Bind("powerupGroup", powerupGroup)
      .Bind("sliderGroup", sliderGroup)
      .Bind("revokeGroup", revokeGroup)
      .Optional("speedup", speedup)
      .Bind("footer", footer)
      .Bind("powerup", powerup)
      .Bind("classicModeGroup", classicModeGroup)
      .Bind("levelModeGroup", levelModeGroup)
      .Bind("classicCurrentScoreText", classicCurrentScoreText)
      .Bind("classicHighScoreText", classicHighScoreText)
      .Bind("starProgress", starProgress)
      .Optional("txtCoin", txtCoin)
      .Optional("aimSlider", aimSlider)
      .Optional("speedUp", speedUp)
      .Optional("speedDown", speedDown)
      .Optional("speedBallUp", speedBallUp)
      .Optional("speedBallDown", speedBallDown)
      .Optional("goldenAim", goldenAim);
}

void CombatPanel::OnInitialize(HUDBase* owner) {
  Frame::OnInitialize(owner);
  // The HUD keeps the layout's panel as a template and plays with a copy of it: only the copy
  // answers the play.
  if (!owner || !owner->ContainsFrame(this)) return;
  Subscribe();
  // Picks up a controller chosen before this panel existed; later mode changes arrive through
  // UpdateController.
  controller = GameController::Current();
  if (PowerupGroup* bar = powerup.get()) {
    // Both undo hooks lead to the same handler, so either way of asking for an undo is paid for
    // and carried out alike.
    bar->AddOnUndo(UiAction(this, &CombatPanel::OnUndo))
        ->AddOnUndo1(UiAction(this, &CombatPanel::OnUndo))
        ->AddOnBomb(UiAction(this, &CombatPanel::PowerupBomb))
        ->AddOnShield(UiAction(this, &CombatPanel::PowerupShield))
        ->AddOnMoreBall(UiAction(this, &CombatPanel::PowerupMoreBall))
        ->AddOnRemoveBottom(UiAction(this, &CombatPanel::PowerupBottomRemove));
    bar->Initialize(Data());
  }
  // Wraps a Gun method so that the gun is looked up at each press rather than kept. A press while
  // there is no gun does nothing.
  auto gunAction = [](void (Gun::*method)()) {
    return [method] {
      if (Gun* gun = TheGun()) (gun->*method)();
    };
  };
  if (ButtonBase* b = speedUp.get()) b->AddListener(gunAction(&Gun::IncreaseShootPerSecond));
  if (ButtonBase* b = speedDown.get()) b->AddListener(gunAction(&Gun::DescreaseShootPerSecond));
  if (ButtonBase* b = speedBallUp.get()) b->AddListener(gunAction(&Gun::IncreaseBallSpeed));
  if (ButtonBase* b = speedBallDown.get()) b->AddListener(gunAction(&Gun::DescreaseBallSpeed));
  if (ButtonBase* b = goldenAim.get()) b->AddListener(gunAction(&Gun::UsingGoldenAim));
  if (Gun* gun = TheGun(); gun && aimSlider) gun->slider = aimSlider;
  if (ButtonBase* b = revokeBallButton.get()) b->AddListener(this, &CombatPanel::RevokeBall, true);
  if (ButtonBase* b = pauseButton.get()) b->AddListener(this, &CombatPanel::Pause, true);
  if (ButtonBase* b = shopButton.get()) b->AddListener(this, &CombatPanel::OpenShop, true);
  if (ButtonBase* b = switchSlider.get()) b->AddListener(this, &CombatPanel::OpenSliderBar, true);
  if (ButtonBase* b = backPowerup.get()) b->AddListener(this, &CombatPanel::OpenPowerup, true);
}

// The flag keeps a second call from registering the same listeners again, and tells Unsubscribe
// whether there is anything to undo.
void CombatPanel::Subscribe() {
  if (subscribed_) return;
  subscribed_ = true;
  auto& bus = EventDispatcher::Instance();
  bus.AddListener(EventKey::OnUseBall, this, kUseBall,
                  std::function<void()>([this] { ChangeBallIngame(); }));
  bus.AddListener(EventKey::OnShooted, this, kShot, std::function<void()>([this] { OnShoot(); }));
  // The turn is closed first, which brings the powerup group back, and only then is the undo
  // tutorial offered.
  bus.AddListener(EventKey::OnBoardChanged, this, kBoardChanged, std::function<void()>([this] {
                    OnBoardChanged();
                    ShowTutorialUndo();
                  }));
  bus.AddListener(EventKey::OnPerfect, this, kPerfect,
                  std::function<void()>([this] { DoShowPerfect(); }));
  bus.AddListener(EventKey::OnStartPlayGame, this, kStartPlay,
                  std::function<void()>([this] { SetStatusOnStartGame(); }));
  bus.AddListener<EventKey::OnSquareDisableParam>(
      this, kShot,
      std::function<void(EventKey::OnSquareDisableParam)>(
          [this](EventKey::OnSquareDisableParam p) { CheckAutoRevokeBall(p.Block); }));
  bus.AddListener<EventKey::ScoreChangedParam>(
      this, kShot,
      std::function<void(EventKey::ScoreChangedParam)>(
          [this](EventKey::ScoreChangedParam p) { OnScoreChanged(p); }));
  bus.AddListener<EventKey::InventoryChanged>(
      this, kShot,
      std::function<void(EventKey::InventoryChanged)>([this](EventKey::InventoryChanged e) {
        if (e.id == ConstantItemID::CoinId) ShowCoins();
      }));
  bus.AddListener<EventKey::OnClassicModeScoreChanged>(
      this, kShot,
      std::function<void(EventKey::OnClassicModeScoreChanged)>(
          [this](EventKey::OnClassicModeScoreChanged p) { OnClassicModeScoreChanged(p); }));
  // A slot is taken only when it is empty, so a panel that already holds it is not displaced.
  if (!PlayLinks::combatPanel) PlayLinks::combatPanel.Fill(this, this);
  if (!ShootingLinks::panel) ShootingLinks::panel.Fill(this, this);
}

void CombatPanel::Unsubscribe() {
  if (!subscribed_) return;
  subscribed_ = false;
  // With no bus left there are no registrations to remove, and asking for the instance is avoided.
  if (!EventDispatcher::HasInstance()) return;
  auto& bus = EventDispatcher::Instance();
  // Each key is tried with each tag: 5 by 5 gives 25 calls for five registrations, so removing a
  // pair that was never added must stay harmless.
  for (int key : {EventKey::OnUseBall, EventKey::OnShooted, EventKey::OnBoardChanged,
                  EventKey::OnPerfect, EventKey::OnStartPlayGame})
    for (int tag : {kUseBall, kShot, kBoardChanged, kPerfect, kStartPlay})
      bus.RemoveListener(key, this, tag);
  bus.RemoveListener<EventKey::OnSquareDisableParam>(this, kShot);
  bus.RemoveListener<EventKey::ScoreChangedParam>(this, kShot);
  bus.RemoveListener<EventKey::OnClassicModeScoreChanged>(this, kShot);
  bus.RemoveListener<EventKey::InventoryChanged>(this, kShot);
  PlayLinks::combatPanel.Clear(this);
  ShootingLinks::panel.Clear(this);
}

// The listeners capture this panel's raw pointer, so they have to go before the panel does.
void CombatPanel::OnDestroy() {
  Unsubscribe();
  Frame::OnDestroy();
}

void CombatPanel::OnDisable() {
  // Hidden: nothing counts on screen until the next change.
  StopCoroutine(counter_);
  Frame::OnDisable();
}

PowerupData* CombatPanel::Data() const {
  return GameResource::Instance()->Powerup();
}

// Back pauses the play instead of hiding the panel, and the panel itself is the result.
Frame* CombatPanel::OnBack() {
  Pause();
  return this;
}

void CombatPanel::ShowCoins() {
  if (Text* t = txtCoin.get())
    t->text = std::to_string(PowerupData::Amount(ConstantItemID::CoinId));
}

// The coins are refreshed before the early return, so a panel that is already up still gets the
// new amount.
void CombatPanel::ShowPanel() {
  ShowCoins();
  if (Showed()) return;
  if (HUDBase* h = Hud()) h->Show(this, {}, true);
}

// ---- the controller and the foot groups ----

void CombatPanel::UpdateController(GameController* c) {
  // The game system hands over the controller of the mode it has just switched to.
  controller = c;
  UpdateUI();
}

// Each mode method returns at once unless IngameData names its own mode, so at most one takes
// effect; in a mode that is neither, only the powerup group is reset.
void CombatPanel::UpdateUI() {
  LevelModeUpdateUI();
  ClassicModeUpdateUI();
  OpenPowerup();
}

void CombatPanel::LevelModeUpdateUI() {
  if (IngameData::currentGameMode != GameMode::Normal) return;
  if (GameObject* g = classicModeGroup.get()) g->SetActive(false);
  if (GameObject* g = levelModeGroup.get()) g->SetActive(true);
  if (Text* t = levelText.get()) {
    ResourceManager* resources = ResourceManager::instance();
    // The stored level counts from 0 and the label from 1: level 0 reads LEVEL 1, and so does a
    // missing resource manager.
    t->text = "LEVEL " + std::to_string((resources ? resources->PlayerInfo().Clevel() : 0) + 1);
  }
}

void CombatPanel::ClassicModeUpdateUI() {
  if (IngameData::currentGameMode != GameMode::Classic) return;
  if (GameObject* g = classicModeGroup.get()) g->SetActive(true);
  if (GameObject* g = levelModeGroup.get()) g->SetActive(false);
  if (Text* t = classicCurrentScoreText.get()) t->text = "0";
  if (Text* t = classicHighScoreText.get()) t->text = std::to_string(ClassicBest());
  // A classic game has no start popup: the panel comes with it.
  ShowPanel();
  // Unless a volley is already under way by then.
  Tweens::DelayedCall(kClassicArm, [] {
    Gun* gun = TheGun();
    GamesSystem* system = System();
    // Looked at when the delay ends, not when it is set, because the player may have acted
    // meanwhile. With 30 balls of which 29 have finished moving, the gun is left as it is; so too
    // once the play is over.
    if (!gun || gun->IsFiring() || gun->IsChangingBoard() ||
        gun->numberBallFinishedMove < gun->BallCount() || (system && system->IsPlayOver()))
      return;
    gun->ChangeShootStatus(true);
  }).SetTarget(gameObject());
}

// The foot of the panel shows one of three groups: this method, OpenSliderBar and OpenRevokeBall
// each switch one on and the other two off. A change to one must be matched in the others or two
// groups would overlap.
void CombatPanel::OpenPowerup() {
  if (GameObject* g = powerupGroup.get()) g->SetActive(true);
  if (GameObject* g = sliderGroup.get()) g->SetActive(false);
  if (GameObject* g = revokeGroup.get()) g->SetActive(false);
  // RevokeBall disables this button for the rest of its turn; it is made ready here for the next
  // one.
  if (ButtonBase* b = revokeBallButton.get()) b->SetState(true);
  if (PowerupGroup* bar = powerup.get()) bar->Initialize(Data());
}

void CombatPanel::OpenSliderBar() {
  if (GameObject* g = powerupGroup.get()) g->SetActive(false);
  if (GameObject* g = sliderGroup.get()) g->SetActive(true);
  if (GameObject* g = revokeGroup.get()) g->SetActive(false);
}

// Shown while a volley is under way, from OnShoot until OpenPowerup takes the foot back.
void CombatPanel::OpenRevokeBall() {
  if (GameObject* g = powerupGroup.get()) g->SetActive(false);
  if (GameObject* g = sliderGroup.get()) g->SetActive(false);
  if (GameObject* g = revokeGroup.get()) g->SetActive(true);
}

// ---- the play events ----

void CombatPanel::ChangeBallIngame() {
  if (controller) controller->ChangeBallIngame();
}

// The game system hears of the shot first, and the controller saves its state last. That saved
// state is what a later undo goes back to, so every shot must pass through here.
void CombatPanel::OnShoot() {
  if (GamesSystem* system = System()) system->OnShoot();
  OpenRevokeBall();
  PowerupData& d = *Data();
  // Set before the bar is refreshed, so that the refresh works from the new value.
  d.undoable = true;
  if (PowerupGroup* bar = powerup.get()) bar->UndoUpdateUI();
  // PowerupMoreBall clears this flag; the next shot allows the powerup again.
  d.moreBallUsable = true;
  if (controller) controller->SavePreState();
}

// Closes a turn. Besides the bus event, RevokeBall calls it after its delay and UndoSteps calls it
// directly, so it must stand being run without the event. It leaves the gun disarmed; whoever
// starts the next turn has to arm it, as UndoSteps does.
void CombatPanel::OnBoardChanged() {
  if (Gun* gun = TheGun()) {
    gun->ChangeShootStatus(false);
    gun->UseMoreBall = false;
  }
  OpenPowerup();
  if (controller) controller->OnBoardChanged();
  if (PowerupGroup* bar = powerup.get()) bar->ResetStatePerTurn();
}

// Bricks that are not blocks neither score nor lead to an automatic recall. For a block the score
// is added before the recall check, so the check runs with that break already counted.
void CombatPanel::CheckAutoRevokeBall(BlockTarget* brick) {
  if (!brick || !brick->IsBlock() || !controller) return;
  controller->AddScore(brick);
  controller->CheckAutoRevokeBall();
}

void CombatPanel::SetStatusOnStartGame() {
  ShowPanel();
  if (PowerupGroup* bar = powerup.get()) bar->SetStartState();
  if (StarProgress* stars = starProgress.get()) stars->ResetStar();
  // A score of 1 lights the first star once thresholds exist: with Star2 at 60 and Star3 at 100, 1
  // is below both. It also fills the bar to 0.01, which is why the bar is forced to 0 only
  // afterwards.
  ShowStar(1);
  if (PrefData* pref = PrefData::Instance()) pref->SetReviveCount(0);
  if (StarProgress* stars = starProgress.get()) stars->ForceFillAmountBar(0);
  // Clears whatever clock scale the last play left behind, stopped or doubled, and the flag and
  // mark of double speed are reset with it so that the three agree.
  Time::SetTimeScale(1);
  speedup_ = false;
  if (GameObject* g = speedup.get()) g->SetActive(false);
  if (Text* t = txtScore.get()) t->text = "0";
  if (Text* t = classicCurrentScoreText.get()) t->text = "0";
  if (Text* t = classicHighScoreText.get()) t->text = std::to_string(ClassicBest());
  LevelModeUpdateUI();
}

// The count starts from the score before this step: a score of 120 reached by a step of 20 counts
// from 100 to 120. The stars do not wait for the count and use the final score at once.
void CombatPanel::OnScoreChanged(const EventKey::ScoreChangedParam& param) {
  ShowIETextCounter(param.CurrentScore - param.StepScore, param.CurrentScore);
  ShowStar(param.CurrentScore);
}

// The classic score is counted as a single step, so 8 counts from 7; as fractions are cut off, the
// label stays at 7 until the blend is full.
void CombatPanel::OnClassicModeScoreChanged(const EventKey::OnClassicModeScoreChanged& param) {
  ShowIETextCounter(param.Score - 1, param.Score);
}

void CombatPanel::ShowStar(int score) {
  StarProgress* stars = starProgress.get();
  if (!stars) return;
  const int star3 = controller ? controller->Star3() : 0;
  const int star2 = controller ? controller->Star2() : 0;
  // No thresholds yet (no board): any score is worth three stars.
  const float f = star3 > 0 ? static_cast<float>(score) / static_cast<float>(star3) : 1.f;
  // With Star2 at 60 and Star3 at 100, a score of 59 shows one star, 60 shows two and 100 shows
  // three. The third star is tested first, so reaching Star3 wins whatever Star2 is. The bar gets
  // the plain ratio, which passes 1 when the score passes Star3: 150 gives 1.5.
  if (f >= 1)
    stars->ShowStar(3);
  else if (score < star2)
    stars->ShowStar(1);
  else
    stars->ShowStar(2);
  stars->FillBar(f);
}

void CombatPanel::ShowIETextCounter(int current, int target) {
  // A panel that is not active starts no count: a running one is stopped, and the labels keep
  // their text until a later change finds the panel active.
  if (!gameObject()->activeInHierarchy()) {
    StopCoroutine(counter_);
    return;
  }
  count_ = {current, target, 0, Time::frameCount()};
  // A score comes with almost every break: a count under way starts over where it is rather
  // than making way for a new routine.
  if (counter_.IsRunning())
    BeginCount();
  else
    counter_ = StartCoroutine(IETextCounter());
}

// A fresh count stands at 0 seconds, so this shows its starting value at once, and the sound plays
// again for every restart.
void CombatPanel::BeginCount() {
  RulesLinks::Play(kCountingSound);
  ShowScore(CountedScore());
}

int CombatPanel::CountedScore() const {
  // The blend is full after half a second. From 100 to 120 it shows 110 at 0.25 seconds and 120
  // from 0.5 on; from 100 to 105 it shows 102 at 0.25, the half being cut off. It runs downwards
  // too, as an undo needs.
  const float blend = std::min(1.f, count_.seconds * 2);
  return static_cast<int>(static_cast<float>(count_.from) + (count_.to - count_.from) * blend);
}

// Both modes' labels are written, so the counter need not know which mode's group is visible.
void CombatPanel::ShowScore(int score) {
  const std::string text = std::to_string(score);
  if (Text* t = txtScore.get()) t->text = text;
  if (Text* t = classicCurrentScoreText.get()) t->text = text;
}

Routine CombatPanel::IETextCounter() {
  BeginCount();
  for (;;) {
    co_await NextFrame{};
    // Started over since, in a frame this routine had not had its turn in yet: the new count
    // takes its first step a frame later, as a fresh routine would.
    if (Time::frameCount() == count_.startFrame) continue;
    // Unscaled time keeps the count at one pace during double speed and lets it finish while the
    // clock is stopped.
    count_.seconds += Time::unscaledDeltaTime();
    if (!(count_.seconds < kCounterSeconds)) break;
    ShowScore(CountedScore());
  }
  // The target is written outright, so the label ends exact however long the last frame was.
  ShowScore(count_.to);
}

// ---- recall, pause, shop and double speed ----

void CombatPanel::RevokeBall() {
  timer.DisposeStream();
  // Double speed ends before the recall starts, so the balls' return and the delay below begin at
  // normal speed.
  ShowSpeedup(false);
  // Stops a second recall of the same volley; OpenPowerup enables the button again.
  if (ButtonBase* b = revokeBallButton.get()) b->SetState(false);
  if (GamesSystem* system = System()) system->RevokeBall();
  Handle<CombatPanel> self = this;
  // The turn is closed only after the delay, by this panel's own method and without a bus event.
  // The handle covers a panel destroyed in the meantime.
  Tweens::DelayedCall(kRevokeReset, [self] {
    if (CombatPanel* panel = self.get()) panel->OnBoardChanged();
  }).SetTarget(gameObject());
}

// Stops the clock and opens the popup; nothing in this method starts the clock again.
void CombatPanel::Pause() {
  Time::SetTimeScale(0);
  if (IngameHUD::HasInstance()) IngameHUD::Instance()->Show<PausePopup>();
}

void CombatPanel::OpenShop() {
  Time::SetTimeScale(0);
  HUDBase* owner = Hud();
  // Hidden only if it is showing, since Pay can also lead here.
  if (owner && Showed()) owner->Hide(this, {}, true);
  Handle<CombatPanel> self = this;
  HudLinks::ShowShop([self] {
    // The clock is started outside the panel test: if the panel were gone by then, the game would
    // otherwise stay frozen after the shop closes.
    Time::SetTimeScale(1);
    if (CombatPanel* panel = self.get()) panel->ShowPanel();
  });
}

// Only starts the wait. Whether double speed may begin is decided when it ends, as ShowSpeedup
// checks the game state at that moment.
void CombatPanel::CountdownSpeedup() {
  Handle<CombatPanel> self = this;
  timer.Start(*this, kSpeedupAfter, nullptr, [self] {
    if (CombatPanel* panel = self.get()) panel->ShowSpeedup(true);
  });
}

void CombatPanel::ShowSpeedup(bool status) {
  GamesSystem* system = System();
  // A request to speed up outside Playing takes the other branch and so counts as a request to
  // stop: a timer that runs out just after a win leaves normal speed, not double.
  if (status && system && system->IsState(GameState::Playing)) {
    Time::SetTimeScale(kSpeedupScale);
    speedup_ = true;
  } else {
    timer.DisposeStream();
    // Ends double speed; a clock stopped by the pause or the shop stays stopped.
    if (Time::timeScale() != 0) Time::SetTimeScale(1);
    speedup_ = false;
  }
  if (GameObject* g = speedup.get()) g->SetActive(speedup_);
}

// Takes text typed by hand: blanks and tabs around the number are allowed, nothing else. Each
// refusal shows a notice, if there is a notification text, and leaves the player's level alone.
void CombatPanel::LoadLevel(const std::string& fieldText) {
  NotificationText* notice =
      NotificationText::Initialized() ? NotificationText::Instance() : nullptr;
  const auto first = fieldText.find_first_not_of(" \t");
  if (first == std::string::npos) {
    if (notice) notice->Show("Please enter any level!", NoticeType::Info);
    return;
  }
  // A character that is not blank is known to exist here, so the second search cannot fail. For "
  // 12 " the first is at 1 and the last at 2, which gives a length of 2.
  const std::string trimmed =
      fieldText.substr(first, fieldText.find_last_not_of(" \t") - first + 1);
  int level = 0;
  auto [end, ec] = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), level);
  // The whole text must be the number: "12a" stops before the end, "-3" is below 0, and a value
  // too large for an int sets the error code, so all three are refused.
  if (ec != std::errc() || end != trimmed.data() + trimmed.size() || level < 0) {
    if (notice) notice->Show("Please enter the correct format!", NoticeType::Info);
    return;
  }
  ResourceManager* resources = ResourceManager::instance();
  if (!resources) return;
  resources->PlayerInfo().CheckAction(level);
  resources->PlayerInfo().SetCurrentLevel();
  if (PopupHUD::HasInstance()) PopupHUD::Instance()->Show<StartLevelPopup>();
}

// ---- the powerups ----

bool CombatPanel::EnoughCoin() const {
  // A balance equal to the cost is enough.
  return PowerupData::Amount(ConstantItemID::CoinId) >= PowerupData::kPowerupCost;
}

// Charges for one use and says how. An owned item is tried first by adding -1; if that is refused
// the cost is taken in coins, and without enough coins the shop opens and nothing is charged.
// Callers must stop on Paid::Shop, or the powerup would be free.
CombatPanel::Paid CombatPanel::Pay(bool (PowerupData::*add)(int)) {
  if ((Data()->*add)(-1)) return lastPaid_ = Paid::Item;
  if (!EnoughCoin()) {
    OpenShop();
    return lastPaid_ = Paid::Shop;
  }
  // Counted only when coins are spent; a use from stock has already returned above.
  PowerupData::CountPowerupUse();
  if (ResourceManager* resources = ResourceManager::instance())
    resources->Inventory().Remove(ConstantItemID::CoinId, PowerupData::kPowerupCost);
  return lastPaid_ = Paid::Coins;
}

void CombatPanel::PowerupBomb() {
  if (Pay(&PowerupData::AddBomb) == Paid::Shop) return;
  if (controller) {
    controller->UsePowerupBomb();
    // The bomb can clear the board without a shot, so the win is tested here instead of waiting
    // for a turn to end.
    if (controller->AllBrickBreak())
      if (GamesSystem* system = System()) system->Win();
  }
  RulesLinks::Play(kPowerUpSound);
  if (CameraShakeManager::Initialized())
    CameraShakeManager::Instance()->ShakeCamera(CameraShakeType::Strong);
}

void CombatPanel::PowerupBottomRemove() {
  if (Pay(&PowerupData::AddBottomRemove) == Paid::Shop) return;
  if (controller) {
    controller->UsePowerupBottomRemove();
    // Removing the bottom line may take the last bricks, so this needs the same test as the bomb.
    if (controller->AllBrickBreak())
      if (GamesSystem* system = System()) system->Win();
  }
  RulesLinks::Play(kPowerUpSound);
}

void CombatPanel::PowerupMoreBall() {
  if (Pay(&PowerupData::AddMoreBall) == Paid::Shop) return;
  if (controller) controller->UsePowerupMoreBall();
  if (Gun* gun = TheGun()) gun->UseAddBall(true);
  // Blocks a second use in the same turn until OnShoot sets the flag again. The gun's own
  // UseMoreBall is dropped when the turn closes.
  Data()->moreBallUsable = false;
  RulesLinks::Play(kPowerUpSound);
}

void CombatPanel::PowerupShield() {
  if (Pay(&PowerupData::AddShield) == Paid::Shop) return;
  if (controller) controller->UsePowerupShield();
  // Reached only after payment, so a visit to the shop leaves the shield still on offer.
  if (PowerupGroup* bar = powerup.get()) bar->TurnOnShield();
  Data()->shieldUsable = false;
  RulesLinks::Play(kPowerUpSound);
}

// Payment is kept apart from the steps, so UndoSteps by itself costs nothing.
void CombatPanel::OnUndo() {
  if (Pay(&PowerupData::AddUndo) == Paid::Shop) return;
  UndoSteps();
}

// The order matters: the turn is closed, the gun goes back, both scores are read, and only then
// does the controller undo.
void CombatPanel::UndoSteps() {
  // Cleared before OnBoardChanged, which sets the bar up again from this data.
  Data()->undoable = false;
  OnBoardChanged();
  Gun* gun = TheGun();
  if (gun) gun->Undo(-1);
  // Both scores are read before the controller's OnUndo, which may change them; the counter and
  // the event need the values from before it.
  const int before = controller ? controller->CurrentScore() : 0;
  const int pre = controller ? controller->PreScore() : 0;
  ShowIETextCounter(before, pre);
  if (controller) controller->OnUndo();
  // The change is sent as an int inside std::any, so a listener has to cast to exactly int. Going
  // from 120 back to 100 sends -20.
  EventDispatcher::Instance().Dispatch(EventKey::OnCurrentScoreChanged, std::any(pre - before));
  if (gun) {
    // OnBoardChanged has just disarmed the gun, so without this call the player could not shoot
    // after an undo. The handle skips the arming if the gun is destroyed first.
    Handle<Gun> armed = gun;
    Tweens::DelayedCall(kUndoReArm, [armed] {
      if (Gun* again = armed.get()) again->ChangeShootStatus(true);
    }).SetTarget(gun->gameObject());
  }
  RulesLinks::Play(ShootingSounds::ResetBall);
  // Read after the controller's undo, so the stars follow the restored score and may go down.
  ShowStar(controller ? controller->CurrentScore() : 0);
}

// ---- first-use tutorials ----

void CombatPanel::RunTutorial(const char* key, const std::string& description, float offsetX,
                              ButtonBase* target, std::function<void()> onDone) {
  // The powerup steps differ only in key, text, sideways offset, button and what happens at the
  // end; the rest is fixed here so they look alike. Without a button the target stays unset.
  TutorialStepRequest step;
  step.key = key;
  step.canvasDelay = 0.1f;
  step.pointerActive = true;
  step.pointerScale = 1;
  step.pointerDistance = 1;
  step.description = description;
  step.sizeEffect = 10;
  step.offsetX = offsetX;
  if (target) step.target = target->gameObject();
  TutorialLinks::ShowTutorial(step, std::move(onDone));
}

// The gift goes into stock before the button is refreshed, so the refresh can show it. Pay tries
// stock first, so a gifted use costs no coins.
void CombatPanel::OnCompleteTutorial(bool (PowerupData::*add)(int),
                                     void (PowerupGroup::*refresh)()) {
  (Data()->*add)(kTutorialGift);
  if (PowerupGroup* bar = powerup.get()) (bar->*refresh)();
}

// Built from the last step to the first, because each step captures the one that follows. It plays
// as bomb, bottom removal, more balls, shield. Undo is not in this chain; board changes offer it.
void CombatPanel::ShowTutorial() {
  Handle<CombatPanel> self = this;
  auto then = [self](void (CombatPanel::*step)(std::function<void()>),
                     std::function<void()> next) -> std::function<void()> {
    return [self, step, next] {
      // If the panel is destroyed between two steps the chain simply ends here.
      if (CombatPanel* panel = self.get()) (panel->*step)(next);
    };
  };
  auto shield = then(&CombatPanel::ShowTutorialShield, {});
  auto moreBall = then(&CombatPanel::ShowTutorialMoreBall, shield);
  auto removeBottom = then(&CombatPanel::ShowTutorialRemoveBottom, moreBall);
  ShowTutorialBomb(removeBottom);
}

// A step that is locked or already finished passes straight on to the next; otherwise the next one
// waits until this tutorial is done. Dropping the call in either path would cut off every later
// step.
void CombatPanel::ShowTutorialBomb(std::function<void()> next) {
  TutorialSystemData& t = Tutorial();
  if (!Data()->BompUnlocked() || t.FinishPowerupBomb()) {
    if (next) next();
    return;
  }
  Handle<CombatPanel> self = this;
  RunTutorial("ActivePowerupBomb",
              "Bomb: Destroy 35% number of each brick. You can try it once for free", 270,
              powerup ? powerup->BombButton() : nullptr, [self, next] {
                // Recorded before the panel test, so the step counts as seen even if the panel is
                // gone and no gift can be given.
                Tutorial().SetFinishPowerupBomb(true);
                if (CombatPanel* panel = self.get())
                  panel->OnCompleteTutorial(&PowerupData::AddBomb, &PowerupGroup::BombUpdateUI);
                if (next) next();
              });
}

// With the bomb step finished and this powerup unlocked, the bomb method calls straight through
// and the player's first pointer is this one.
void CombatPanel::ShowTutorialRemoveBottom(std::function<void()> next) {
  TutorialSystemData& t = Tutorial();
  if (!Data()->RemoveBottomUnlocked() || t.FinishPowerupRemoveBottom()) {
    if (next) next();
    return;
  }
  Handle<CombatPanel> self = this;
  RunTutorial("ActivePowerupRemoveBottom",
              "Bottom Remove: Remove the bottom line. You can try it once for free", 120,
              powerup ? powerup->BottomRemoveButton() : nullptr, [self, next] {
                Tutorial().SetFinishPowerupRemoveBottom(true);
                if (CombatPanel* panel = self.get())
                  panel->OnCompleteTutorial(&PowerupData::AddBottomRemove,
                                            &PowerupGroup::BottomRemoveUpdateUI);
                if (next) next();
              });
}

// The data is fetched again inside the callback, which may run long after this method has
// returned.
void CombatPanel::ShowTutorialMoreBall(std::function<void()> next) {
  TutorialSystemData& t = Tutorial();
  if (!Data()->MoreBallUnlocked() || t.FinishPowerupMoreBall()) {
    if (next) next();
    return;
  }
  Handle<CombatPanel> self = this;
  RunTutorial("ActivePowerupMoreBall",
              "More Balls: Add more ball for only this turn . You can try it once for free", -70,
              powerup ? powerup->MoreBallButton() : nullptr, [self, next] {
                Tutorial().SetFinishPowerupMoreBall(true);
                if (CombatPanel* panel = self.get())
                  panel->OnCompleteTutorial(&PowerupData::AddMoreBall,
                                            &PowerupGroup::MoreBallUpdateUI);
                if (next) next();
              });
}

// Last in the chain: ShowTutorial gives it an empty next, and calling an empty std::function
// throws, hence the tests before each call.
void CombatPanel::ShowTutorialShield(std::function<void()> next) {
  TutorialSystemData& t = Tutorial();
  if (!Data()->ShieldUnlocked() || t.FinishPowerupShield()) {
    if (next) next();
    return;
  }
  Handle<CombatPanel> self = this;
  RunTutorial("ActivePowerupShield",
              "Shield: Create a shield can bounce the balls . You can try it once for free", -220,
              powerup ? powerup->ShieldButton() : nullptr, [self, next] {
                Tutorial().SetFinishPowerupShield(true);
                if (CombatPanel* panel = self.get())
                  panel->OnCompleteTutorial(&PowerupData::AddShield, &PowerupGroup::ShieldUpdateUI);
                if (next) next();
              });
}

// Tried at every board change until it is finished, so an early return only puts it off. It needs
// a gun, and waits while the gun's shot total still equals kStartRowShowable.
void CombatPanel::ShowTutorialUndo() {
  TutorialSystemData& t = Tutorial();
  Gun* gun = TheGun();
  if (!Data()->UndoUnlocked() || t.FinishPowerupUndo() || !gun ||
      gun->ShootedTotal() == Gun::kStartRowShowable)
    return;
  Handle<CombatPanel> self = this;
  RunTutorial("ActivePowerupUndo", "Undo: Return to previous state", -340,
              powerup ? powerup->UndoButton() : nullptr, [self] {
                Tutorial().SetFinishPowerupUndo(true);
                if (CombatPanel* panel = self.get())
                  panel->OnCompleteTutorial(&PowerupData::AddUndo, &PowerupGroup::UndoUpdateUI);
              });
}

}  // namespace rb
