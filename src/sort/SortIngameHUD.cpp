/*
 * Registers the HUD in the three SortLinks slots as it wakes, then passes the puzzle's calls on: a
 * win opens the result popup, a notice goes to the notification line and a video request to the ad
 * logic. Notices and video requests are dropped when their service has no instance.
 */
#include "sort/SortIngameHUD.h"

#include "ads/AdsLogicManager.h"
#include "sort/SortCombatPanel.h"
#include "sort/SortResultPopup.h"
#include "ui/NotificationText.h"

namespace rb {

void SortIngameHUD::OnAwake() {
  SortLinks::resultPopup.Fill(this, this);
  SortLinks::notice.Fill(this, this);
  SortLinks::rewardedVideo.Fill(this, this);
}

void SortIngameHUD::StartStep() {
  HUDBase::StartStep();  // shows the panel, the default frame
  combat = GetActiveFrame<SortCombatPanel>();
}

Frame* SortIngameHUD::Hide(Frame* frame, Callback onCompleted, bool instant) {
  // Returning the frame without calling the base is what keeps the panel up; onCompleted is not
  // run on this path.
  if (dynamic_cast<SortCombatPanel*>(frame)) return frame;
  return HUDBase::Hide(frame, std::move(onCompleted), instant);
}

void SortIngameHUD::ShowSortResult() {
  Show<SortResultPopup>();
}

void SortIngameHUD::ShowInfo(const std::string& text) {
  if (NotificationText* line = NotificationText::Instance()) line->Show(text, NoticeType::Info);
}

void SortIngameHUD::ShowRewardVideo(std::function<void()> onSuccess) {
  if (AdsLogicManager* ads = AdsLogicManager::Instance())
    ads->ShowRewardVideo(std::move(onSuccess), {}, kVideoPlacement);
}

}  // namespace rb
