#include "FramePreview.h"

#include "audio/SettingPopup.h"
#include "platform/Debug.h"
#include "player/ConstantItemID.h"
#include "progression/BallFrame.h"
#include "progression/ShopFrame.h"
#include "ui/PopupHUD.h"

namespace rb::app {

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
  }
}

}  // namespace rb::app
