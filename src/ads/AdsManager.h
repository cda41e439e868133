// Chooses between the two rewarded-video providers: the mediation SDK first, the video-ad SDK
// as backup. One per run, survives scene loads; made on first use when the scene has none.
#pragma once

#include <functional>
#include <string>

#include "ads/MediationAds.h"
#include "ads/VideoAds.h"
#include "core/SingletonFree.h"

namespace rb {

class AdsManager final : public SingletonFreeAlive<AdsManager> {
  REBOUND_COMPONENT(AdsManager)

 public:
  // The placement a video is reported under when the caller names none.
  static constexpr const char* kDefaultPlacement = "rewardedVideo";

  bool useMediation = true;       // scene data: without it no provider is set up
  bool useVideoAdsBackup = true;  // from the configuration when the manager is created
  Handle<MediationAds> mediationAds;
  Handle<VideoAds> videoAds;

  // A rewarded video can be shown now by either provider (asking starts loads where needed).
  bool HasRewardVideo();
  // Shows from the first provider that has a video; exactly one of the actions runs on a frame
  // after the video closed. Without a video, `onFailed` runs at once. `placement` names the
  // feature asking, for the report line of the video.
  void ShowRewardVideo(std::function<void()> onSuccess, std::function<void()> onFailed = {},
                       const std::string& placement = kDefaultPlacement);

  // Creates the manager (Instance() does too) and puts it under `parent`.
  static void Preload(Transform* parent);
  using SingletonComponent<AdsManager>::Preload;  // Instance()->Preload(): nothing more to do

 protected:
  void OnAwake() override;
};

}  // namespace rb
