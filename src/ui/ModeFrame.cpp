/*
 * Fills the mode tab with one entry per mode and starts the chosen mode. Showing the frame spawns
 * or reuses the entries, runs Init and then Show on them, slides the frame in and finally offers
 * the tutorial pointer. A press on an entry records the mode and then either loads the sort scene
 * or starts a classic game in place.
 */
#include "ui/ModeFrame.h"

#include "core/PoolExtensions.h"
#include "game/GamePlayManager.h"
#include "game/IngameData.h"
#include "player/GameResource.h"
#include "player/ResourceManager.h"
#include "ui/HomeHUD.h"
#include "ui/HomeLinks.h"
#include "ui/HomeTutorial.h"
#include "ui/PopupHUD.h"
#include "ui/SceneLoader.h"

namespace rb {
namespace {

// A mode without a line here gets an empty description.
std::string DescriptionOf(GameMode mode) {
  switch (mode) {
    case GameMode::Classic:
      return "Endless rows: survive as many turns as you can";
    case GameMode::Sort:
      return "Sort the coloured balls into their tubes";
    default:
      return "";
  }
}

}  // namespace

void ViewMode::BindFields(NodeBinder& b) {
  b.Bind("button", button)
      .Bind("imageIcon", imageIcon)
      .Bind("txtName", txtName)
      .Bind("txtHighScore", txtHighScore)
      .Optional("txtDescription", txtDescription);
}

// Takes copies of the mode and its save, which Show then reads, so a new best score appears after
// the next Init. Without a ResourceManager the previous modeSave stays.
void ViewMode::Init(const ModeGame& mode) {
  modeGame = mode;
  if (ResourceManager* resources = ResourceManager::instance())
    modeSave = resources->PlayerInfo().GetModeSave(mode.modeType);
  if (ButtonBase* b = button.get()) {
    b->AddListener(this, &ViewMode::SelectMode, true);
    b->gameObject()->name = "mode" + modeGame.NameMode();  // "FRAME click modeClassic"
  }
}

void ViewMode::Show() {
  if (Image* icon = imageIcon.get()) icon->sprite = modeGame.icon;
  if (Text* t = txtName.get()) t->text = modeGame.NameMode();
  if (Text* t = txtHighScore.get()) t->text = std::to_string(modeSave.Score);
  if (Text* t = txtDescription.get()) t->text = DescriptionOf(modeGame.modeType);
}

void ViewMode::SelectMode() {
  // Set before either branch, so whatever starts next already finds the chosen mode.
  IngameData::currentGameMode = modeGame.modeType;
  if (modeGame.modeType == GameMode::Sort) {
    // The sort scene starts at the highest unlocked sort level.
    if (SceneLoader::Initialized())
      SceneLoader::Instance()->LoadSortBrickScene(LoadSceneType::LoadNormal);
    return;
  }
  // These calls come before PlayClassic, which expects the in-game canvas to be showing already.
  if (PopupHUD::HasInstance()) PopupHUD::Instance()->HideAll();
  if (GamePlayManager::Initialized()) GamePlayManager::Instance()->ActiveCanvas(false);
  HomeLinks::levelPlay.Call(&ILevelPlay::PlayClassic);
}

void ModeFrame::BindFields(NodeBinder& b) {
  TweenFrame::BindFields(b);
  b.Bind("viewModePref", viewModePref).Bind("transContent", transContent);
}

void ModeFrame::OnInitialize(HUDBase* owner) {
  TweenFrame::OnInitialize(owner);
  // The template must not appear as an entry itself; GenderContent activates the copies one by
  // one.
  if (ViewMode* pref = viewModePref.get()) pref->gameObject()->SetActive(false);
}

void ModeFrame::OnShow(Callback onCompleted, bool instant) {
  // The entries are made before the slide, so the frame comes in already filled, and before
  // ShowTutorial, which points at the first of them.
  GenderContent();
  TweenFrame::OnShow(std::move(onCompleted), instant);
  ShowTutorial();
}

void ModeFrame::GenderContent() {
  ViewMode* pref = viewModePref.get();
  GameObject* parent = transContent.get();
  const std::vector<ModeGame>& modes = GameResource::Instance()->ModeData().LstModeGame();
  for (size_t i = 0; i < modes.size(); ++i) {
    // The second test catches an entry whose object has been destroyed. Its slot is refilled in
    // place, so position i keeps matching modes[i].
    if (i >= lstViewModes.size() || !lstViewModes[i]) {
      ViewMode* made = pref ? PoolExtensions::Spawn(pref, parent) : nullptr;
      if (!made) continue;
      if (i >= lstViewModes.size())
        lstViewModes.push_back(made);
      else
        lstViewModes[i] = made;
    }
    ViewMode* view = lstViewModes[i].get();
    view->gameObject()->SetActive(true);
    view->Init(modes[i]);
    view->Show();
    // Keeps the x and y of the entry but puts it at depth 0 within its parent.
    Vector3 at = view->transform().localPosition();
    view->transform().SetLocalPosition({at.x, at.y, 0});
  }
  // Entries beyond the mode list are hidden, not removed: after a drop from 3 modes to 2, entry 2
  // stays in the list for later reuse.
  for (size_t i = modes.size(); i < lstViewModes.size(); ++i)
    if (ViewMode* extra = lstViewModes[i].get()) extra->gameObject()->SetActive(false);
}

void ModeFrame::ShowTutorial() {
  if (lstViewModes.empty() || !lstViewModes.front()) return;
  HomeTutorial::ShowModeEntryPointer(lstViewModes.front()->gameObject());
}

Frame* ModeFrame::OnBack() {
  if (HomeHUD::BackToHomeTab(*this)) return this;
  return TweenFrame::OnBack();
}

}  // namespace rb
