// The ad-mediation SDK as the game uses it: initialise with a key, load a rewarded ad unit, ask
// whether it is ready, show it, and hear back through the events below. Events arrive on the
// main thread, between frames; a subscriber sets the ones it wants and clears them when it goes.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace rb {

class MediationSdk {
 public:
  struct Events {
    std::function<void()> onSdkInitialized;
    std::function<void(const std::string& adUnitId)> onRewardedAdLoaded;
    std::function<void(const std::string& adUnitId, int errorCode)> onRewardedAdLoadFailed;
    std::function<void(const std::string& adUnitId)> onRewardedAdDisplayed;
    std::function<void(const std::string& adUnitId, int errorCode)> onRewardedAdFailedToDisplay;
    std::function<void(const std::string& adUnitId)> onRewardedAdReceivedReward;
    std::function<void(const std::string& adUnitId)> onRewardedAdHidden;  // the ad closed
  };

  virtual ~MediationSdk() = default;

  Events events;

  virtual void SetSdkKey(const std::string& key) = 0;
  virtual void SetVerboseLogging(bool on) = 0;
  // Devices whose advertising ids are listed get test ads only.
  virtual void SetTestDeviceAdvertisingIds(const std::vector<std::string>& ids) = 0;
  // Starts the SDK; onSdkInitialized follows.
  virtual void InitializeSdk() = 0;
  virtual void LoadRewardedAd(const std::string& adUnitId) = 0;
  virtual bool IsRewardedAdReady(const std::string& adUnitId) const = 0;
  virtual void ShowRewardedAd(const std::string& adUnitId) = 0;
  virtual std::string Version() const = 0;
};

}  // namespace rb
