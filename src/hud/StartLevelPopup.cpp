/*
 * Prepares a level, shows its preview and starts it. Opening the popup clears the other frames of
 * both layers, stops the gun from shooting and loads the board into the preview. StartGame and
 * OnClose are the two ways out, and both let the gun shoot again and remove the preview. StartGame
 * also applies pending bonus balls and boosters, and its starting_ flag lets only one start
 * through per showing.
 */
#include "hud/StartLevelPopup.h"

#include "board/GameLoader.h"
#include "game/GameController.h"
#include "game/GamePlayManager.h"
#include "game/GamesSystem.h"
#include "hud/CombatPanel.h"
#include "hud/HudLinks.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/UiTweens.h"
#include "player/GameResource.h"
#include "player/PlayerInfo.h"
#include "player/PrefData.h"
#include "player/ResourceManager.h"
#include "player/TutorialSystemData.h"
#include "powerups/BoosterGroup.h"
#include "powerups/PowerupData.h"
#include "shooting/Gun.h"
#include "tutorial/TutorialLinks.h"
#include "ui/IngameHUD.h"
#include "ui/PopupHUD.h"

namespace rb {
namespace {

GamesSystem* System() {
  return GamesSystem::Initialized() ? GamesSystem::Instance() : nullptr;
}

GameLoader* Loader() {
  GamesSystem* system = System();
  return system ? system->gameLoader.get() : nullptr;
}

Gun* TheGun() {
  return Gun::Initialized() ? Gun::Instance() : nullptr;
}

PlayerInfo* Profile() {
  ResourceManager* resources = ResourceManager::instance();
  return resources ? &resources->PlayerInfo() : nullptr;
}

// Works on the list as it was at the start and goes from the last frame to the first. Hiding one
// frame may close another, so each is checked again before it is hidden.
void HideAllBut(HUDBase* hud, const Frame* keep) {
  if (!hud) return;
  const auto open = hud->GetActiveFrames();
  for (size_t i = open.size(); i-- > 0;)
    if (Frame* f = open[i].get(); f && f != keep && hud->ContainsActiveFrame(f))
      hud->Hide(f, {}, true);
}

}  // namespace

void StartLevelPopup::BindFields(NodeBinder& b) {
  TweenFrame::BindFields(b);
  b.Bind("boosterGroup", boosterGroup)
      .Bind("boosterDisplay", boosterDisplay)
      .Bind("btnPlay", btnPlay)
      .Bind("btnBonusPlay", btnBonusPlay)
      .Bind("btnClose", btnClose)
      .Bind("levelText", levelText)
      .Optional("previewText", previewText)
      .Bind("cellTrans", cellTrans)
      .Bind("previewTrans", previewTrans);
}

void StartLevelPopup::OnInitialize(HUDBase* owner) {
  TweenFrame::OnInitialize(owner);
  if (RippleButton* b = btnPlay.get())
    b->AddListener(UiAction(this, &StartLevelPopup::PlayGame), true);
  if (RippleButton* b = btnBonusPlay.get())
    b->AddListener(UiAction(this, &StartLevelPopup::PlayBonusGame), true);
  if (RippleButton* b = btnClose.get())
    b->AddListener(UiAction(this, &StartLevelPopup::OnClose), true);
}

void StartLevelPopup::OnShow(Callback onCompleted, bool instant) {
  if (PopupHUD::HasInstance()) HideAllBut(PopupHUD::Instance(), this);
  if (IngameHUD::HasInstance()) HideAllBut(IngameHUD::Instance(), this);
  // Must come before Initialize, which may call StartGame itself.
  starting_ = false;
  TweenFrame::OnShow(std::move(onCompleted), instant);
  Initialize();
  ShowTutorialBooster();
}

Frame* StartLevelPopup::OnBack() {
  OnClose();
  return this;
}

// The board is loaded before a possible automatic start, which happens when there is no profile or
// LevelUnLock is 0 or less. In that case StartGame has already hidden the popup by the time OnShow
// goes on.
void StartLevelPopup::Initialize() {
  UpdateUI();
  PlayerInfo* profile = Profile();
  CreatePreviewLevel(profile ? profile->Clevel() : 0);
  // The very first level starts without waiting for a tap.
  if (!profile || profile->LevelUnLock() <= 0) StartGame();
}

void StartLevelPopup::UpdateUI() {
  PlayerInfo* profile = Profile();
  if (Text* t = levelText.get())
    t->text = "Level " + std::to_string((profile ? profile->Clevel() : 0) + 1);
  // Taps on the popup must not fire the gun; StartGame and OnClose switch shooting back on.
  if (Gun* gun = TheGun()) gun->ChangeShootStatus(false);
  ShowPreviewFrame();
  const bool boosters = GameResource::Instance()->Tutorial()->FinishBooster();
  if (BoosterGroup* group = boosterGroup.get()) group->gameObject()->SetActive(boosters);
}

// Opens the frame from height 0 to a full square at constant width. An earlier tween is stopped
// first, so a quick reopening doesn't leave two of them changing the size.
void StartLevelPopup::ShowPreviewFrame() {
  RectTransform* frame = previewTrans.get();
  if (!frame) return;
  Tweens::Kill(frame);
  frame->sizeDelta = {kPreviewSide, 0};
  UiTweens::SizeDelta(*frame, {kPreviewSide, kPreviewSide}, kPreviewGrow).SetRealTime();
}

void StartLevelPopup::CreatePreviewLevel(int levelIndex) {
  level = levelIndex;
  if (GameLoader* loader = Loader()) loader->LoadBoard(cellTrans.get());
}

// Shows the booster introduction only while it is unfinished and the current level is exactly
// kBoosterTutorialLevel; otherwise the introduction is hidden.
void StartLevelPopup::ShowTutorialBooster() {
  TutorialSystemData& tutorial = *GameResource::Instance()->Tutorial();
  PlayerInfo* profile = Profile();
  GameObject* intro = boosterDisplay.get();
  if (tutorial.FinishBooster() || !profile || profile->Clevel() != kBoosterTutorialLevel) {
    if (intro) intro->SetActive(false);
    return;
  }
  if (intro) intro->SetActive(true);
  TutorialStepRequest step;
  step.key = "ActiveBooster";
  step.canvasDelay = 0.1f;
  step.pointerActive = false;
  step.pointerScale = 1;
  step.pointerDistance = 1;
  step.sizeEffect = 10;
  step.offsetX = 0;
  step.target = intro;
  Handle<StartLevelPopup> self = this;
  // The finished flag and the three gifts are granted even if the popup is gone by then; only the
  // display updates need it. UpdateUI on the group comes after the gifts so that it can show them.
  TutorialLinks::ShowTutorial(step, [self] {
    GameResource::Instance()->Tutorial()->SetFinishBooster(true);
    PowerupData& data = *GameResource::Instance()->Powerup();
    data.AddThunderItem();
    data.AddMissileItem();
    data.AddLaserItem();
    StartLevelPopup* popup = self.get();
    if (!popup) return;
    if (BoosterGroup* group = popup->boosterGroup.get()) {
      group->gameObject()->SetActive(true);
      group->UpdateUI();
    }
    if (GameObject* shown = popup->boosterDisplay.get()) shown->SetActive(false);
  });
}

void StartLevelPopup::PlayGame() {
  StartGame();
}

// Without a gun this does nothing. The bonus is set before the shoot count is reloaded.
void StartLevelPopup::GrantBonusBalls() {
  if (Gun* gun = TheGun()) {
    gun->SetBonusBall(kBonusBalls);
    gun->ReloadShootCount(gun->UseMoreBall);
  }
}

// Reached from the play button, the automatic start and both video outcomes. The order matters at
// the ends: starting_ is set before anything else can call back in, and shooting is enabled only
// after the rules and boosters are ready.
void StartLevelPopup::StartGame() {
  if (starting_) return;  // one start per showing (a video's answer can come after a tap)
  starting_ = true;
  if (GameLoader* loader = Loader()) loader->CanMove = true;
  if (GamePlayManager::Initialized()) GamePlayManager::Instance()->ActiveCanvas(false);
  // Balls earned by the video on the result popup are paid out here. Clearing the flag makes them
  // count for one start only.
  if (PrefData* pref = PrefData::Instance(); pref && pref->BallWatchAds()) {
    pref->SetBallWatchAds(false);
    GrantBonusBalls();
  }
  GamesSystem* system = System();
  if (GameController* rules = system ? system->gameController() : nullptr) {
    // The rules may call back after the panel is gone, so they get a handle, not a pointer.
    Handle<CombatPanel> panel = CombatPanel::Instance();
    rules->BeforeStartGame([panel] {
      if (CombatPanel* p = panel.get()) p->ShowTutorial();
    });
  }
  if (BoosterGroup* group = boosterGroup.get()) group->UseBooster();
  if (HUDBase* h = Hud(); h && h->ContainsActiveFrame(this)) h->Hide(this);
  if (Gun* gun = TheGun()) gun->ChangeShootStatus(true);
  if (GameLoader* loader = Loader()) loader->DespawnPreview();
}

// A failed video still starts the level, just without the bonus.
void StartLevelPopup::PlayBonusGame() {
  Handle<StartLevelPopup> self = this;
  HudLinks::ShowRewardVideo(
      [self] {
        StartLevelPopup* popup = self.get();
        // StartGame has its own check, but GrantBonusBalls has none: without this test, a late
        // reward would add balls to a game that is already running.
        if (!popup || popup->starting_) return;
        popup->GrantBonusBalls();
        popup->StartGame();
      },
      [self] {
        if (StartLevelPopup* popup = self.get()) popup->StartGame();
      },
      kVideoPlacement);
}

// Leaves without starting: CanMove and a pending bonus flag stay as they are, and the canvas that
// StartGame would turn off is turned on.
void StartLevelPopup::OnClose() {
  if (Gun* gun = TheGun()) gun->ChangeShootStatus(true);
  if (GameLoader* loader = Loader()) loader->DespawnPreview();
  if (HUDBase* h = Hud(); h && h->ContainsActiveFrame(this)) h->Hide(this);
  if (GamePlayManager::Initialized()) GamePlayManager::Instance()->ActiveCanvas(true);
}

}  // namespace rb
