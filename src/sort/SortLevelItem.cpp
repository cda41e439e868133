/*
 * Shows one level in the list and starts it on a tap. SetData stores the level and whether it is
 * refused, and OnClick reads both later, so a reused cell needs SetData again whenever it takes
 * another level. The mode's current level decides the mask and the tap, the unlocked level decides
 * between number and lock, and the controller's level places the marker.
 */
#include "sort/SortLevelItem.h"

#include "sort/BrickSortModeData.h"
#include "sort/SortController.h"
#include "sort/SortIngameHUD.h"
#include "ui/NotificationText.h"

namespace rb {
namespace {

void Show(const Handle<GameObject>& object, bool shown) {
  // SetActive is called only on a change, so refilling a cell leaves objects already in the right
  // state alone.
  if (GameObject* g = object.get(); g && g->activeSelf() != shown) g->SetActive(shown);
}

}  // namespace

void SortLevelItem::BindFields(NodeBinder& b) {
  b.Bind("txt", txt)
      .Bind("blackMask", blackMask)
      .Bind("baseImg", baseImg)
      .Bind("select", select)
      .Bind("btnBase", btnBase)
      .Optional("lockIcon", lockIcon)
      .Optional("refused", refused);
}

void SortLevelItem::Start() {
  if (ButtonBase* b = btnBase.get()) b->AddListener(this, &SortLevelItem::OnClick, true);
}

void SortLevelItem::SetData(int level) {
  currentLevel = level;
  const BrickSortModeData& data = SortController::Data();
  // With current level 4 and unlocked level 6, level 5 is masked with its number dimmed, while
  // level 7 is masked with its number hidden and the lock shown.
  const bool beyond = data.CurrentLevel() < level;
  const bool unlocked = data.UnlockLevel() >= level;
  SortController* c = SortController::Instance();
  // A cheap check of the text (the solver runs when a level is played, and its verdict is kept).
  refused_ = c && !c->CheckLevel(level, false).playable();
  if (Text* t = txt.get()) {
    t->text = std::to_string(level + 1);
    t->color.a = beyond ? kDimmedAlpha : 1;
    t->gameObject()->SetActive(unlocked);
  }
  Show(blackMask, beyond);
  Show(lockIcon, !unlocked);
  Show(select, c && level == c->CurrentLevel());
  Show(refused, refused_);
  // Scripts and reports know the button by its level ("level0" is the first).
  if (ButtonBase* b = btnBase.get()) b->gameObject()->name = "level" + std::to_string(level);
}

void SortLevelItem::OnClick() {
  SortController* c = SortController::Instance();
  // The tap is tested against the mode's current level at that moment, not against the mask, which
  // dates from the last SetData.
  if (!c || SortController::Data().CurrentLevel() < currentLevel) return;
  if (refused_) {
    if (NotificationText* notice = NotificationText::Instance())
      notice->Show("Level " + std::to_string(currentLevel + 1) + " could not be loaded",
                   NoticeType::Error);
    return;
  }
  if (SortIngameHUD* hud = SortIngameHUD::Instance()) hud->HideAll();
  c->LoadLevel(currentLevel);
}

}  // namespace rb
