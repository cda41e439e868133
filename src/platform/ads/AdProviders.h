// Where the game finds its two rewarded-video SDKs. The app or the headless runner installs
// them at boot (SimulatedAds); until then each getter answers with an SDK that never has a
// video.
#pragma once

#include "platform/ads/MediationSdk.h"
#include "platform/ads/VideoAdSdk.h"

namespace rb {

class AdProviders {
 public:
  static MediationSdk& Mediation();
  static VideoAdSdk& Video();
  // Not owned; nullptr puts the stand-in back.
  static void SetMediation(MediationSdk* sdk);
  static void SetVideo(VideoAdSdk* sdk);
};

}  // namespace rb
