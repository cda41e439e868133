// The royal pass record: season resets and claim records. Counting bricks and the track belong
// to the royal pass, which registers its start-up part as PlayerLinks::royalPassAfterLoad.
#include "player/RoyalPassSave.h"

#include <algorithm>

#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "platform/Random.h"
#include "platform/Services.h"
#include "player/PlayerLinks.h"

namespace rb {

void RoyalPassSave::UpDateAfterLoad() {
  if (PlayerLinks::royalPassAfterLoad) PlayerLinks::royalPassAfterLoad(*this);
}

void RoyalPassSave::ResertSession() {
  EventDispatcher::Instance().Dispatch(EventKey::NotifyEvent{NotifyType::NotifyRoyalPass});
  lstLevelSave.clear();
  timeStartSession = Services::GetClock().NowTicks();
  amountBrick = 0;
  idBooster = static_cast<int>(Random::Between(2, 6));
}

// ResertSession leaves timeStart alone, so it is set here, before the season fields are reset.
void RoyalPassSave::SetupFirstTime() {
  timeStart = Services::GetClock().NowTicks();
  ResertSession();
}

// Either line counts: with only a Free claim stored for level 3, this answers true for 3, while
// the overload below answers false for 3 with Royal.
bool RoyalPassSave::CheckRoyalLevelClaim(int level) const {
  return std::any_of(lstLevelSave.begin(), lstLevelSave.end(),
                     [level](const RoyalPassLevelSave& s) { return s.Level == level; });
}

bool RoyalPassSave::CheckRoyalLevelClaim(int level, rb::TypeRoyalPass line) const {
  return std::any_of(lstLevelSave.begin(), lstLevelSave.end(), [&](const RoyalPassLevelSave& s) {
    return s.Level == level && s.TypeRoyal == line;
  });
}

int RoyalPassSave::GetSession(int64_t firstTime, int64_t now) {
  // DateOf drops the time of day, so one minute before midnight to one minute after counts as one
  // day.
  const int64_t days =
      std::max<int64_t>(0, (Ticks::DateOf(now) - Ticks::DateOf(firstTime)) / Ticks::PerDay);
  // Adding 0.5 and truncating rounds to the nearest season: 10 days give 0.976, so 0; 11 give
  // 1.02, so 1; 31 still give 1 and 32 give 2.
  return static_cast<int>(static_cast<double>(days) / 21.0 + 0.5);
}

}  // namespace rb
