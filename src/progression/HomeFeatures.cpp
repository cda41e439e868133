// The home screen's progression widgets.
#include "progression/HomeFeatures.h"

#include "player/PlayerInfo.h"
#include "player/ResourceManager.h"
#include "progression/DailyMissionPopup.h"
#include "progression/DailyRewardPopup.h"
#include "progression/DailyRewards.h"
#include "ui/PopupHUD.h"

namespace rb {

// Shows or hides the home screen's calendar, mission and royal pass widgets from the player's
// record, and opens the two popups behind its buttons. Start connects the buttons and runs
// UpdateUI once; after that the widgets change only when UpdateUI is called again, as
// ProgressionScreens::UpdateHome does.
void HomeFeatures::BindFields(NodeBinder& b) {
  b.Bind("homeRoyalPass", homeRoyalPass)
      .Bind("dailyReward", dailyReward)
      .Bind("dailyMission", dailyMission);
}

void HomeFeatures::Start() {
  if (ButtonBase* b = dailyReward.get()) b->AddListener(this, &HomeFeatures::ShowDailyReward);
  if (ButtonBase* b = dailyMission.get()) b->AddListener(this, &HomeFeatures::ShowDailyMission);
  UpdateUI();
}

void HomeFeatures::UpdateUI() {
  ResourceManager* resources = ResourceManager::instance();
  if (!resources) return;
  const PlayerInfo& info = resources->PlayerInfo();
  // Unlike the two level rules below, this one can turn false again: the button goes away once the
  // seventh gift is received.
  if (ButtonBase* b = dailyReward.get()) b->gameObject()->SetActive(DailyRewards::IsOffered(info));
  if (ButtonBase* b = dailyMission.get())
    b->gameObject()->SetActive(info.levelUnlock >= kDailyMissionFrom);
  if (HomeRoyalPass* pass = homeRoyalPass.get()) {
    const bool shown = info.levelUnlock >= kRoyalPassFrom;
    pass->gameObject()->SetActive(shown);
    // Called even if the widget was visible before, so bricks collected since the last refresh
    // appear. At levelUnlock 11 it is hidden, at 12 shown.
    if (shown) pass->Show();
  }
}

void HomeFeatures::ShowDailyReward() {
  if (PopupHUD* hud = PopupHUD::Instance()) hud->Show<DailyRewardPopup>();
}

void HomeFeatures::ShowDailyMission() {
  if (PopupHUD* hud = PopupHUD::Instance()) hud->Show<DailyMissionPopup>();
}

}  // namespace rb
