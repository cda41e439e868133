// The royal pass part of the profile: the season, its bricks and the claimed rewards.
#pragma once

#include <cstdint>
#include <vector>

namespace rb {

enum class TypeRoyalPass { Free = 0, Royal = 1 };

struct RoyalPassLevelSave {
  int Level = 0;
  rb::TypeRoyalPass TypeRoyal = rb::TypeRoyalPass::Free;

  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v("Level", self.Level);
    v("TypeRoyal", self.TypeRoyal);
  }
};

struct RoyalPassSave {
  int64_t timeStart = 0;                         // ticks: when the pass was introduced
  std::vector<RoyalPassLevelSave> lstLevelSave;  // one per claimed reward, in claim order
  int64_t timeStartSession = 0;                  // ticks: start of the current season
  int amountBrick = 0;                           // bricks broken in the current season
  int idBooster = 2;                             // item of the season's special royal reward

  // Run once after the profile is loaded: season reset when due, and the brick subscription,
  // carried out by the royal pass (PlayerLinks::royalPassAfterLoad).
  void UpDateAfterLoad();
  // A new season from now: no claims, no bricks, a new special reward item (2..6), and the
  // royal pass badge lit.
  void ResertSession();
  // The pass is introduced to the player: its first real season starts now.
  void SetupFirstTime();
  // A reward of either line was claimed at track level `level`.
  bool CheckRoyalLevelClaim(int level) const;
  bool CheckRoyalLevelClaim(int level, rb::TypeRoyalPass line) const;
  // The season number shown minus one: whole days from the profile's first day to today,
  // over 21, rounded half up. Days before the profile's first day count as its first day.
  static int GetSession(int64_t firstTime, int64_t now);

  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v("timeStart", self.timeStart);
    v("lstLevelSave", self.lstLevelSave);
    v("timeStartSession", self.timeStartSession);
    v("amountBrick", self.amountBrick);
    v("idBooster", self.idBooster);
  }
};

}  // namespace rb
