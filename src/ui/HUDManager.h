// Orders the HUDs and routes the back key (Escape on the desktop) to the top-most HUD that has
// an open frame. It also switches all user input off and on (scene loads ignore input).
#pragma once

#include <vector>

#include "core/SingletonFree.h"
#include "platform/ui/EventSystem.h"
#include "ui/HUD.h"

namespace rb {

class HUDComparer {
 public:
  bool operator()(const Handle<HUDBase>& a, const Handle<HUDBase>& b) const;
};

class HUDManager : public SingletonFreeAlive<HUDManager> {
  REBOUND_COMPONENT(HUDManager)

 public:
  std::vector<Handle<HUDBase>> huds;  // enabled HUDs, by order ascending
  static inline HUDComparer comparer;
  Handle<EventSystem> eventSystem;

  static void Add(HUDBase* hud);
  static void Remove(HUDBase* hud);
  static int GetHudCount();
  static std::vector<HUDBase*> GetHuds();
  // true: neither touches nor the back key reach any frame.
  static void IgnoreUserInput(bool ignore);
  // The first open frame of the popup HUD, else the top frame of the in-level HUD, else that
  // of the panel HUD; none if none.
  static Frame* GetFrameOnTopAllHUD();

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace rb
