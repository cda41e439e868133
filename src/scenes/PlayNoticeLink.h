// Lets the play layer, which sits below the interface, show the one-line notice: fills
// PlayLinks::notice with the notice singleton while it lives.
#pragma once

#include "game/PlayLinks.h"
#include "platform/Component.h"

namespace rb {

class PlayNoticeLink final : public Component, public INoticeLine {
  REBOUND_COMPONENT(PlayNoticeLink)

 public:
  void ShowNotice(const std::string& message) override;

 protected:
  void Awake() override;
};

}  // namespace rb
