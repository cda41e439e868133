/*
 * Fills the home tab from the player's profile and the feature layer. BindFields has to run before
 * OnInitialize, which wires the play button. Each OnShow then builds the feature widgets if they
 * are still missing, refreshes the texts and starts the visit actions. The resource manager and
 * the feature layer may both be absent, and their parts are then skipped.
 */
#include "ui/HomeFrame.h"

#include <string>

#include "game/GamesSystem.h"
#include "game/IngameData.h"
#include "player/ItemDatabase.h"
#include "player/LevelSave.h"
#include "player/PlayerInfo.h"
#include "player/ResourceManager.h"
#include "ui/HomeLinks.h"
#include "ui/UiLinks.h"

namespace rb {

void HomeFrame::BindFields(NodeBinder& b) {
  TweenFrame::BindFields(b);
  b.Bind("btnPlay", btnPlay)
      .Bind("cLevelText", cLevelText)
      .Optional("blackFrame", blackFrame)
      .Bind("features", features)
      .Optional("ballIcon", ballIcon)
      .Optional("txtBall", txtBall);
}

void HomeFrame::OnInitialize(HUDBase* owner) {
  TweenFrame::OnInitialize(owner);
  if (ButtonStatus* play = btnPlay.get()) play->AddListener(this, &HomeFrame::PlayGame, true);
}

void HomeFrame::OnShow(Callback onCompleted, bool instant) {
  TweenFrame::OnShow(std::move(onCompleted), instant);
  // The flag is set only after a build, so a feature layer that arrives late is picked up at a
  // later show. This comes before UpdateUI, which updates the widgets only once they are built.
  if (!featuresBuilt_)
    if (IHomeFeatures* home = UiLinks::homeFeatures.get(); home && features.get()) {
      home->AddHomeButtons(features.get());
      featuresBuilt_ = true;
    }
  UpdateUI();
  ActionFrame();
}

void HomeFrame::UpdateUI() {
  ResourceManager* resources = ResourceManager::instance();
  if (!resources) return;
  PlayerInfo& profile = resources->PlayerInfo();
  const int unlocked = profile.LevelUnLock();

  if (IHomeFeatures* home = UiLinks::homeFeatures.get(); home && featuresBuilt_) home->UpdateHome();

  // The count is used as a zero-based level index: with 4 unlocked and 100 in total, the button
  // reads "Level 5" and the text "4 / 100 LEVELS".
  if (ButtonStatus* play = btnPlay.get()) play->SetText("Level " + std::to_string(unlocked + 1));
  if (Text* t = cLevelText.get()) {
    const int total = resources->LevelMax();
    t->text = total > 0 ? std::to_string(unlocked) + " / " + std::to_string(total) + " LEVELS"
                        : std::string();
  }
  std::shared_ptr<const Item> ball;
  // If the lookup fails, the icon and name keep what they showed before.
  if (ItemDatabase::TryGetItem(profile.BallID(), ball)) {
    if (Image* icon = ballIcon.get()) icon->sprite = ball->Icon();
    if (Text* t = txtBall.get()) t->text = ball->Name();
  }
}

void HomeFrame::PlayGame() {
  ResourceManager* resources = ResourceManager::instance();
  if (!resources) return;
  resources->PlayerInfo().SetCurrentLevel();
  // ChangeGameMode takes no argument, so the mode is stored first. The level start opens even when
  // there is no GamesSystem.
  IngameData::currentGameMode = GameMode::Normal;
  if (GamesSystem* system = GamesSystem::Initialized() ? GamesSystem::Instance() : nullptr)
    system->ChangeGameMode();
  HomeLinks::OpenLevelStart();
}

// The queued milestones, the gift calendar, the member reward and the offer, 0.1 s later. A
// player who has not won a level yet is on the way to the first one: no visit.
void HomeFrame::ActionFrame() {
  ResourceManager* resources = ResourceManager::instance();
  if (!resources || resources->PlayerInfo().LevelUnLock() <= 0) return;
  if (IHomeFeatures* home = UiLinks::homeFeatures.get()) home->ActionFrame();
}

}  // namespace rb
