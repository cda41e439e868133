/*
 * Offers three ways into play and a small home screen whose buttons call two of them. Each entry
 * sets the shared game mode before telling GamesSystem to change to it; the normal entries also
 * choose a level and open the start popup, while classic goes straight to the play canvas.
 * Singletons that are absent are skipped, so the entries can be called without a full scene.
 */
#include "scenes/HomeStandIn.h"

#include "game/GamePlayManager.h"
#include "game/GamesSystem.h"
#include "game/IngameData.h"
#include "hud/StartLevelPopup.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "player/PlayerInfo.h"
#include "player/ResourceManager.h"
#include "ui/PopupHUD.h"
#include "ui/layout/LayoutBuilder.h"

namespace rb {
namespace {

constexpr int kHomeOrder = 240;  // under the popups, like the home screen's canvas

GamesSystem* System() {
  return GamesSystem::Initialized() ? GamesSystem::Instance() : nullptr;
}

void ShowStartPopup() {
  if (PopupHUD::HasInstance()) PopupHUD::Instance()->Show<StartLevelPopup>();
}

}  // namespace

// SetCurrentLevel without an argument leaves the choice of level to the player's info, unlike
// SelectLevel, which names it.
void HomeStandIn::PlayGame() {
  if (ResourceManager* resources = ResourceManager::instance())
    resources->PlayerInfo().SetCurrentLevel();
  IngameData::currentGameMode = GameMode::Normal;
  if (GamesSystem* system = System()) system->ChangeGameMode();
  ShowStartPopup();
}

void HomeStandIn::SelectLevel(int level) {
  IngameData::currentGameMode = GameMode::Normal;
  if (GamesSystem* system = System()) system->ChangeGameMode();
  if (ResourceManager* resources = ResourceManager::instance())
    resources->PlayerInfo().SetCurrentLevel(level);
  ShowStartPopup();
}

void HomeStandIn::PlayClassic() {
  IngameData::currentGameMode = GameMode::Classic;
  // No start popup follows here, so open popups are hidden and the canvas is switched before the
  // mode change.
  if (PopupHUD::HasInstance()) PopupHUD::Instance()->HideAll();
  if (GamePlayManager::Initialized()) GamePlayManager::Instance()->ActiveCanvas(false);
  if (GamesSystem* system = System()) system->ChangeGameMode();
}

void HomeStandIn::Awake() {
  // Filled only when empty, so a home navigation that is already linked keeps its place.
  if (!PlayLinks::homeNavigation) PlayLinks::homeNavigation.Fill(this, this);
  if (ButtonBase* b = btnPlay.get()) b->AddListener(UiAction([] { PlayGame(); }), true);
  if (ButtonBase* b = btnClassic.get()) b->AddListener(UiAction([] { PlayClassic(); }), true);
}

void HomeStandIn::BindFields(NodeBinder& b) {
  b.Bind("btnPlay", btnPlay).Bind("btnClassic", btnClassic).Bind("levelText", levelText);
}

// There is only one screen, so whichever tab is asked for, the level text is just refreshed.
void HomeStandIn::SelectTab(int /*index*/) {
  UpdateUI();
}

void HomeStandIn::UpdateUI() {
  ResourceManager* resources = ResourceManager::instance();
  if (Text* t = levelText.get())
    t->text =
        "Level " + std::to_string((resources ? resources->PlayerInfo().LevelUnLock() : 0) + 1);
}

GameObject* HomeStandIn::Build(GameObject* parent) {
  GameObject* canvas = GameObject::Create("Home Canvas", parent);
  canvas->SetActive(false);
  canvas->AddComponent<Canvas>()->sortingOrder = kHomeOrder;
  canvas->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
  canvas->AddComponent<RectTransform>();
  LayoutBuilder::Result home = LayoutBuilder::Build("HomeStandIn", canvas);
  if (home.root) home.root->SetActive(true);
  // Returned still inactive: the layout's root is on, but nothing under the canvas wakes until the
  // canvas itself is shown.
  return canvas;
}

}  // namespace rb
