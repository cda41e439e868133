// The facade through which features start their first-time tutorials, by a chain:
//   TutorialSystem::Instance()->SetTimeActiveCanvas(0.1f).InitPointer(true, 1, 1, text, 10, 270)
//       .GetData(TutorialKey::ActivePowerupBomb).AssignTarget(key, 0, bombButton)
//       .ShowTutorial([] { /* set the done flag, grant the reward */ });
// It lives with the overlay and fills TutorialLinks::overlay and HomeLinks::tutorial, the ways
// the lower layers reach it.
// A key the register lacks shows nothing: one log line, and the feature goes on (its completion
// runs at once), so a content mistake never stops a level.
#pragma once

#include <functional>
#include <string>

#include "core/SingletonBind.h"
#include "tutorial/TutorialInfor.h"
#include "tutorial/TutorialLinks.h"
#include "ui/HomeLinks.h"

namespace rb {

class TutorialUI;

class TutorialSystem final : public SingletonBindAlive<TutorialSystem>,
                             public ITutorialOverlay,
                             public IHomeTutorial {
  REBOUND_COMPONENT(TutorialSystem)

 public:
  // The tutorial selected by the last GetData (none when the register lacks the key).
  TutorialInfor* tutorialRegister = nullptr;

  TutorialSystem& GetData(TutorialKey key) { return GetData(TutorialKeyName(key)); }
  TutorialSystem& GetData(const std::string& key);
  // Step `index` of the tutorial of `key` will point at `target`.
  TutorialSystem& AssignTarget(const std::string& key, int index, GameObject* target);
  TutorialSystem& AssignTarget(TutorialKey key, int index, GameObject* target) {
    return AssignTarget(TutorialKeyName(key), index, target);
  }
  TutorialSystem& SetTimeActiveCanvas(float time);
  TutorialSystem& InitPointer(bool active, float scale, float distance,
                              const std::string& desription, float sizeEffect, float offsetX);
  // The side angle the pointer comes from, in degrees (225 unless a feature says otherwise).
  TutorialSystem& SetPointerAngle(float degrees);
  // Starts the selected tutorial; `onComplete` runs when it ends.
  void ShowTutorial(std::function<void()> onComplete);

  // The lower layers' request: one chain with the request's values.
  void ShowTutorial(const TutorialStepRequest& step, std::function<void()> onComplete) override;
  // The home screen's: its first step starts the tutorial of the step's key, a later one points
  // the running tutorial at its target when it gets there. The mode tutorial's end marks it done.
  void ShowPointer(const HomeTutorialStep& step) override;

 protected:
  void OnAwake() override;

 private:
  static constexpr float kFromUpRight = 225;       // the pointer's usual side angle
  static constexpr float kFromUpLeft = -45;        // its mirror image
  static constexpr float kRightEdgeShare = 0.75f;  // of the screen's width
  static constexpr float kHomeRingSize = 10;       // the pointer's ring on a home control

  TutorialUI* Overlay() const;
  std::string selectedKey_;
};

}  // namespace rb
