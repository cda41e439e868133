// The --ads option the headless commands share: how the simulated rewarded-video providers
// behave in the run.
#pragma once

#include <string>

#include "Options.h"
#include "platform/ads/SimulatedAds.h"

namespace rb::sim {

// --ads MODE, `ready` when absent. False with a one-line reason (naming the modes) otherwise.
bool ReadAdsMode(const Options& options, AdsMode& mode, std::string& error);

}  // namespace rb::sim
