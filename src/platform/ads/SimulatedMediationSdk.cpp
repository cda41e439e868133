// The simulated mediation SDK: its calls and the video's course as the SDK's events.
#include "platform/ads/SimulatedMediationSdk.h"

namespace rb {

SimulatedMediationSdk::SimulatedMediationSdk() : video_("mediation") {
  // Events read the subscriber at delivery, so one cleared meanwhile is not called.
  video_.hooks.loadDone = [this](bool filled) {
    const std::string unit = video_.unit();
    if (filled) {
      video_.Post([this, unit] {
        if (events.onRewardedAdLoaded) events.onRewardedAdLoaded(unit);
      });
    } else {
      video_.Post([this, unit] {
        if (events.onRewardedAdLoadFailed) events.onRewardedAdLoadFailed(unit, kNoFill);
      });
    }
  };
  video_.hooks.started = [this] {
    video_.Post([this, unit = video_.unit()] {
      if (events.onRewardedAdDisplayed) events.onRewardedAdDisplayed(unit);
    });
  };
  video_.hooks.completed = [this] {
    const float late = video_.settings.rewardLateBy;
    video_.Post(
        [this, unit = video_.unit()] {
          if (events.onRewardedAdReceivedReward) events.onRewardedAdReceivedReward(unit);
        },
        late > 0 ? late : 0);  // without a delay it comes before the close, posted next
  };
  video_.hooks.closed = [this](bool) {
    video_.Post([this, unit = video_.unit()] {
      if (events.onRewardedAdHidden) events.onRewardedAdHidden(unit);
    });
  };
}

void SimulatedMediationSdk::InitializeSdk() {
  initialized_ = true;
  video_.Post([this] {
    if (events.onSdkInitialized) events.onSdkInitialized();
  });
}

void SimulatedMediationSdk::LoadRewardedAd(const std::string& adUnitId) {
  ++loadRequests_;
  if (!initialized_) {
    video_.Post([this, adUnitId] {
      if (events.onRewardedAdLoadFailed) events.onRewardedAdLoadFailed(adUnitId, kNotInitialized);
    });
    return;
  }
  if (video_.IsReady(adUnitId)) {  // already loaded: say so again
    video_.hooks.loadDone(true);
    return;
  }
  // A load in progress reports once, when it ends; the slot cannot load while it shows.
  if (!video_.Load(adUnitId) && video_.state() == SimulatedVideo::State::Showing) {
    video_.Post([this, adUnitId] {
      if (events.onRewardedAdLoadFailed) events.onRewardedAdLoadFailed(adUnitId, kBusy);
    });
  }
}

bool SimulatedMediationSdk::IsRewardedAdReady(const std::string& adUnitId) const {
  return video_.IsReady(adUnitId);
}

void SimulatedMediationSdk::ShowRewardedAd(const std::string& adUnitId) {
  if (video_.Show(adUnitId)) return;
  video_.Post([this, adUnitId] {
    if (events.onRewardedAdFailedToDisplay)
      events.onRewardedAdFailedToDisplay(adUnitId, kCannotDisplay);
  });
}

void SimulatedMediationSdk::Reset() {
  video_.Reset();
  initialized_ = false;
  loadRequests_ = 0;
  testDevices_.clear();
  events = {};
}

}  // namespace rb
