/*
 * Connects the features to the tutorial overlay by filling the TutorialLinks and HomeLinks slots
 * with itself. Both entry points set up the pointer on TutorialUI, select a record with GetData,
 * assign the target and then call ShowTutorial, which hands the record over. The setters return
 * the object so they can be chained, and do nothing on the overlay when the scene has none.
 * GetData must come before ShowTutorial, which shows whatever was selected last.
 */
#include "tutorial/TutorialSystem.h"

#include "core/Logs.h"
#include "platform/Screen.h"
#include "platform/ui/RectTransform.h"
#include "player/GameResource.h"
#include "player/TutorialSystemData.h"
#include "tutorial/TutorialUI.h"

namespace rb {

void TutorialSystem::OnAwake() {
  TutorialLinks::overlay.Fill(this, this);
  HomeLinks::tutorial.Fill(this, this);
}

TutorialUI* TutorialSystem::Overlay() const {
  TutorialUI* ui = TutorialUI::Instance();
  if (!ui) Logs::LogWarning("[Tutorial] no tutorial overlay in this scene; nothing is shown");
  return ui;
}

// An unknown key or a missing overlay clears the selection, so a record chosen earlier can't be
// shown by mistake. The key is kept for the warning in ShowTutorial.
TutorialSystem& TutorialSystem::GetData(const std::string& key) {
  selectedKey_ = key;
  TutorialUI* ui = TutorialUI::Instance();
  tutorialRegister = ui ? ui->FindTutorialInfor(key) : nullptr;
  return *this;
}

TutorialSystem& TutorialSystem::AssignTarget(const std::string& key, int index,
                                             GameObject* target) {
  if (TutorialUI* ui = TutorialUI::Instance()) ui->AssignTartget(key, {{index, target}});
  return *this;
}

TutorialSystem& TutorialSystem::SetTimeActiveCanvas(float time) {
  if (TutorialUI* ui = TutorialUI::Instance()) ui->SetTimeActiveCanvas(time);
  return *this;
}

TutorialSystem& TutorialSystem::InitPointer(bool active, float scale, float distance,
                                            const std::string& desription, float sizeEffect,
                                            float offsetX) {
  if (TutorialUI* ui = TutorialUI::Instance())
    ui->InitPointer(active, scale, distance, desription, sizeEffect, offsetX);
  return *this;
}

TutorialSystem& TutorialSystem::SetPointerAngle(float degrees) {
  if (TutorialUI* ui = TutorialUI::Instance()) ui->SetPointerAngle(degrees);
  return *this;
}

void TutorialSystem::ShowTutorial(std::function<void()> onComplete) {
  TutorialUI* ui = Overlay();
  if (!ui || !tutorialRegister) {
    if (ui)
      Logs::LogWarningFormat(
          "[Tutorial] no tutorial is registered for the key {0}; nothing is "
          "shown",
          selectedKey_.empty() ? std::string("(none)") : selectedKey_);
    // Completing at once lets a feature that waits for its tutorial go on.
    if (onComplete) onComplete();
    return;
  }
  ui->ShowTutorial(tutorialRegister, std::move(onComplete));
}

void TutorialSystem::ShowTutorial(const TutorialStepRequest& step,
                                  std::function<void()> onComplete) {
  // The hand comes from up and to the right, or from up and to the left for a control near the
  // right edge (the bomb at the end of the powerup bar), so it stays on the screen.
  const GameObject* target = step.target.get();
  const bool nearRightEdge =
      target && RectTransform::ScreenPointOf(target).x > Screen::width() * kRightEdgeShare;
  SetTimeActiveCanvas(step.canvasDelay)
      .InitPointer(step.pointerActive, step.pointerScale, step.pointerDistance, step.description,
                   step.sizeEffect, step.offsetX)
      .SetPointerAngle(nearRightEdge ? kFromUpLeft : kFromUpRight)
      .GetData(step.key);
  // The target goes to step 0, and must be in place before the tutorial is shown. Without one the
  // record keeps the target it has.
  if (tutorialRegister && step.target) AssignTarget(step.key, 0, step.target.get());
  ShowTutorial(std::move(onComplete));
}

void TutorialSystem::ShowPointer(const HomeTutorialStep& step) {
  const std::string key = TutorialKeyName(static_cast<TutorialKey>(step.key));
  TutorialUI* ui = Overlay();
  // Returns before any completion, so the classic mode flag stays unset when there is no overlay.
  if (!ui) return;
  // Whether this same tutorial is already on screen; if so, the call only refreshes its pointer
  // and target.
  const bool running = ui->IsShowing() && ui->currentInfor && ui->currentInfor->Key == key;
  SetTimeActiveCanvas(step.activeDelay)
      .InitPointer(true, step.scale, 1, step.text, kHomeRingSize, 0)
      .SetPointerAngle(step.angle)
      .GetData(key)
      .AssignTarget(key, step.target, step.pointAt);
  // Only a call for target 0 starts the tutorial. Higher indices just give later steps their
  // control.
  if (running || step.target > 0) return;
  const bool modes = static_cast<TutorialKey>(step.key) == TutorialKey::ChooseClassicMode;
  // `modes` is copied because this may run after `step` is gone.
  ShowTutorial([modes] {
    if (modes) GameResource::Instance()->Tutorial()->SetFinishClassicMode(true);
  });
}

}  // namespace rb
