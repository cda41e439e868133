// The screens' way to a rewarded video: checks the connection and the providers, and tells the
// player when no video can be shown. One per run, survives scene loads.
#pragma once

#include <functional>
#include <string>

#include "ads/AdsManager.h"
#include "core/SingletonFree.h"

namespace rb {

class AdsLogicManager final : public SingletonFreeAlive<AdsLogicManager> {
  REBOUND_COMPONENT(AdsLogicManager)

 public:
  static constexpr const char* kNoAdsNotice = "No ads available at this time";

  // The device reports a connection and a provider has a video ready (asking starts loads).
  static bool CanShowRewardVideo();
  // Shows a video when one can be shown: exactly one of the actions runs on a frame after it
  // closed. Otherwise the notice "No ads available at this time", and neither action runs.
  void ShowRewardVideo(std::function<void()> onSuccess, std::function<void()> onFailed = {},
                       const std::string& placement = AdsManager::kDefaultPlacement);
};

}  // namespace rb
