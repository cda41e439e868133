// Loads the player's documents once at start-up, saves them when the application is paused or
// quits (only after the load), and counts online minutes in game time. Survives scene loads.
#pragma once

#include "platform/Component.h"

namespace rb {

class SaveLoadListener final : public Component {
  REBOUND_COMPONENT(SaveLoadListener)

 public:
  // One online minute per this many seconds of scaled game time.
  static constexpr float kOnlineMinuteSeconds = 60.f;

  // This listener ran the load (a second listener in the same run stays passive).
  bool IsLoaded() const { return isLoaded; }

 protected:
  void Awake() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  Routine OnlineMinutes();

  bool isLoaded = false;
};

}  // namespace rb
