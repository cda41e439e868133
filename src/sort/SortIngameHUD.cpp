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

ConfirmPopup* SortIngameHUD::ShowConfirm(std::function<void()> successAction,
                                         const std::string& title, const std::string& content,
                                         const std::string& btnConfirmTitle,
                                         const std::string& btnCancelTitle, bool hideOnYes,
                                         bool hideOnNo, bool btnClose) {
  ConfirmPopup* popup = comfirm.get();
  if (popup) {
    Show(popup);
  } else {
    popup = Show<ConfirmPopup>();
    comfirm = popup;
  }
  if (!popup) return nullptr;
  popup->transform().SetAsLastSibling();
  Handle<SortIngameHUD> self = this;
  Handle<ConfirmPopup> shown = popup;
  auto fail = [self, shown] {
    SortIngameHUD* hud = self.get();
    ConfirmPopup* p = shown.get();
    if (hud && p && hud->ContainsActiveFrame(p)) hud->Hide(p);
  };
  return popup->Init(std::move(successAction), fail, title, content, btnConfirmTitle,
                     btnCancelTitle, hideOnYes, hideOnNo, btnClose);
}

Frame* SortIngameHUD::Hide(Frame* frame, Callback onCompleted, bool instant) {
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
