// The progression's screens on the popup layer.
#include "progression/ProgressionScreens.h"

#include "platform/ui/RectTransform.h"
#include "progression/DailyMissionPopup.h"
#include "progression/DailyRewardPopup.h"
#include "progression/HomeFeatures.h"
#include "progression/RateUsPopup.h"
#include "progression/RoyalPassPopup.h"
#include "progression/SpecialOfferPopup.h"
#include "ui/PopupHUD.h"
#include "ui/layout/LayoutBuilder.h"

namespace rb {

namespace {

// Connects the progression's popups with the popup layer, the action queue and the home screen.
// AddTemplates builds each popup from its layout and adds it to the HUD's frames, where Open looks
// it up by type, so a screen can open only after its template was added. Awake makes this object
// reachable through ActionManager and UiLinks, and OnDestroy takes it back. The home widgets it
// builds are remembered so that UpdateHome can refresh them.
template <class F>
void AddTemplate(PopupHUD& hud, const char* layout) {
  if (F* frame = LayoutBuilder::BuildFrame<F>(layout, hud.gameObject())) {
    if (auto* rt = frame->template GetComponent<RectTransform>()) rt->Stretch();
    hud.frames.push_back(frame);
  }
}

template <class F>
bool Open(std::function<void()> onShown) {
  PopupHUD* hud = PopupHUD::Instance();
  F* frame = hud ? hud->GetFrame<F>() : nullptr;
  // False means nothing was opened: no popup layer, no such frame, or the frame is already on top.
  // In these cases onShown is not called, so the caller has to carry on by the result.
  if (!frame || hud->IsFrameOnTop(frame)) return false;
  hud->Show(frame, std::move(onShown));
  return true;
}

}  // namespace

void ProgressionScreens::AddTemplates(PopupHUD& hud) {
  AddTemplate<RoyalPassPopup>(hud, "RoyalPassPopup");
  AddTemplate<DailyMissionPopup>(hud, "DailyMissionPopup");
  AddTemplate<DailyRewardPopup>(hud, "DailyRewardPopup");
  AddTemplate<SpecialOfferPopup>(hud, "SpecialOfferPopup");
  AddTemplate<RateUsPopup>(hud, "RateUsPopup");
}

void ProgressionScreens::Awake() {
  ActionManager::SetScreens(this);
  UiLinks::ratePopup.Fill(this, this);
  UiLinks::homeFeatures.Fill(this, this);
}

void ProgressionScreens::OnDestroy() {
  // Withdraws only its own registration, so a newer object that has already taken the place keeps
  // it.
  if (ActionManager::Screens() == this) ActionManager::SetScreens(nullptr);
  UiLinks::ratePopup.Clear(this);
  UiLinks::homeFeatures.Clear(this);
}

bool ProgressionScreens::OpenScreen(NameAction action, std::function<void()> onShown) {
  switch (action) {
    case NameAction::ShowDaily:
      return Open<DailyRewardPopup>(std::move(onShown));
    case NameAction::ShowDailyMission:
      return Open<DailyMissionPopup>(std::move(onShown));
    case NameAction::ShowRoyalPass:
      return Open<RoyalPassPopup>(std::move(onShown));
    case NameAction::ShowSpecialOffer:
      return Open<SpecialOfferPopup>(std::move(onShown));
    // Other actions have no screen here, and false tells the caller so.
    default:
      return false;
  }
}

void ProgressionScreens::ShowReward(const std::vector<ItemClaim>& items, bool vipTitle,
                                    std::function<void()> onClose) {
  PopupHUD* hud = PopupHUD::Instance();
  if (!hud) {
    // With no popup to close, the callback runs at once, so whatever waits for the reward to be
    // dismissed still goes on.
    if (onClose) onClose();
    return;
  }
  hud->ShowRevivePopup(items, vipTitle ? ConceptClaimType::Vip : ConceptClaimType::Normar,
                       std::move(onClose));
}

void ProgressionScreens::ShowRateUs() {
  if (PopupHUD* hud = PopupHUD::Instance()) hud->Show<RateUsPopup>();
}

void ProgressionScreens::AddHomeButtons(GameObject* container) {
  if (!container) return;
  LayoutBuilder::Result built = LayoutBuilder::Build("HomeFeatures", container);
  // A layout that could not be built has no root; home then simply lacks these widgets.
  if (!built.root) return;
  if (auto* rt = built.root->GetComponent<RectTransform>()) rt->Stretch();
  built.root->SetActive(true);
  // Each call builds and remembers another set, so call it once for each container.
  homeWidgets_.push_back(built.root);
}

void ProgressionScreens::UpdateHome() {
  for (auto& widget : homeWidgets_)
    if (GameObject* g = widget.get())
      if (HomeFeatures* features = g->GetComponent<HomeFeatures>()) features->UpdateUI();
}

void ProgressionScreens::ActionFrame() {
  // Despite its name it opens no frame itself: it reports to ActionManager that home is shown.
  if (ActionManager* actions = ActionManager::Instance()) actions->OnHomeShown();
}

}  // namespace rb
