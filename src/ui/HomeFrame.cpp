#include "ui/HomeFrame.h"

#include "game/GamesSystem.h"
#include "game/IngameData.h"
#include "platform/tween/Tweens.h"
#include "player/ItemDatabase.h"
#include "player/LevelSave.h"
#include "player/PlayerInfo.h"
#include "player/ResourceManager.h"
#include "ui/HomeLinks.h"

namespace rb {
namespace {

void ShowIf(ButtonBase* button, bool show) {
  if (button) button->gameObject()->SetActive(show);
}

}  // namespace

void HomeFrame::BindFields(NodeBinder& b) {
  TweenFrame::BindFields(b);
  b.Bind("btnPlay", btnPlay)
      .Bind("cLevelText", cLevelText)
      .Optional("blackFrame", blackFrame)
      .Bind("homeRoyalPass", homeRoyalPass)
      .Bind("dailyReward", dailyReward)
      .Bind("dailyMission", dailyMission)
      .Optional("txtResult", txtResult)
      .Optional("ballIcon", ballIcon)
      .Optional("txtBall", txtBall);
}

void HomeFrame::OnInitialize(HUDBase* owner) {
  TweenFrame::OnInitialize(owner);
  if (ButtonStatus* play = btnPlay.get()) play->AddListener(this, &HomeFrame::PlayGame, true);
  if (ButtonBase* b = dailyReward.get()) b->AddListener(this, &HomeFrame::ShowDailyReward, true);
  if (ButtonBase* b = dailyMission.get()) b->AddListener(this, &HomeFrame::ShowDailyMission, true);
  if (ButtonBase* b = homeRoyalPass.get()) b->AddListener(this, &HomeFrame::ShowRoyalPass, true);
}

void HomeFrame::OnShow(Callback onCompleted, bool instant) {
  TweenFrame::OnShow(std::move(onCompleted), instant);
  UpdateUI();
  Handle<HomeFrame> self = this;
  Tweens::DelayedCall(kActionDelay, [self] {
    if (HomeFrame* f = self.get(); f && f->Showed()) f->ActionFrame();
  }).SetTarget(this);
}

void HomeFrame::UpdateUI() {
  ResourceManager* resources = ResourceManager::instance();
  if (!resources) return;
  PlayerInfo& profile = resources->PlayerInfo();
  const int unlocked = profile.LevelUnLock();

  const IHomeFeature* gift = HomeLinks::dailyReward.get();
  ShowIf(dailyReward.get(), unlocked > kDailyRewardAfter && gift && gift->Available());
  IHomeFeature* pass = HomeLinks::royalPass.get();
  const bool passShown = unlocked > kRoyalPassAfter && pass && pass->Available();
  ShowIf(homeRoyalPass.get(), passShown);
  if (passShown) pass->Refresh();
  const IHomeFeature* missions = HomeLinks::dailyMission.get();
  ShowIf(dailyMission.get(), unlocked > kDailyMissionAfter && missions && missions->Available());

  if (ButtonStatus* play = btnPlay.get()) play->SetText("Level " + std::to_string(unlocked + 1));
  if (Text* t = cLevelText.get()) {
    const int total = resources->LevelMax();
    t->text = total > 0 ? std::to_string(unlocked) + " / " + std::to_string(total) + " LEVELS"
                        : std::string();
  }
  if (Text* t = txtResult.get()) {
    t->text = lastResult_;
    t->gameObject()->SetActive(!lastResult_.empty());
  }
  std::shared_ptr<const Item> ball;
  if (ItemDatabase::TryGetItem(profile.BallID(), ball)) {
    if (Image* icon = ballIcon.get()) icon->sprite = ball->Icon();
    if (Text* t = txtBall.get()) t->text = ball->Name();
  }
}

void HomeFrame::PlayGame() {
  ResourceManager* resources = ResourceManager::instance();
  if (!resources) return;
  resources->PlayerInfo().SetCurrentLevel();
  IngameData::currentGameMode = GameMode::Normal;
  if (GamesSystem* system = GamesSystem::Initialized() ? GamesSystem::Instance() : nullptr)
    system->ChangeGameMode();
  HomeLinks::OpenLevelStart();
}

void HomeFrame::ShowDailyReward() {
  if (IHomeFeature* f = HomeLinks::dailyReward.get()) f->Open();
}

void HomeFrame::ShowDailyMission() {
  if (IHomeFeature* f = HomeLinks::dailyMission.get()) f->Open();
}

void HomeFrame::ShowRoyalPass() {
  if (IHomeFeature* f = HomeLinks::royalPass.get()) f->Open();
}

void HomeFrame::ActionFrame() {
  if (IStartOfVisit* visit = HomeLinks::startOfVisit.get()) visit->ActionFrame();
}

}  // namespace rb
