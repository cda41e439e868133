// The screens that the state machine drives but that live in later layers (the combat panel,
// the level popups, the home navigation, the notice line). Each registers itself here when it
// is created; until then the calls do nothing.
#pragma once

#include <string>

namespace rb {

class GameController;

class ICombatPanel {
 public:
  virtual ~ICombatPanel() = default;
  virtual void UpdateController(GameController* controller) = 0;
};

class IRevivePopup {
 public:
  virtual ~IRevivePopup() = default;
  // Shows the offer; it reports back with GamesSystem::OnReviveSuccess or a declined Lose.
  virtual void ShowRevive() = 0;
};

class IStartPopup {
 public:
  virtual ~IStartPopup() = default;
  virtual void ShowStartPopup() = 0;
};

class IHomeNavigation {
 public:
  virtual ~IHomeNavigation() = default;
  virtual void SelectTab(int index) = 0;
};

class IGunControl {
 public:
  virtual ~IGunControl() = default;
  virtual void SetCanShoot(bool canShoot) = 0;
};

class INoticeLine {
 public:
  virtual ~INoticeLine() = default;
  // The one-line notice over the screen.
  virtual void ShowNotice(const std::string& message) = 0;
};

// Not owned; each screen clears its slot when it is destroyed.
struct PlayLinks {
  static inline ICombatPanel* combatPanel = nullptr;
  static inline IRevivePopup* revivePopup = nullptr;
  static inline IStartPopup* startPopup = nullptr;
  static inline IHomeNavigation* homeNavigation = nullptr;
  static inline IGunControl* gun = nullptr;
  static inline INoticeLine* notice = nullptr;
};

}  // namespace rb
