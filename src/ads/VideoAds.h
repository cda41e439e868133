// The backup rewarded-video provider: wraps the video-ad SDK like MediationAds wraps its own,
// with its own delay table (whose first load is immediate) and its own names.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ads/CallbackQueue.h"
#include "platform/Component.h"
#include "platform/ads/VideoAdSdk.h"

namespace rb {

class VideoAds final : public Component, private VideoAdListener {
  REBOUND_COMPONENT(VideoAds)

 public:
  static constexpr const char* kTag = "[VideoAds] ";
  static constexpr const char* RewardVideoPlacementID = "rewardedVideo";

  static VideoAds* instance() { return instance_.get(); }

  bool enableLog = false;
  bool useTestMode = false;
  std::string appID_android, appID_iOS;
  bool useRewardVideoAd = true;
  CallbackQueue safeCallback;
  std::function<void()> onRewardSuccess, onRewardFailed;
  bool isRequestingRewardVideo = false;
  bool getRewardSuccess = false;
  std::vector<int> retryTimes = {0, 2, 5, 10, 20, 60, 60, 120, 120, 240, 240, 400, 400, 600};
  int retryRewardVideo = 0;
  bool initialized = false;

  // The app id of the running platform.
  std::string AppID() const;

  bool HasRewardVideo();
  void ShowRewardVideo(std::function<void()> onSuccess, std::function<void()> onFailed);
  void RequestRewardVideo();
  // Stores the platform's app id and the two flags, then initialises.
  void Preload(const std::string& appID, bool enableLog = false, bool useTestMode = false);
  void Init();

  bool IsShowing() const { return showing_; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void LoadRewardVideo();
  Routine LoadAfter(float seconds);
  void OnVideoAdReady(const std::string& placementId) override;
  void OnVideoAdError(const std::string& message) override;
  void OnVideoAdStart(const std::string& placementId) override;
  void OnVideoAdFinish(const std::string& placementId, ShowResult result) override;
  void Log(const std::string& message) const;
  void LogError(const std::string& message) const;
  static VideoAdSdk& Sdk();

  bool listening_ = false;
  bool showing_ = false;
  static inline Handle<VideoAds> instance_;
};

}  // namespace rb
