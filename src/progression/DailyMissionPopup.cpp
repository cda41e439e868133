// The daily missions screen and its slots.
#include "progression/DailyMissionPopup.h"

#include "core/EventDispatcher.h"
#include "platform/Services.h"
#include "player/Inventory.h"
#include "player/ResourceManager.h"
#include "progression/Countdown.h"
#include "progression/DailyMissions.h"
#include "progression/RewardVideo.h"
#include "ui/HUD.h"
#include "ui/HomeHUD.h"
#include "ui/PopupHUD.h"

namespace rb {

void ViewDailyMission::BindFields(NodeBinder& b) {
  b.Bind("typeDisplay", typeDisplay)
      .Bind("background", background)
      .Bind("reward", reward)
      .Bind("contentText", contentText)
      .Bind("progressBar", progressBar)
      .Bind("progressText", progressText)
      .Bind("btnHandler", btnHandler)
      .Bind("btnNewMission", btnNewMission);
}

// The popup is kept as a handle, so GoToMission can test whether it still exists before closing
// it.
void ViewDailyMission::Init(DailyMissionPopup* popup) {
  popup_ = popup;
  if (ButtonBase* b = btnNewMission.get())
    b->AddListener(this, &ViewDailyMission::GetNewMission, true);
}

// A slot follows its mission's progress while it is on screen.
void ViewDailyMission::OnEnable() {
  EventDispatcher::Instance().AddListener<EventKey::QuestUpdateView>(
      this, &ViewDailyMission::OnQuestUpdateView);
}

// The dispatcher may already be gone at shutdown, so it is checked first rather than asked for
// through Instance.
void ViewDailyMission::OnDisable() {
  if (EventDispatcher::HasInstance())
    EventDispatcher::Instance().RemoveListener<EventKey::QuestUpdateView>(
        this, &ViewDailyMission::OnQuestUpdateView);
}

// The event names a mission type, not a slot, so each visible slot hears it and redraws just when
// its own mission has that type.
void ViewDailyMission::OnQuestUpdateView(EventKey::QuestUpdateView quest) {
  const DailyMissionSave* save = DailyMissions::Save();
  if (!save || index >= static_cast<int>(save->lstMission.size())) return;
  if (save->lstMission[index].TypeMision == quest.type) Show();
}

void ViewDailyMission::Show(int slot) {
  index = slot;
  Show();
}

// Redraws the slot from the save, which makes it fit to call after each change. A slot with no
// mission, as when no kinds are configured, hides its whole object.
void ViewDailyMission::Show() {
  const DailyMissionSave* save = DailyMissions::Save();
  const bool exists = save && index < static_cast<int>(save->lstMission.size());
  gameObject()->SetActive(exists);
  if (!exists) return;
  const MisOfDailySave& mission = save->lstMission[index];
  // A claimed slot switches to its other look and stops here; the target, progress and button
  // fields keep their old contents until a new mission is drawn.
  if (mission.Claimed) {
    if (ObjectsDisplay* look = typeDisplay.get()) look->SetIndexSelect(1);
    return;
  }
  if (ObjectsDisplay* look = typeDisplay.get()) look->SetIndexSelect(0);
  if (ObjectsDisplay* look = background.get()) look->SetIndexSelect(mission.Level);
  if (ClaimItemView* view = reward.get()) view->Show(mission.ItemClaim);
  if (Text* t = contentText.get()) t->text = mission.Content;
  if (Image* bar = progressBar.get()) bar->SetFillAmount(mission.GetPercent());
  if (Text* t = progressText.get()) t->text = mission.GetLocalize();
  // The same button either claims or leads to the mission, so its text, background and action are
  // set together from one reading of the mission's state.
  if (ButtonStatus* handler = btnHandler.get()) {
    const bool done = mission.Complate();
    handler->SetText(done ? kClaim : kGo);
    handler->SetBackGround(done ? 0 : 1);
    if (done)
      handler->AddListener(this, &ViewDailyMission::ClaimMission, true);
    else
      handler->AddListener(this, &ViewDailyMission::GoToMission, true);
  }
}

void ViewDailyMission::ClaimMission() {
  DailyMissionSave* save = DailyMissions::Save();
  ResourceManager* resources = ResourceManager::instance();
  if (!save || !resources) return;
  // The rules check the slot and add the reward to the inventory before the popup opens, so the
  // player keeps it even when there is no PopupHUD. A refused claim changes nothing on screen.
  auto granted = DailyMissions::ClaimMission(*save, resources->Inventory(), index);
  if (!granted) return;
  if (PopupHUD* hud = PopupHUD::Instance()) hud->ShowRevivePopup({*granted});
  Show();
}

// A type without its own case leads to the levels tab, so a new mission type played elsewhere
// needs a case here.
UIHomeType ViewDailyMission::TabOf(TypeMission kind) {
  switch (kind) {
    case TypeMission::OnlineMinutes:
      return UIHomeType::Home;
    case TypeMission::PlayMode:
      return UIHomeType::Mode;
    default:
      return UIHomeType::Level;
  }
}

void ViewDailyMission::GoToMission() {
  const DailyMissionSave* save = DailyMissions::Save();
  const bool exists = save && index >= 0 && index < static_cast<int>(save->lstMission.size());
  // The kind is copied out before the popup closes, and the tab is chosen afterwards from that
  // copy.
  const TypeMission kind = exists ? save->lstMission[index].TypeMision : TypeMission::GetStart;
  if (DailyMissionPopup* popup = popup_.get()) popup->Close();
  if (exists && HomeHUD::HasInstance())
    HomeHUD::Instance()->SelectFrameBarByIndex(static_cast<int>(TabOf(kind)));
}

void ViewDailyMission::GetNewMission() {
  const DailyMissionSave* save = DailyMissions::Save();
  if (!save || index >= static_cast<int>(save->lstMission.size()) ||
      !save->lstMission[index].Claimed)
    return;
  // The video ends later, when the view or the profile may be gone. The callback therefore holds a
  // handle, fetches the save again and lets DailyMissions::GetNewMission check once more that the
  // slot is claimed.
  Handle<ViewDailyMission> self = this;
  ShowRewardVideo(
      [self] {
        ViewDailyMission* view = self.get();
        DailyMissionSave* s = DailyMissions::Save();
        if (!view || !s) return;
        if (DailyMissions::GetNewMission(*s, DailyMissions::Data(), view->index)) view->Show();
      },
      "newMission");
}

void DailyMissionPopup::BindFields(NodeBinder& b) {
  TweenFrame::BindFields(b);
  b.Bind("btnClose", btnClose)
      .Bind("countdownText", countdownText)
      .Bind("viewDailyMission0", viewDailyMissions[0])
      .Bind("viewDailyMission1", viewDailyMissions[1])
      .Bind("viewDailyMission2", viewDailyMissions[2]);
}

void DailyMissionPopup::OnInitialize(HUDBase* owner) {
  TweenFrame::OnInitialize(owner);
  for (auto& view : viewDailyMissions)
    if (ViewDailyMission* v = view.get()) v->Init(this);
}

void DailyMissionPopup::OnShow(Callback onCompleted, bool instant) {
  // The save is brought up to date before the slots are drawn, so missions from an earlier day are
  // replaced before the player sees them.
  if (DailyMissionSave* save = DailyMissions::Save()) save->UpDateAfterLoad();
  for (size_t i = 0; i < viewDailyMissions.size(); ++i)
    if (ViewDailyMission* v = viewDailyMissions[i].get()) v->Show(static_cast<int>(i));
  // Fills in the countdown at once, so the opening doesn't start with an old text.
  Update();
  TweenFrame::OnShow(std::move(onCompleted), instant);
}

// The time left is worked out from the clock on each update instead of being counted down, so slow
// or skipped frames can't make it drift.
void DailyMissionPopup::Update() {
  if (Text* t = countdownText.get())
    t->text = Countdown::Text(Countdown::ToNextMidnight(Services::GetClock().NowTicks()));
}

// The HUD does the hiding when it lists this frame as active, which keeps its own record in step.
// Otherwise the frame hides itself, and a popup that isn't showing is left alone.
void DailyMissionPopup::Close() {
  if (HUDBase* h = Hud(); h && h->ContainsActiveFrame(this)) {
    h->Hide(this);
  } else if (Showed()) {
    Hide();
  }
}

}  // namespace rb
