// The gift calendar screen.
#include "progression/DailyRewardPopup.h"

#include "platform/Services.h"
#include "player/DataTurnPlayGame.h"
#include "player/Inventory.h"
#include "player/PlayerInfo.h"
#include "player/ResourceManager.h"
#include "progression/Countdown.h"
#include "progression/DailyRewards.h"
#include "progression/RewardVideo.h"
#include "ui/HUD.h"
#include "ui/NotificationText.h"
#include "ui/PopupHUD.h"

namespace rb {

namespace {

// Draws the seven-day calendar from the saved progress and pays out today's gift through
// DailyRewards. OnShow fills the day views through Gender before the frame's own show runs. Both
// claim buttons pass ReceivedToday first and end in GetReward, the doubled one by way of a video.
// A grant redraws the claimed day at once, and the callback given to the reward popup runs Gender
// again for the rest. Day status, countdown and claim read the same clock through this helper, and
// late callbacks hold a Handle because the popup may be gone by then.
int64_t Now() {
  return Services::GetClock().NowTicks();
}

}  // namespace

void ViewDailyReward::BindFields(NodeBinder& b) {
  b.Bind("titleText", titleText)
      .Bind("claim0", claimItems[0])
      .Optional("claim1", claimItems[1])
      .Optional("claim2", claimItems[2])
      .Bind("background", background);
}

void ViewDailyReward::Init(const PackItem* gift, int position) {
  pack = gift;
  index = position;
}

void ViewDailyReward::Show() {
  // Without a pack from Init there is nothing to draw, so a day the content has no gift for keeps
  // the look of its layout.
  if (!pack) return;
  if (Text* t = titleText.get()) t->text = pack->description;
  DisPlay();
  // Runs over the slots, not the claims: a pack with two claims hides the third slot, and claims
  // past the third are granted but not drawn.
  for (size_t i = 0; i < claimItems.size(); ++i) {
    ClaimItemView* view = claimItems[i].get();
    if (!view) continue;
    const bool shown = i < pack->lstItemClaim.size();
    view->gameObject()->SetActive(shown);
    if (shown) view->Show(pack->lstItemClaim[i]);
  }
}

void ViewDailyReward::DisPlay() {
  ResourceManager* resources = ResourceManager::instance();
  if (!resources) return;
  status = DailyRewards::DayStatus(resources->PlayerInfo().dailySave, index, Now());
  if (ObjectsDisplay* look = background.get()) look->SetIndexSelect(status);
}

void DailyRewardPopup::BindFields(NodeBinder& b) {
  TweenFrame::BindFields(b);
  b.Bind("btnClose", btnClose)
      .Bind("countdownText", countdownText)
      .Bind("btnClaimx2", btnClaimx2)
      .Bind("btnClaim", btnClaim);
  static const char* const kDays[] = {"day0", "day1", "day2", "day3", "day4", "day5", "day6"};
  // The array size bounds the loop, so kDays needs a name for each entry of lstViewDaily.
  for (size_t i = 0; i < lstViewDaily.size(); ++i) b.Bind(kDays[i], lstViewDaily[i]);
}

void DailyRewardPopup::OnInitialize(HUDBase* owner) {
  TweenFrame::OnInitialize(owner);
  // A starting value only; Gender replaces it with the view of the next gift.
  curViewDaily = lstViewDaily[0];
  if (ButtonBase* b = btnClaim.get()) b->AddListener(this, &DailyRewardPopup::GetRewardX1, true);
  if (ButtonBase* b = btnClaimx2.get()) b->AddListener(this, &DailyRewardPopup::GetRewardX2, true);
}

void DailyRewardPopup::OnShow(Callback onCompleted, bool instant) {
  // Opened once, the calendar does not open by itself again in this run.
  if (ResourceManager* resources = ResourceManager::instance())
    resources->DataTurnPlayGame().ShowDailyRewar = true;
  // Days and countdown are filled before the frame is shown, so it does not appear with old texts.
  Gender();
  Update();
  TweenFrame::OnShow(std::move(onCompleted), instant);
}

void DailyRewardPopup::Gender() {
  ResourceManager* resources = ResourceManager::instance();
  if (!resources) return;
  const DailyRewardSave& save = resources->PlayerInfo().dailySave;
  const ShopData& data = DailyRewards::Data();
  const int next = save.GetIndexNext();
  for (size_t i = 0; i < data.lstPack.size() && i < lstViewDaily.size(); ++i) {
    ViewDailyReward* view = lstViewDaily[i].get();
    if (!view) continue;
    // Remembered before a claim, because the claim moves the save on and GetIndexNext would then
    // no longer name the day just received.
    if (static_cast<int>(i) == next) curViewDaily = view;
    view->Init(&data.lstPack[i], static_cast<int>(i));
    view->Show();
  }
  const bool received = save.GetRewardToday(Now());
  for (ButtonBase* b : {btnClaim.get(), btnClaimx2.get()})
    if (b) b->gameObject()->SetActive(!received);
}

void DailyRewardPopup::Update() {
  if (Text* t = countdownText.get()) t->text = Countdown::Text(Countdown::ToNextMidnight(Now()));
}

bool DailyRewardPopup::ReceivedToday() {
  // A missing ResourceManager also answers true, which ends the claim here.
  ResourceManager* resources = ResourceManager::instance();
  if (resources && !resources->PlayerInfo().dailySave.GetRewardToday(Now())) return false;
  if (NotificationText* notice = NotificationText::Instance()) notice->Show(kReceived);
  return true;
}

void DailyRewardPopup::GetRewardX1() {
  if (!ReceivedToday()) GetReward(1);
}

void DailyRewardPopup::GetRewardX2() {
  // Asked before the video, so that nobody watches one for a gift already taken;
  // DailyRewards::GetReward checks once more when the video is over.
  if (ReceivedToday()) return;
  Handle<DailyRewardPopup> self = this;
  ShowRewardVideo(
      [self] {
        if (DailyRewardPopup* popup = self.get()) popup->GetReward(2);
      },
      "dailyRewardX2");
}

void DailyRewardPopup::GetReward(int multiplier) {
  ResourceManager* resources = ResourceManager::instance();
  if (!resources) return;
  auto granted = DailyRewards::GetReward(resources->PlayerInfo(), resources->Inventory(),
                                         DailyRewards::Data(), multiplier, Now());
  // The result is also empty when the calendar has no pack for the next day; in both cases no
  // reward popup opens.
  if (!granted) return;  // received meanwhile
  // Turns the claimed day to received behind the reward popup. The claim buttons stay until Gender
  // runs, and a press before that stops at ReceivedToday.
  if (ViewDailyReward* day = curViewDaily.get()) day->Show();
  Handle<DailyRewardPopup> self = this;
  if (PopupHUD* hud = PopupHUD::Instance())
    hud->ShowRevivePopup(*granted, ConceptClaimType::Normar, [self] {
      if (DailyRewardPopup* popup = self.get()) popup->Gender();
    });
}

void DailyRewardPopup::Close() {
  // A frame the HUD counts as active is hidden through the HUD, so that its list of active frames
  // stays in step; the direct Hide is for a frame shown without it.
  if (HUDBase* h = Hud(); h && h->ContainsActiveFrame(this)) {
    h->Hide(this);
  } else if (Showed()) {
    Hide();
  }
}

}  // namespace rb
