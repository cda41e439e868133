#include "FramePreview.h"

#include <algorithm>

#include "ads/AdsLogicManager.h"
#include "audio/SettingPopup.h"
#include "hud/CombatPanel.h"
#include "hud/LevelFlowLinks.h"
#include "hud/ResultPopup.h"
#include "hud/RevivePopup.h"
#include "hud/StartLevelPopup.h"
#include "platform/Debug.h"
#include "platform/Time.h"
#include "platform/tween/Tweens.h"
#include "player/ConstantItemID.h"
#include "player/PlayerInfo.h"
#include "player/ResourceManager.h"
#include "progression/BallFrame.h"
#include "progression/DailyMissionPopup.h"
#include "progression/DailyRewardPopup.h"
#include "progression/RateUsPopup.h"
#include "progression/RoyalPassPopup.h"
#include "progression/ShopFrame.h"
#include "progression/SpecialOfferPopup.h"
#include "ui/PopupHUD.h"

namespace rb::app {
namespace {

// Asks for a rewarded video as a screen would, as soon as a provider has one loaded (or after
// 3 s, when the notice says there is none).
class VideoPreview final : public Component {
  REBOUND_COMPONENT(VideoPreview)

 protected:
  void Start() override { StartCoroutine(Play()); }

 private:
  Routine Play() {
    const double until = Time::realtimeSinceStartup() + 3;
    while (!AdsLogicManager::CanShowRewardVideo() && Time::realtimeSinceStartup() < until)
      co_await NextFrame{};
    AdsLogicManager::Instance()->ShowRewardVideo([] { Debug::Log("[Preview] reward earned"); },
                                                 [] { Debug::Log("[Preview] no reward"); },
                                                 "preview");
  }
};

// The level flow's popups, once the scene's own start (home, or a new player's first level) has
// run: over the level the profile would play next. Nothing of the player's progress changes.
void ShowLevelFlowPreview(const std::string& frameName) {
  Tweens::DelayedCall(0, [frameName] {
    PopupHUD* hud = PopupHUD::Instance();
    ResourceManager* resources = ResourceManager::instance();
    if (!hud || !resources) return;
    PlayerInfo& profile = resources->PlayerInfo();
    if (frameName == "StartLevelPopup") {
      // A new player's first level starts as soon as its popup opens: show it as it looks to a
      // player who has unlocked one.
      const int unlocked = profile.levelUnlock;
      profile.levelUnlock = std::max(unlocked, 1);
      LevelFlowLinks::SelectLevel(profile.Clevel());
      profile.levelUnlock = unlocked;
    } else if (frameName == "PausePopup") {
      if (CombatPanel* panel = CombatPanel::Instance()) panel->Pause();
    } else if (frameName == "RevivePopup") {
      hud->Show<RevivePopup>();
    } else if (frameName == "ResultPopup") {
      if (ResultPopup* result = hud->Show<ResultPopup>()) {
        result->isWin = true;
        result->UpdateUI();
      }
    }
  });
}

}  // namespace

namespace {

const char* const kFrames[] = {
    "ConfirmPopup",      "RewardPopup",      "SettingPopup",      "VideoFrame",  "RoyalPassPopup",
    "DailyMissionPopup", "DailyRewardPopup", "SpecialOfferPopup", "RateUsPopup", "StartLevelPopup",
    "PausePopup",        "RevivePopup",      "ResultPopup",       "BallFrame",   "ShopFrame"};

}  // namespace

bool IsPreviewFrame(const std::string& frameName) {
  for (const char* name : kFrames)
    if (frameName == name) return true;
  return false;
}

std::string PreviewFrameNames() {
  std::string names;
  for (const char* name : kFrames) names += (names.empty() ? "" : ", ") + std::string(name);
  return names;
}

void ShowFramePreview(const std::string& frameName) {
  PopupHUD* hud = PopupHUD::Instance();
  if (!hud) return;
  if (frameName == "ConfirmPopup") {
    hud->ShowConfirm([] { Debug::Log("[Preview] confirmed"); }, "QUIT",
                     "Do you want to quit the game?", "Yes", "No", true, true, true);
  } else if (frameName == "RewardPopup") {
    hud->ShowRevivePopup({{ConstantItemID::CoinId, 100}, {ConstantItemID::GemId, 5}, {64, 1}});
  } else if (frameName == "SettingPopup") {
    hud->Show<SettingPopup>();
  } else if (frameName == "BallFrame") {
    hud->Show<BallFrame>();
  } else if (frameName == "ShopFrame") {
    hud->Show<ShopFrame>();
  } else if (frameName == "RoyalPassPopup") {
    hud->Show<RoyalPassPopup>();
  } else if (frameName == "DailyMissionPopup") {
    hud->Show<DailyMissionPopup>();
  } else if (frameName == "DailyRewardPopup") {
    hud->Show<DailyRewardPopup>();
  } else if (frameName == "SpecialOfferPopup") {
    hud->Show<SpecialOfferPopup>();
  } else if (frameName == "RateUsPopup") {
    hud->Show<RateUsPopup>();
  } else if (frameName == "VideoFrame") {
    GameObject::Create("Video Preview")->AddComponent<VideoPreview>();
  } else if (frameName == "StartLevelPopup" || frameName == "PausePopup" ||
             frameName == "RevivePopup" || frameName == "ResultPopup") {
    ShowLevelFlowPreview(frameName);
  }
}

}  // namespace rb::app
