/*
 * Derives what a level cell shows from its level, the level count and the player's progress. Init
 * and SetLevel store the level and read its stars, Show pushes the result to the widgets, and
 * SelectLevel opens the level. ShownLook is the one place that decides the look, so drawing and
 * pressing agree.
 */
#include "ui/ViewLevel.h"

#include <string>

#include "game/GamesSystem.h"
#include "game/IngameData.h"
#include "player/PlayerInfo.h"
#include "player/ResourceManager.h"
#include "ui/HomeLinks.h"

namespace rb {

void ViewLevel::BindFields(NodeBinder& b) {
  b.Bind("lockDisplay", lockDisplay)
      .Bind("btnBase", btnBase)
      .Bind("bgUnLock", bgUnLock)
      .Bind("txtLevel", txtLevel)
      .Optional("txtLocked", txtLocked);
  // Sized before binding, since Bind takes references to the three elements.
  starts.assign(3, {});
  b.Bind("star0", starts[0]).Bind("star1", starts[1]).Bind("star2", starts[2]);
}

void ViewLevel::Init(int value) {
  SetLevel(value);
  if (ButtonBase* b = btnBase.get()) b->AddListener(this, &ViewLevel::SelectLevel, true);
}

void ViewLevel::SetLevel(int value) {
  level = value;
  stars_ = -1;
  ResourceManager* resources = ResourceManager::instance();
  // A levelMax of 0 or more wins over the player data. With neither, the count is 0 and the cell
  // is a placeholder.
  const int max = levelMax >= 0 ? levelMax : (resources ? resources->LevelMax() : 0);
  if (resources && level < max) stars_ = resources->PlayerInfo().GetLevelSave(level).s;
  Show();
}

int ViewLevel::ShownLook() const {
  ResourceManager* resources = ResourceManager::instance();
  const int unlocked = resources ? resources->PlayerInfo().LevelUnLock() : 0;
  const int max = levelMax >= 0 ? levelMax : (resources ? resources->LevelMax() : 0);
  if (level < 0 || level >= max) return Placeholder;
  // Levels count from 0 and the unlocked one is included: with unlocked 4, levels 0 to 4 are open
  // and 4 is highlighted, shown as "5".
  return level > unlocked ? Locked : Unlocked;
}

void ViewLevel::Show() {
  ResourceManager* resources = ResourceManager::instance();
  const int unlocked = resources ? resources->PlayerInfo().LevelUnLock() : 0;
  const int look = ShownLook();
  if (ObjectsDisplay* d = lockDisplay.get()) d->SetIndexSelect(look);
  ButtonBase* button = btnBase.get();
  if (button) {
    button->SetState(look == Unlocked);
    // Scripts click a level by its number: "FRAME click level12".
    button->gameObject()->name = "level" + std::to_string(level + 1);
  }
  if (look == Locked)
    if (Text* t = txtLocked.get()) t->text = std::to_string(level + 1);
  if (look != Unlocked) return;
  if (ObjectsDisplay* bg = bgUnLock.get()) bg->SetIndexSelect(level == unlocked ? 1 : 0);
  if (Text* t = txtLevel.get()) t->text = std::to_string(level + 1);
  // With two stars, looks are 1, 1, 0; with -1 all are 0.
  for (size_t i = 0; i < starts.size(); ++i)
    if (ObjectsDisplay* star = starts[i].get())
      star->SetIndexSelect(static_cast<int>(i) < stars_ ? 1 : 0);
}

void ViewLevel::SelectLevel() {
  if (ShownLook() != Unlocked) return;
  ResourceManager* resources = ResourceManager::instance();
  if (!resources) return;
  IngameData::currentGameMode = GameMode::Normal;
  if (GamesSystem::Initialized()) GamesSystem::Instance()->ChangeGameMode();
  // Mode and current level are stored before the start screen opens.
  resources->PlayerInfo().SetCurrentLevel(level);
  HomeLinks::OpenLevelStart();
}

}  // namespace rb
