// The home screen's royal pass widget.
#include "progression/HomeRoyalPass.h"

#include "core/EventDispatcher.h"
#include "core/Format.h"
#include "progression/RoyalPass.h"
#include "progression/RoyalPassPopup.h"
#include "ui/PopupHUD.h"

namespace rb {

// Draws the royal pass summary from the saved brick count and the level that RoyalPass::HomeState
// picks. Show does all the drawing and keeps no state of its own, so it can be called at any time;
// it runs on enable, after a claim and on brick quest updates. The bus listeners live from
// OnEnable to OnDisable, while the button's listener is added once in Start.
void HomeRoyalPass::BindFields(NodeBinder& b) {
  b.Bind("button", button)
      .Bind("background", background)
      .Bind("questText", questText)
      .Bind("progressBar", progressBar)
      .Bind("progressText", progressText)
      .Bind("levelText", levelText);
}

void HomeRoyalPass::Start() {
  // Added beside the badge's own listener on the same button.
  if (ButtonBase* b = button.get()) b->AddListener(this, &HomeRoyalPass::OpenRoyalPass);
}

void HomeRoyalPass::OnEnable() {
  auto& bus = EventDispatcher::Instance();
  bus.AddListener<EventKey::ClaimRoyalPass>(this, &HomeRoyalPass::Show);
  bus.AddListener<EventKey::QuestUpdateView>(this, &HomeRoyalPass::OnQuestUpdateView);
  // Events sent while the widget was disabled did not reach it, so it catches up here.
  Show();
}

void HomeRoyalPass::OnDisable() {
  // At shutdown the dispatcher may be gone first; then there is nothing left to leave.
  if (!EventDispatcher::HasInstance()) return;
  auto& bus = EventDispatcher::Instance();
  bus.RemoveListener<EventKey::ClaimRoyalPass>(this, &HomeRoyalPass::Show);
  bus.RemoveListener<EventKey::QuestUpdateView>(this, &HomeRoyalPass::OnQuestUpdateView);
}

void HomeRoyalPass::OnQuestUpdateView(EventKey::QuestUpdateView quest) {
  // Other quest types do not concern the brick count drawn here.
  if (quest.type == TypeMission::BreakBricks) Show();
}

void HomeRoyalPass::Show() {
  const RoyalPassSave* save = RoyalPass::Save();
  if (!save) return;
  const RoyalPass::HomeView view = RoyalPass::HomeState(*save, RoyalPass::Data());
  // Set before the level is tested, so the background is right even when no level is left to show.
  if (ObjectsDisplay* look = background.get()) look->SetIndexSelect(view.look);
  const levelRoyalPass* level = view.level;
  if (!level) return;  // every level reached and claimed: the texts stay
  if (Text* t = questText.get()) t->text = Format("Destroy {0} bricks", level->amount);
  if (Image* bar = progressBar.get())
    bar->SetFillAmount(RoyalPass::Progress(save->amountBrick, level->amount));
  // With 30 bricks saved and a level that asks for 50, the texts read "Destroy 50 bricks" and
  // "30/50".
  if (Text* t = progressText.get()) t->text = Format("{0}/{1}", save->amountBrick, level->amount);
  if (Text* t = levelText.get()) t->text = std::to_string(level->level);
}

void HomeRoyalPass::OpenRoyalPass() {
  if (PopupHUD* hud = PopupHUD::Instance()) hud->Show<RoyalPassPopup>();
}

}  // namespace rb
