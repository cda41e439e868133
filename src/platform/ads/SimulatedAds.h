// The two simulated SDKs as a pair, installed for the game, stepped by the frame loop on real
// time, and set up by one of the play modes the apps offer with --ads:
//   ready    both providers always have a video (default)
//   none     no video ever loads
//   backup   the primary never loads; the backup serves
//   skip     every video is closed before its end
//   offline  the network reports no connection
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/ads/SimulatedMediationSdk.h"
#include "platform/ads/SimulatedVideoAdSdk.h"

namespace rb {

enum class AdsMode { Ready, None, Backup, Skip, Offline };

std::optional<AdsMode> ParseAdsMode(std::string_view text);
const char* AdsModeName(AdsMode mode);
// "ready, none, backup, skip, offline"
std::string AdsModeList();

class SimulatedAds {
 public:
  // When the viewer closes a video in `skip` mode, in real seconds after it started.
  static constexpr float kSkipAfterSeconds = 2.f;

  SimulatedAds() = default;
  ~SimulatedAds();  // uninstalls
  SimulatedAds(const SimulatedAds&) = delete;
  SimulatedAds& operator=(const SimulatedAds&) = delete;

  // Installs both SDKs as the game's providers and joins the frame loop: the SDKs advance on
  // the unscaled delta when a frame begins and deliver their events when it ends (so a
  // caller's callback runs on a later frame); a world reset returns them to their first state.
  void Install();
  void Uninstall();

  // Sets the providers' fill and the viewer's behaviour for `mode`; the network is for the app
  // to set from IsReachable().
  void SetMode(AdsMode mode);
  AdsMode mode() const { return mode_; }
  bool IsReachable() const { return mode_ != AdsMode::Offline; }

  SimulatedMediationSdk& mediation() { return mediation_; }
  SimulatedVideoAdSdk& video() { return video_; }

 private:
  SimulatedMediationSdk mediation_;
  SimulatedVideoAdSdk video_;
  AdsMode mode_ = AdsMode::Ready;
  int hooks_[3] = {0, 0, 0};
  bool installed_ = false;
};

}  // namespace rb
