// Installing the simulated pair and the play modes.
#include "platform/ads/SimulatedAds.h"

#include "platform/Time.h"
#include "platform/World.h"
#include "platform/ads/AdProviders.h"

namespace rb {
namespace {

// Turns play modes into names and back, and ties the two simulated SDKs to the frame loop. Install
// registers both SDKs and three hooks, through which time advances, events go out and a world
// reset clears both. SetMode only writes settings that the videos read as they run, so it works
// before or after Install. The order here is also the order of the printed list.
constexpr AdsMode kModes[] = {AdsMode::Ready, AdsMode::None, AdsMode::Backup, AdsMode::Skip,
                              AdsMode::Offline};

}  // namespace

const char* AdsModeName(AdsMode mode) {
  switch (mode) {
    case AdsMode::Ready:
      return "ready";
    case AdsMode::None:
      return "none";
    case AdsMode::Backup:
      return "backup";
    case AdsMode::Skip:
      return "skip";
    case AdsMode::Offline:
      return "offline";
  }
  return "ready";
}

std::optional<AdsMode> ParseAdsMode(std::string_view text) {
  // The match is exact and case-sensitive: "skip" is found, "Skip" and an empty text give nullopt.
  for (AdsMode mode : kModes)
    if (text == AdsModeName(mode)) return mode;
  return std::nullopt;
}

std::string AdsModeList() {
  std::string out;
  for (AdsMode mode : kModes) {
    if (!out.empty()) out += ", ";
    out += AdsModeName(mode);
  }
  return out;
}

SimulatedAds::~SimulatedAds() {
  Uninstall();
}

void SimulatedAds::Install() {
  if (installed_) return;
  AdProviders::SetMediation(&mediation_);
  AdProviders::SetVideo(&video_);
  // The hooks capture this, so they must be removed before the object dies; the destructor sees to
  // it.
  hooks_[0] = World::AddHook(FramePhase::BeginFrame, [this] {
    mediation_.video().Advance(Time::unscaledDeltaTime());
    video_.video().Advance(Time::unscaledDeltaTime());
  });
  hooks_[1] = World::AddHook(FramePhase::EndFrame, [this] {
    mediation_.video().DeliverEvents();
    video_.video().DeliverEvents();
  });
  hooks_[2] = World::AddHook(FramePhase::Reset, [this] {
    mediation_.Reset();
    video_.Reset();
  });
  installed_ = true;
}

void SimulatedAds::Uninstall() {
  if (!installed_) return;
  for (int& id : hooks_) World::RemoveHook(id);
  AdProviders::SetMediation(nullptr);
  AdProviders::SetVideo(nullptr);
  installed_ = false;
}

void SimulatedAds::SetMode(AdsMode mode) {
  mode_ = mode;
  SimulatedVideoSettings& primary = mediation_.video().settings;
  SimulatedVideoSettings& backup = video_.video().settings;
  // Backup gives primary false and backup true; Offline leaves both filling, since the network is
  // set elsewhere.
  primary.fills = mode != AdsMode::None && mode != AdsMode::Backup;
  backup.fills = mode != AdsMode::None;
  // A negative value turns early closing off, as Run tests for zero or more.
  const float closeAt = mode == AdsMode::Skip ? kSkipAfterSeconds : -1.f;
  primary.closeEarlyAt = backup.closeEarlyAt = closeAt;
}

}  // namespace rb
