// Start-up of the outside services the game talks to: survives scene loads and, when
// `preloadAds`, creates the rewarded-video manager under itself so its first video loads early.
#pragma once

#include "platform/Component.h"

namespace rb {

class ApiBootstrap final : public Component {
  REBOUND_COMPONENT(ApiBootstrap)

 public:
  bool preloadAds = true;

 protected:
  void Awake() override;
};

}  // namespace rb
