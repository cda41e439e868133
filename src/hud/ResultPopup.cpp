/*
 * Presents the outcome of a play, records a win and leads on to the next screen. InitData is the
 * entry point: it stores the outcome, fills in the layout for the current game mode and then
 * updates the saved progress. On a won level a coroutine brings in the stars one by one. The ways
 * out all go through OnClose, which also moves the profile on after a win, before they open the
 * home canvas, the start popup or a new classic game.
 */
#include "hud/ResultPopup.h"

#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "game/ClassicController.h"
#include "game/GameController.h"
#include "game/GamePlayManager.h"
#include "game/GamesSystem.h"
#include "game/IngameData.h"
#include "game/PlayerClassicInfo.h"
#include "hud/CombatPanel.h"
#include "hud/HudLinks.h"
#include "hud/PausePopup.h"
#include "hud/StartLevelPopup.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiTweens.h"
#include "player/DataTurnPlayGame.h"
#include "player/PlayerInfo.h"
#include "player/PrefData.h"
#include "player/ResourceManager.h"
#include "player/SaveLoad.h"
#include "ui/PopupHUD.h"

namespace rb {
namespace {

// Null until the games system exists, so callers test the result.
GamesSystem* System() {
  return GamesSystem::Initialized() ? GamesSystem::Instance() : nullptr;
}

PlayerInfo* Profile() {
  ResourceManager* resources = ResourceManager::instance();
  return resources ? &resources->PlayerInfo() : nullptr;
}

void ShowIf(GameObject* g, bool show) {
  if (g) g->SetActive(show);
}
template <class C>
void ShowIf(const Handle<C>& c, bool show) {
  if (C* component = c.get()) component->gameObject()->SetActive(show);
}

}  // namespace

// Tweens left from an earlier entrance are stopped first, as they would fight the new ones over
// the same values. The end scale comes from the scale on entry: 1 jumps to 5 and shrinks to 1.1. A
// second call without a reset would start from 1.1 and end at 1.21, which is why UpdateUI puts
// each star back to 1.
void StarResultEffect::StartEffect(GameObject& star) {
  Transform& t = star.transform();
  Tweens::Kill(t);
  if (auto* image = star.GetComponent<Image>()) {
    Tweens::Kill(image);
    image->color.a = 0;
    UiTweens::Fade(*image, 1, kSeconds).SetRealTime();
  }
  t.SetLocalEulerZ(-180);
  Tweens::LocalRotateZ(t, 0, kSeconds).SetRealTime();
  const Vector3 scale = t.localScale();
  t.SetLocalScale(scale * 5.f);
  Tweens::Scale(t, scale * 1.1f, kSeconds).SetRealTime();
}

void ResultPopup::BindFields(NodeBinder& b) {
  TweenFrame::BindFields(b);
  b.Bind("nextLevelButton", nextLevelButton)
      .Bind("homeButton", homeButton)
      .Bind("replayButton", replayButton)
      .Bind("replayWithAdsButton", replayWithAdsButton)
      .Bind("levelText", levelText)
      .Bind("scoreText", scoreText)
      .Bind("failText", failText)
      .Bind("star1", stars[0])
      .Bind("star2", stars[1])
      .Bind("star3", stars[2])
      .Optional("starEffect1", starEffects[0])
      .Optional("starEffect2", starEffects[1])
      .Optional("starEffect3", starEffects[2])
      .Bind("StarResultEffect", StarResultEffect)
      .Bind("classicInfo", classicInfo)
      .Bind("basicInfo", basicInfo)
      .Bind("classicFooter", classicFooter)
      .Bind("basicFooter", basicFooter)
      .Bind("pointValue", pointValue)
      .Bind("highScoreValue", highScoreValue)
      .Bind("classichomeButton", classichomeButton)
      .Bind("classicreplayButton", classicreplayButton);
}

void ResultPopup::OnInitialize(HUDBase* owner) {
  TweenFrame::OnInitialize(owner);
  if (ButtonBase* b = nextLevelButton.get()) b->AddListener(this, &ResultPopup::OnNextLevel, true);
  if (ButtonBase* b = homeButton.get()) b->AddListener(this, &ResultPopup::OnGotoHome, true);
  if (ButtonBase* b = classichomeButton.get()) b->AddListener(this, &ResultPopup::OnGotoHome, true);
  if (ButtonBase* b = replayButton.get()) b->AddListener(this, &ResultPopup::OnReplay, true);
  if (ButtonBase* b = classicreplayButton.get())
    b->AddListener(this, &ResultPopup::ClassicOnReplay, true);
  if (ButtonBase* b = replayWithAdsButton.get())
    b->AddListener(this, &ResultPopup::OnReplayWithAds, true);
}

void ResultPopup::OnShow(Callback onCompleted, bool instant) {
  if (ResourceManager* resources = ResourceManager::instance())
    resources->DataTurnPlayGame().IDBallTry = -1;
  TweenFrame::OnShow(std::move(onCompleted), instant);
}

// The outcome is stored first because both calls below read it.
void ResultPopup::InitData(bool win) {
  isWin = win;
  UpdateUI();
  UpdateData();
}

void ResultPopup::UpdateUI() {
  const bool classic = IngameData::currentGameMode == GameMode::Classic;
  ShowIf(basicInfo.get(), !classic);
  ShowIf(basicFooter.get(), !classic);
  ShowIf(classicInfo.get(), classic);
  ShowIf(classicFooter.get(), classic);
  // A star sequence from an earlier result must not go on switching stars on in this one.
  StopCoroutine(starRoutine_);
  if (!classic) {
    PlayerInfo* profile = Profile();
    if (isWin && profile) {
      starRoutine_ = StartCoroutine(ShowStar(profile->GetCurrentLevelSave().s));
    } else {
      // A loss also clears sparkles that an earlier win may have left on screen.
      for (auto& e : starEffects)
        if (ParticleSystem* effect = e.get()) effect->Stop(true, true);
    }
    if (Text* t = levelText.get())
      t->text = "Level " + std::to_string((profile ? profile->Clevel() : 0) + 1);
    ShowIf(failText, !isWin);
    ShowIf(scoreText, isWin);
    if (Text* t = scoreText.get()) {
      GameController* rules = GameController::Current();
      t->text = "Score: " + std::to_string(rules ? rules->CurrentScore() : 0);
    }
    ShowIf(nextLevelButton, isWin);
    ShowIf(homeButton, !isWin);
    ShowIf(replayButton, !isWin);
    ShowIf(replayWithAdsButton, !isWin);
  } else {
    GamesSystem* system = System();
    // The cast gives null when the active controller is not the classic one, and the value shown
    // is then 0.
    auto* classicRules =
        system ? dynamic_cast<ClassicController*>(system->gameController()) : nullptr;
    if (Text* t = pointValue.get())
      t->text = std::to_string(classicRules ? classicRules->CLevel() : 0);
    ResourceManager* resources = ResourceManager::instance();
    if (Text* t = highScoreValue.get())
      t->text = std::to_string(resources ? resources->ClassicInfo().MaxReachLevel() : 0);
    ShowIf(replayWithAdsButton, false);
  }
  // Hides the stars and resets their scale for the next entrance. This can follow the start of the
  // coroutine because ShowStar waits kStarWait before it switches on the first star.
  for (auto& s : stars)
    if (GameObject* star = s.get()) {
      star->SetActive(false);
      star->transform().SetLocalScale(Vector3::one());
    }
}

// Runs for a win and a loss alike up to the isWin test: the speed-up control goes away and the
// revive count returns to 0 for the next play. The rest is for wins only.
void ResultPopup::UpdateData() {
  if (CombatPanel* panel = CombatPanel::Instance()) panel->ShowSpeedup(false);
  if (PrefData* pref = PrefData::Instance()) pref->SetReviveCount(0);
  if (!isWin) return;
  // The unlock comes before the save below, so that the saved profile includes it.
  if (PlayerInfo* profile = Profile()) profile->SetNextUnlockLevel();
  // The level's stars and the unlocked level are kept at once, not only when the game quits.
  if (ResourceManager* resources = ResourceManager::instance(); resources && resources->IsLoaded())
    SaveLoad::SavePlayerInfo();
  EventDispatcher::Instance().Dispatch(EventKey::QuestUpdateValue{TypeMission::PassLevels, 1});
}

// Each star takes 0.35 s: the first appears at 0.2 s and sparkles at 0.35 s, the second at 0.55 s
// and 0.7 s, the third at 0.9 s and 1.05 s. The waits use real time, so a changed time scale
// doesn't affect them. A missing star costs only its first wait, and counts above 3 are cut to 3.
Routine ResultPopup::ShowStar(int count) {
  for (int i = 0; i < std::min(count, 3); ++i) {
    co_await WaitForSecondsRealtime{kStarWait};
    GameObject* star = stars[i].get();
    if (!star) continue;
    star->SetActive(true);
    if (rb::StarResultEffect* effect = StarResultEffect.get()) effect->StartEffect(*star);
    co_await WaitForSecondsRealtime{kEffectWait};
    if (ParticleSystem* sparkle = starEffects[i].get()) {
      sparkle->gameObject()->SetActive(true);
      sparkle->Play();
    }
  }
}

// Counts the stars switched on so far, so the number grows while ShowStar is running.
int ResultPopup::StarsShown() const {
  int shown = 0;
  for (const auto& s : stars)
    if (const GameObject* star = s.get(); star && star->activeSelf()) ++shown;
  return shown;
}

// Shared by the ways out. After a loss it only hides the popup, so the same level stays current;
// after a win it also updates the unlocked and the current level. It must run before the start
// popup opens, since that reads the current level.
void ResultPopup::OnClose() {
  if (HUDBase* h = Hud(); h && h->ContainsActiveFrame(this)) h->Hide(this);
  if (!isWin) return;
  if (PlayerInfo* profile = Profile()) {
    profile->SetNextUnlockLevel();
    profile->SetCurrentLevel();
  }
}

void ResultPopup::Home() {
  if (GamePlayManager::Initialized()) GamePlayManager::Instance()->ActiveCanvas(true);
}

void ResultPopup::StartPopup() {
  if (PopupHUD::HasInstance()) PopupHUD::Instance()->Show<StartLevelPopup>();
}

void ResultPopup::NewClassicGame() {
  if (GamesSystem* system = System()) system->ChangeGameMode();
}

// The one way out that asks no question and plays no video; it leads to the home canvas, not
// straight into a level.
void ResultPopup::OnNextLevel() {
  OnClose();
  Home();
}

// Puts a yes/no question on the popup layer and keeps the follow-up as a member pointer. Nothing
// closes until the callback runs, and nothing happens if the popup has been destroyed by then.
// OnClose comes first, so the profile is up to date when the follow-up runs. Without a popup layer
// the tap has no effect.
void ResultPopup::Ask(const char* question, void (ResultPopup::*then)()) {
  if (!PopupHUD::HasInstance()) return;
  Handle<ResultPopup> self = this;
  PopupHUD::Instance()->ShowConfirm(
      [self, then] {
        if (ResultPopup* popup = self.get()) {
          popup->OnClose();
          (popup->*then)();
        }
      },
      question, "", "Yes", "No");
}

void ResultPopup::OnGotoHome() {
  Ask(PausePopup::kQuitQuestion, &ResultPopup::Home);
}

void ResultPopup::OnReplay() {
  Ask(PausePopup::kRestartQuestion, &ResultPopup::StartPopup);
}

void ResultPopup::ClassicOnReplay() {
  Ask(PausePopup::kRestartQuestion, &ResultPopup::NewClassicGame);
}

// If the video succeeds, the popup closes and the start popup opens with extra balls pending; if
// it fails, the popup just closes.
void ResultPopup::OnReplayWithAds() {
  Handle<ResultPopup> self = this;
  HudLinks::ShowRewardVideo(
      [self] {
        ResultPopup* popup = self.get();
        if (!popup) return;
        popup->OnClose();
        // Set before the start popup opens, because that popup can start the game while it is
        // being shown. StartLevelPopup::StartGame reads the flag, clears it and grants the balls.
        if (PrefData* pref = PrefData::Instance()) pref->SetBallWatchAds(true);
        popup->StartPopup();
      },
      [self] {
        if (ResultPopup* popup = self.get()) popup->OnClose();
      },
      kVideoPlacement);
}

}  // namespace rb
