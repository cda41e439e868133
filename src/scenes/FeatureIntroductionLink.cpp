/*
 * Fills the level rules' link to feature introductions and answers it by showing a popup in the
 * in-game HUD. A request looks up the level's entry, gets the popup from the HUD (building its
 * template if the HUD has none), shows it, and then gives it its data and close callback.
 */
#include "scenes/FeatureIntroductionLink.h"

#include "platform/ui/RectTransform.h"
#include "player/FeatureIntroductionData.h"
#include "player/GameResource.h"
#include "player/TutorialSystemData.h"
#include "tutorial/FeatureIntroductionPopup.h"
#include "ui/IngameHUD.h"
#include "ui/layout/LayoutBuilder.h"

namespace rb {
namespace {

// The list is searched by type before building, so a repeated call adds no second template even
// while ContainsFrame still says no.
FeatureIntroductionPopup* PopupOf(IngameHUD& hud) {
  if (!hud.ContainsFrame<FeatureIntroductionPopup>()) {
    bool hasTemplate = false;
    for (const Handle<Frame>& f : hud.frames)
      if (dynamic_cast<FeatureIntroductionPopup*>(f.get())) hasTemplate = true;
    if (!hasTemplate)
      if (auto* popup = LayoutBuilder::BuildFrame<FeatureIntroductionPopup>(
              "FeatureIntroductionPopup", hud.gameObject())) {
        if (auto* rt = popup->GetComponent<RectTransform>()) rt->Stretch();
        hud.frames.push_back(popup);
      }
  }
  return hud.GetFrame<FeatureIntroductionPopup>();
}

}  // namespace

void FeatureIntroductionLink::Awake() {
  RulesLinks::featureIntroduction.Fill(this, this);
}

// False means nothing was shown and onClose was dropped uncalled, so the caller has to carry on by
// itself.
bool FeatureIntroductionLink::Show(int level, std::function<void()> onClose) {
  const FeatureIntroductionInfo* info =
      GameResource::Instance()->Tutorial()->FeatureIntroduction()->GetData(level);
  if (!info || !IngameHUD::HasInstance()) return false;
  IngameHUD* hud = IngameHUD::Instance();
  FeatureIntroductionPopup* popup = PopupOf(*hud);
  if (!popup) return false;
  const FeatureIntroductionInfo shown = *info;
  hud->Show(popup);
  popup->InitData(shown);
  popup->OnClose(std::move(onClose));
  return true;
}

}  // namespace rb
