// The holder of the game's visual effects (bursts, score texts, brick hits). The play flow calls
// it at fixed moments; the effects themselves arrive with the effects layer.
#pragma once

#include "platform/Component.h"

namespace rb {

class GameEffect : public Component {
  REBOUND_COMPONENT(GameEffect)
 public:
  // Warms the effect pools when the game scene starts.
  virtual void Preload() {}
  virtual void PlayWinEffect() {}
};

}  // namespace rb
