// Lets the level rules open the feature introduction of a level: fills
// RulesLinks::featureIntroduction while it lives, and shows the introduction popup in the
// in-game HUD (its template is built there on first use).
#pragma once

#include <functional>

#include "game/RulesLinks.h"
#include "platform/Component.h"

namespace rb {

class FeatureIntroductionLink final : public Component, public IFeatureIntroduction {
  REBOUND_COMPONENT(FeatureIntroductionLink)

 public:
  bool Show(int level, std::function<void()> onClose) override;

 protected:
  void Awake() override;
};

}  // namespace rb
