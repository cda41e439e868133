// The royal pass screen and its rows.
#include "progression/RoyalPassPopup.h"

#include "core/EventDispatcher.h"
#include "core/Format.h"
#include "core/PoolExtensions.h"
#include "player/Inventory.h"
#include "player/ResourceManager.h"
#include "progression/RoyalPass.h"
#include "ui/HUD.h"
#include "ui/NotificationText.h"
#include "ui/PopupHUD.h"

namespace rb {

namespace {

// Shows the royal pass track as rows of two reward cells and passes claims on to the RoyalPass
// rules. Opening the popup fills the season, the progress and the rows from the save, while brick
// events during its showing refresh only the progress. A single claim redraws its own cell, and
// claim all refills every row; both hand what was granted to the reward popup. Rows are created on
// demand and reused, and their buttons are bound at creation.
constexpr const char* kAllReceived = "You have received all gifts !!";

void ShowReward(const std::vector<ItemClaim>& claims) {
  if (PopupHUD* hud = PopupHUD::Instance()) hud->ShowRevivePopup(claims);
}

}  // namespace

void ViewLevelRoyalPassPart::BindFields(NodeBinder& b) {
  b.Bind("claimItem", claimItem)
      .Bind("statusDisplay", statusDisplay)
      .Optional("content", content)
      .Bind("btnClaim", btnClaim);
}

// Kept apart from Show, which runs again on each refill and would otherwise register the listener
// again.
void ViewLevelRoyalPassPart::Bind() {
  if (ButtonBase* b = btnClaim.get()) b->AddListener(this, &ViewLevelRoyalPassPart::Claim, true);
}

void ViewLevelRoyalPassPart::Show(const ItemClaim& claim, int status) {
  itemClaim = claim;
  Status = status;
  if (ClaimItemView* view = claimItem.get()) view->Show(claim);
  // Only the royal line has an empty look.
  const bool empty = type == TypeRoyalPass::Royal && claim.amount <= 0;
  if (ObjectsDisplay* look = content.get()) look->SetIndexSelect(empty ? 1 : 0);
  // An empty royal cell offers nothing to press; it still takes its claim record with claim all.
  if (ObjectsDisplay* display = statusDisplay.get())
    display->SetIndexSelect(empty && status == RoyalPass::Claimable ? -1 : status);
}

void ViewLevelRoyalPassPart::Claim() {
  RoyalPassSave* save = RoyalPass::Save();
  ResourceManager* resources = ResourceManager::instance();
  if (!save || !resources || Status != RoyalPass::Claimable) return;
  auto granted = RoyalPass::Claim(*save, RoyalPass::Data(), resources->Inventory(), level, type);
  // The stored Status may be older than the save. RoyalPass::Claim checks afresh and returns
  // nothing if the cell is not claimable, and the view then stays as it was.
  if (!granted) return;
  // Only this cell needs redrawing, because claims are recorded per level and line.
  Show(*granted, RoyalPass::Claimed);
  if (!granted->IsEmpty()) ShowReward({*granted});
}

void ViewlevelRoyalPass::BindFields(NodeBinder& b) {
  b.Bind("levelText", levelText).Bind("partFree", partFree).Bind("partRoyal", partRoyal);
}

void ViewlevelRoyalPass::Show(const levelRoyalPass& levelData) {
  const RoyalPassSave* save = RoyalPass::Save();
  // Without player data the row keeps whatever it showed before.
  if (!save) return;
  const RoyalPassData& data = RoyalPass::Data();
  if (Text* t = levelText.get()) t->text = std::to_string(levelData.level);
  for (ViewLevelRoyalPassPart* part : {partFree.get(), partRoyal.get()}) {
    if (!part) continue;
    // The cell's Claim looks up its track level by this number, so it has to be renewed whenever a
    // row is filled.
    part->level = levelData.level;
    part->Show(RoyalPass::CellReward(*save, levelData, part->type),
               RoyalPass::CellStatus(*save, data, levelData, part->type));
  }
}

void RoyalPassPopup::BindFields(NodeBinder& b) {
  TweenFrame::BindFields(b);
  b.Bind("seasonText", seasonText)
      .Bind("questText", questText)
      .Bind("progressBar", progressBar)
      .Bind("progressText", progressText)
      .Bind("levelText", levelText)
      .Bind("content", content)
      .Bind("rowTemplate", rowTemplate)
      .Bind("btnClaimAll", btnClaimAll)
      .Bind("btnBack", btnBack);
}

void RoyalPassPopup::OnInitialize(HUDBase* owner) {
  TweenFrame::OnInitialize(owner);
  if (ButtonBase* b = btnClaimAll.get()) b->AddListener(this, &RoyalPassPopup::ClaimAll, true);
  // The template serves only as the source for copies and must not appear as a row itself.
  if (ViewlevelRoyalPass* t = rowTemplate.get()) t->gameObject()->SetActive(false);
}

// The popup's object is active exactly while it is shown (and while it hides).
void RoyalPassPopup::OnEnable() {
  TweenFrame::OnEnable();
  EventDispatcher::Instance().AddListener<EventKey::QuestUpdateView>(
      this, &RoyalPassPopup::OnQuestUpdateView);
}

void RoyalPassPopup::OnDisable() {
  // Asks first whether the dispatcher still exists, since this can run while the game is shutting
  // down.
  if (EventDispatcher::HasInstance())
    EventDispatcher::Instance().RemoveListener<EventKey::QuestUpdateView>(
        this, &RoyalPassPopup::OnQuestUpdateView);
  TweenFrame::OnDisable();
}

void RoyalPassPopup::OnShow(Callback onCompleted, bool instant) {
  // GetSession counts from 0, so the first season reads as Session 1.
  if (Text* t = seasonText.get()) t->text = Format("Session {0}", RoyalPass::GetSession() + 1);
  // Progress and rows are filled before the base class starts the showing, so the frame does not
  // appear with old values.
  GenderProcess();
  GenderContent();
  TweenFrame::OnShow(std::move(onCompleted), instant);
}

void RoyalPassPopup::OnQuestUpdateView(EventKey::QuestUpdateView quest) {
  if (quest.type == TypeMission::BreakBricks) GenderProcess();
}

void RoyalPassPopup::GenderProcess() {
  const RoyalPassSave* save = RoyalPass::Save();
  if (!save) return;
  // Once every level is reached this stays the last one, so with a last threshold of 300 the text
  // can read 350/300.
  const levelRoyalPass* current = RoyalPass::Data().GetCurLevelData(save->amountBrick);
  if (!current) return;
  if (Text* t = questText.get()) t->text = Format("Destroy {0} bricks", current->amount);
  if (Image* bar = progressBar.get())
    bar->SetFillAmount(RoyalPass::Progress(save->amountBrick, current->amount));
  if (Text* t = progressText.get()) t->text = Format("{0}/{1}", save->amountBrick, current->amount);
  if (Text* t = levelText.get()) t->text = std::to_string(current->level);
}

void RoyalPassPopup::GenderContent() {
  const auto& levels = RoyalPass::Data().LstRoyalPass();
  ViewlevelRoyalPass* templateRow = rowTemplate.get();
  // Rows go under the popup's own object when no scroll content is bound.
  GameObject* parent = content.get() ? content.get() : gameObject();
  for (size_t i = 0; i < levels.size(); ++i) {
    // Only missing rows are made: going from 10 levels to 12 adds two and reuses the rest.
    if (i >= rows.size()) {
      ViewlevelRoyalPass* made = templateRow ? PoolExtensions::Spawn(templateRow, parent) : nullptr;
      if (made)
        for (ViewLevelRoyalPassPart* part : {made->partFree.get(), made->partRoyal.get()})
          if (part) part->Bind();
      // Pushed even when null, so that the row index keeps matching the level index.
      rows.push_back(made);
    }
    if (ViewlevelRoyalPass* row = rows[i].get()) {
      // A reused row may have been switched off by an earlier fill with fewer levels.
      row->gameObject()->SetActive(true);
      row->Show(levels[i]);
    }
  }
  // Rows beyond the end of the track are hidden and kept for a later fill.
  for (size_t i = levels.size(); i < rows.size(); ++i)
    if (ViewlevelRoyalPass* row = rows[i].get()) row->gameObject()->SetActive(false);
}

void RoyalPassPopup::ClaimAll() {
  RoyalPassSave* save = RoyalPass::Save();
  ResourceManager* resources = ResourceManager::instance();
  if (!save || !resources) return;
  const std::vector<ItemClaim> granted =
      RoyalPass::ClaimAll(*save, RoyalPass::Data(), resources->Inventory());
  // Refilled after the claims are recorded, so the cells show their new status.
  GenderContent();
  // Empty also when the only cells taken were empty royal ones; the player then gets the notice
  // instead of a reward popup.
  if (!granted.empty()) {
    ShowReward(granted);
  } else if (NotificationText* notice = NotificationText::Instance()) {
    notice->Show(kAllReceived);
  }
}

void RoyalPassPopup::Back() {
  // Goes through the HUD while it lists this popup as active; otherwise the popup hides itself,
  // and only if it is showing.
  if (HUDBase* h = Hud(); h && h->ContainsActiveFrame(this)) {
    h->Hide(this);
  } else if (Showed()) {
    Hide();
  }
}

}  // namespace rb
