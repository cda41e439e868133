// The simulated video-ad SDK: its calls and the video's course as listener calls.
#include "platform/ads/SimulatedVideoAdSdk.h"

namespace rb {

// Returns string literals, so the pointer stays valid for the whole run. A value outside the
// enumeration leaves the switch and gives "Unknown".
const char* ShowResultName(ShowResult result) {
  switch (result) {
    case ShowResult::Failed:
      return "Failed";
    case ShowResult::Skipped:
      return "Skipped";
    case ShowResult::Finished:
      return "Finished";
  }
  return "Unknown";
}

// Each hook turns the video's event into a posted listener call, so the listener hears it from
// DeliverEvents and not from inside the video's own step. The completed hook is left unset,
// because the flag passed to closed already separates Finished from Skipped.
SimulatedVideoAdSdk::SimulatedVideoAdSdk() : video_("video") {
  // The listener is read at delivery, so one removed meanwhile is not called.
  video_.hooks.loadDone = [this](bool filled) {
    // The unit is copied into the event, so the listener gets the name as it was when the load
    // ended, whatever the video holds at delivery.
    const std::string placement = video_.unit();
    video_.Post([this, placement, filled] {
      if (!listener_) return;
      if (filled)
        listener_->OnVideoAdReady(placement);
      else
        listener_->OnVideoAdError("No fill for placement " + placement);
    });
  };
  video_.hooks.started = [this] {
    video_.Post([this, placement = video_.unit()] {
      if (listener_) listener_->OnVideoAdStart(placement);
    });
  };
  video_.hooks.closed = [this](bool completed) {
    video_.Post([this, placement = video_.unit(), completed] {
      if (listener_)
        listener_->OnVideoAdFinish(placement,
                                   completed ? ShowResult::Finished : ShowResult::Skipped);
    });
  };
}

void SimulatedVideoAdSdk::Initialize(const std::string& appId, bool testMode, bool) {
  appId_ = appId;
  testMode_ = testMode;
  initialized_ = true;
}

void SimulatedVideoAdSdk::Load(const std::string& placementId) {
  // Counts every request, including those refused below.
  ++loadRequests_;
  if (!initialized_) {
    video_.Post([this] {
      if (listener_) listener_->OnVideoAdError("The SDK is not initialized");
    });
    return;
  }
  if (video_.IsReady(placementId)) {  // already loaded: say so again
    // Calling the hook directly posts the ready event without starting another load.
    video_.hooks.loadDone(true);
    return;
  }
  // Only a refusal during a showing is reported. One made while a load is running posts nothing
  // here.
  if (!video_.Load(placementId) && video_.state() == SimulatedVideo::State::Showing) {
    video_.Post([this, placementId] {
      if (listener_) listener_->OnVideoAdError("Placement " + placementId + " is showing");
    });
  }
}

bool SimulatedVideoAdSdk::IsReady(const std::string& placementId) const {
  return video_.IsReady(placementId);
}

// Every reason for a refusal reaches the listener as the same Failed finish, posted so that it
// never arrives inside the caller's Show.
void SimulatedVideoAdSdk::Show(const std::string& placementId) {
  if (video_.Show(placementId)) return;
  video_.Post([this, placementId] {
    if (listener_) listener_->OnVideoAdFinish(placementId, ShowResult::Failed);
  });
}

// Initialize and SetListener must both be called again after this before a load can start and be
// heard.
void SimulatedVideoAdSdk::Reset() {
  video_.Reset();
  initialized_ = false;
  loadRequests_ = 0;
  appId_.clear();
  testMode_ = false;
  listener_ = nullptr;
}

}  // namespace rb
