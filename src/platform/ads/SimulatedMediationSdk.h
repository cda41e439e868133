// A mediation SDK that runs on this machine only: it contacts no address and sends nothing
// anywhere (the key and the test-device ids it is given stay in memory). Its rewarded unit is
// a SimulatedVideo; its events are delivered between frames by SimulatedAds.
#pragma once

#include <string>
#include <vector>

#include "platform/ads/MediationSdk.h"
#include "platform/ads/SimulatedVideo.h"

namespace rb {

class SimulatedMediationSdk final : public MediationSdk {
 public:
  static constexpr int kNoFill = 204;
  static constexpr int kNotInitialized = -1;
  static constexpr int kBusy = -2;
  static constexpr int kCannotDisplay = -23;

  SimulatedMediationSdk();

  void SetSdkKey(const std::string& key) override { key_ = key; }
  void SetVerboseLogging(bool on) override { verbose_ = on; }
  void SetTestDeviceAdvertisingIds(const std::vector<std::string>& ids) override {
    testDevices_ = ids;
  }
  void InitializeSdk() override;
  void LoadRewardedAd(const std::string& adUnitId) override;
  bool IsRewardedAdReady(const std::string& adUnitId) const override;
  void ShowRewardedAd(const std::string& adUnitId) override;
  std::string Version() const override { return "sim-1.0"; }

  SimulatedVideo& video() { return video_; }
  bool initialized() const { return initialized_; }
  const std::vector<std::string>& testDevices() const { return testDevices_; }
  bool verbose() const { return verbose_; }
  // Loads asked for since the last Reset, for tests of the retry schedule.
  int loadRequests() const { return loadRequests_; }
  void Reset();

 private:
  SimulatedVideo video_;
  std::string key_;
  bool verbose_ = false;
  bool initialized_ = false;
  std::vector<std::string> testDevices_;
  int loadRequests_ = 0;
};

}  // namespace rb
