// Single preference values that are written at once, without a document: the revive flag of
// the current level and the waiting video ball bonus. Kept alive across scene loads.
#pragma once

#include "core/SingletonBind.h"

namespace rb {

class PrefData final : public SingletonBindAlive<PrefData> {
  REBOUND_COMPONENT(PrefData)

 public:
  static constexpr const char* kReviveCountKey = "ReviveCount";
  static constexpr const char* kBallWatchAdsKey = "bwa";
  // Levels on which the precise aiming line is lent.
  static constexpr int kGoldenAimTrialFirst = 30;
  static constexpr int kGoldenAimTrialLast = 32;

  // 1 once the revive offer of the current level was taken or declined.
  int ReviveCount() const;
  void SetReviveCount(int value);
  // The bonus balls of a watched video wait for the next level start.
  bool BallWatchAds() const;
  void SetBallWatchAds(bool value);
  bool GoldenAimTrial() const;
};

}  // namespace rb
