// A video-ad SDK that runs on this machine only: it contacts no address and sends nothing
// anywhere. Its placement is a SimulatedVideo; listener calls are delivered between frames by
// SimulatedAds.
#pragma once

#include <string>

#include "platform/ads/SimulatedVideo.h"
#include "platform/ads/VideoAdSdk.h"

namespace rb {

class SimulatedVideoAdSdk final : public VideoAdSdk {
 public:
  SimulatedVideoAdSdk();

  void SetListener(VideoAdListener* listener) override { listener_ = listener; }
  void Initialize(const std::string& appId, bool testMode, bool perPlacementLoad) override;
  bool IsInitialized() const override { return initialized_; }
  void Load(const std::string& placementId) override;
  bool IsReady(const std::string& placementId) const override;
  void Show(const std::string& placementId) override;
  std::string Version() const override { return "sim-1.0"; }

  SimulatedVideo& video() { return video_; }
  const std::string& appId() const { return appId_; }
  bool testMode() const { return testMode_; }
  int loadRequests() const { return loadRequests_; }
  void Reset();

 private:
  SimulatedVideo video_;
  VideoAdListener* listener_ = nullptr;
  std::string appId_;
  bool testMode_ = false;
  bool initialized_ = false;
  int loadRequests_ = 0;
};

}  // namespace rb
