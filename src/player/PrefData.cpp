// Single preference values, each flushed as soon as it is written.
#include "player/PrefData.h"

#include <string>

#include "platform/Services.h"
#include "player/PlayerInfo.h"
#include "player/ResourceManager.h"

namespace rb {

int PrefData::ReviveCount() const {
  return static_cast<int>(Services::Store().GetInt(kReviveCountKey, 0));
}

void PrefData::SetReviveCount(int value) {
  Services::Store().SetInt(kReviveCountKey, value);
  Services::Store().Flush();
}

bool PrefData::BallWatchAds() const {
  // Any nonzero stored integer reads as true, and an absent key as false.
  return Services::Store().GetInt(kBallWatchAdsKey, 0) != 0;
}

void PrefData::SetBallWatchAds(bool value) {
  Services::Store().SetInt(kBallWatchAdsKey, value ? 1 : 0);
  Services::Store().Flush();
}

// The test uses the profile's levelUnlock, and both bounds count: 30, 31 and 32 pass, 29 and 33 do
// not. Without a ResourceManager the answer is false, through the quiet instance().
bool PrefData::GoldenAimTrial() const {
  auto* resources = ResourceManager::instance();
  if (!resources) return false;
  int level = resources->PlayerInfo().levelUnlock;
  return level >= kGoldenAimTrialFirst && level <= kGoldenAimTrialLast;
}

}  // namespace rb
