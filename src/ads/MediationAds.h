// The primary rewarded-video provider: wraps the mediation SDK, keeps one rewarded video loaded
// ahead, reloads after failures along a growing delay table, and hands the caller's completion
// action to the next frame.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ads/CallbackQueue.h"
#include "platform/Component.h"

namespace rb {

class MediationSdk;

class MediationAds final : public Component {
  REBOUND_COMPONENT(MediationAds)

 public:
  static constexpr const char* kTag = "[MediationAds] ";

  // The registered wrapper, or nullptr.
  static MediationAds* instance() { return instance_.get(); }

  CallbackQueue safeCallback;
  bool isRequestingRewardVideo = false;  // a load is scheduled or in progress
  int retryRewardVideoCount = 0;         // failed loads since the last success
  bool earnedRewardVideo = false;        // the current showing granted the reward
  std::function<void()> onRewardVideoSuccess, onRewardVideoFailed;
  // Seconds of real time before the next load, by the number of failures so far.
  std::vector<int> retryTimes = {2, 5, 10, 20, 60, 60, 120, 120, 240, 240, 400, 400, 600};

  // A video is ready now. When not, starts a load unless one is scheduled.
  bool HasRewardVideo();
  // Shows the ready video; exactly one of the actions runs on a frame after it closed. Without
  // a video, `onFailed` runs at once and a load starts.
  void ShowRewardVideo(std::function<void()> onSuccess, std::function<void()> onFailed);
  // Schedules the next load after the delay the failures so far call for.
  void RequestRewardedVideo();

  // A video of this provider is on screen.
  bool IsShowing() const { return showing_; }

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void InitializeSdk();
  void SetUpRewarded();
  void LoadRewardedVideo();
  Routine LoadAfter(float seconds);
  Routine CloseCallbackAfter(float seconds, std::function<void()> onSuccess,
                             std::function<void()> onFailed);
  void OnRewardedAdLoaded(const std::string& id);
  void OnRewardedAdLoadFailed(const std::string& id, int errorCode);
  void OnRewardedAdDisplayed(const std::string& id);
  void OnRewardedAdFailedToDisplay(const std::string& id, int errorCode);
  void OnRewardedAdReceivedReward(const std::string& id);
  void OnRewardedAdHidden(const std::string& id);
  std::string RewardID() const;
  void Log(const std::string& message) const;
  void LogError(const std::string& message) const;
  static MediationSdk& Sdk();

  bool rewardedSetUp_ = false;  // the SDK is initialised and the rewarded events are heard
  bool showing_ = false;
  static inline Handle<MediationAds> instance_;
};

}  // namespace rb
