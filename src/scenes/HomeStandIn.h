// Stands in for the home screen until it lands: the game's name, the next level and a play
// button (what the home's play button does), and a classic button (what the mode list does).
// The static operations are those three entries into play, shared by the desktop options and
// the simulator.
#pragma once

#include "game/PlayLinks.h"
#include "platform/Component.h"
#include "platform/ui/Text.h"
#include "ui/ButtonBase.h"
#include "ui/NodeBinder.h"

namespace rb {

class HomeStandIn final : public Component, public IHomeNavigation, public IBindsNodes {
  REBOUND_COMPONENT(HomeStandIn)

 public:
  Handle<ButtonBase> btnPlay;
  Handle<ButtonBase> btnClassic;
  Handle<Text> levelText;

  // The home's play button: the highest unlocked level's start popup.
  static void PlayGame();
  // A level picked in the level list (0-based): its start popup.
  static void SelectLevel(int level);
  // The classic entry of the mode list: a new classic game at once.
  static void PlayClassic();

  void SelectTab(int index) override;
  void UpdateUI();
  void BindFields(NodeBinder& b) override;

  // The stand-in home's canvas under `parent` (hidden until the home canvas is shown).
  static GameObject* Build(GameObject* parent);

 protected:
  void Awake() override;
  void OnEnable() override { UpdateUI(); }
};

}  // namespace rb
