// Connects the state machine and the rules to the level flow's popups: the start, revive and
// result popups open on the popup layer, and the rules' input switch reaches every layer. One
// per main scene; the slots empty with it.
#pragma once

#include "game/PlayLinks.h"
#include "game/RulesLinks.h"
#include "platform/Component.h"

namespace rb {

class LevelFlowLinks final : public Component,
                             public IStartPopup,
                             public IRevivePopup,
                             public IResultPopup,
                             public IUserInput {
  REBOUND_COMPONENT(LevelFlowLinks)

 public:
  void ShowStartPopup() override;
  void ShowRevive() override;
  void ShowResult(bool isWin) override;
  void SetUserInput(bool enabled) override;

 protected:
  void Awake() override;
};

}  // namespace rb
