// Connects the state machine, the rules and the home screen to the level flow: the start, revive
// and result popups open on the popup layer, the rules' input switch reaches every layer, and the
// mode list's classic entry starts a classic game. One per main scene; the slots empty with it.
// The static entries are those of the home screen, for the developer options and the simulator.
#pragma once

#include "game/PlayLinks.h"
#include "game/RulesLinks.h"
#include "platform/Component.h"
#include "ui/HomeLinks.h"

namespace rb {

class LevelFlowLinks final : public Component,
                             public IStartPopup,
                             public IRevivePopup,
                             public IResultPopup,
                             public IUserInput,
                             public ILevelPlay {
  REBOUND_COMPONENT(LevelFlowLinks)

 public:
  void ShowStartPopup() override;
  void ShowRevive() override;
  void ShowResult(bool isWin) override;
  void SetUserInput(bool enabled) override;
  void PlayClassic() override;

  // A level picked in the level list (0-based): its start popup.
  static void SelectLevel(int level);
  // The classic entry of the mode list: a new classic game at once.
  static void StartClassic();

 protected:
  void Awake() override;
};

}  // namespace rb
