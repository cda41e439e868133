// For tests that start their level from code: keeps the main scene from opening a new player's
// first level by itself at its first frame (its start popup would build the board again).
#pragma once

#include "core/Slot.h"
#include "game/PlayLinks.h"

namespace rb::test {

struct NoFirstLaunch final : IStartPopup {
  void ShowStartPopup() override {}
  SlotScope scope = PlayLinks::startPopup.Scoped(this);
};

}  // namespace rb::test
