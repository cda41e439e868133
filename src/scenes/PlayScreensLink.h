// Lets the level flow open the shop and the ball screen as popups (the shop when coins run short,
// the ball screen from the pause popup): fills HudLinks::screens while the popup layer lives.
#pragma once

#include "hud/HudLinks.h"
#include "platform/Component.h"

namespace rb {

class PlayScreensLink final : public Component, public IPlayScreens {
  REBOUND_COMPONENT(PlayScreensLink)

 public:
  void ShowShop(std::function<void()> onClose) override;
  void ShowBallFrame(std::function<void()> onClose) override;

 protected:
  void Awake() override;
};

}  // namespace rb
