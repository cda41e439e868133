// The screens that the state machine drives but that live in later layers (the combat panel,
// the level popups, the home navigation, the notice line). Each fills its slot when it is
// created; the slot empties when its registrant is destroyed, and until then the calls do
// nothing.
#pragma once

#include <string>

#include "core/Slot.h"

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

struct PlayLinks {
  static inline Slot<ICombatPanel> combatPanel{"PlayLinks.combatPanel"};
  static inline Slot<IRevivePopup> revivePopup{"PlayLinks.revivePopup"};
  static inline Slot<IStartPopup> startPopup{"PlayLinks.startPopup"};
  static inline Slot<IHomeNavigation> homeNavigation{"PlayLinks.homeNavigation"};
  static inline Slot<IGunControl> gun{"PlayLinks.gun"};
  static inline Slot<INoticeLine> notice{"PlayLinks.notice"};
};

}  // namespace rb
