// The tutorial overlay above every screen. It runs one tutorial step by step: a full-screen
// catcher that blocks ordinary input, an optional dialog written letter by letter, and the
// pointer at the step's target. A UI target is lifted above the overlay (a canvas of its own
// sorted over it) so it stays clickable, and its click advances a ClickTarget step after its own
// action ran; a world target is drawn over the dim through a hole cut around it. Texts, delays
// and the pointer run on real time, so a tutorial that pauses the game still moves.
//
// A step that waits for a tap on a target that is gone (destroyed, hidden, or a button that
// cannot be pressed) for kTargetWaitSeconds is skipped with a log line, so a tutorial never
// blocks input for good. Each step left is reported: {"event":"tutorial","tutorial":KEY,
// "step":I,"done":false}, and {"event":"tutorial","tutorial":KEY,"done":true} at the end.
//
// Scripted plays (an input script, rebound-sim) meet tutorials as a player would, but never
// wait on one: a scripted press on the step's target lands on it (lifted at once if the delay
// has not passed yet); any other scripted press first finishes what the tutorial waits for (the
// text, a tap, a tap on the target), then goes where it was aimed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/Component.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "tutorial/TutorialInfor.h"
#include "tutorial/TutorialPointer.h"
#include "tutorial/TutorialRegister.h"
#include "ui/ButtonBase.h"
#include "ui/NodeBinder.h"

namespace rb {

// A character of the dialog: drawn in the world, in the UI, or both.
class CharacterConservation {
 public:
  CharacterTutorial Character = CharacterTutorial::None;
  Handle<SpriteRenderer> worldRenderer;
  Handle<Graphic> uiGraphic;

  void SetActive(bool active);
  bool IsActive() const;
  void SetColor(Color newColor);
};

class TutorialUI : public Component, public IBindsNodes {
  REBOUND_COMPONENT(TutorialUI)

 public:
  static constexpr float kLetterSeconds = 0.02f;    // real time per letter of the dialog
  static constexpr float kTargetWaitSeconds = 2.f;  // real time a gone target is waited for
  static constexpr int kLiftOrder = 5;              // a lifted target sorts this far above

  // The overlay, or nullptr when none was created.
  static TutorialUI* Instance();

  // The tutorials (the "TutorialRegister" asset unless set).
  std::shared_ptr<TutorialRegister> registerAsset;
  Handle<Text> txtDescript;
  Handle<ButtonBase> btnScreen;
  Handle<ButtonBase> btnSkip;
  Handle<TutorialPointer> pointer;
  Handle<Canvas> tutoCanvas;
  std::vector<CharacterConservation> characterConservations;
  std::vector<Handle<GameObject>> hideWhenShowTarget;
  Handle<GameObject> background;
  float timeActiveCanvas = 1;

  // Run-time state.
  int descriptIndex = 0;
  bool isDoneShowText = true;
  float timeScaleCache = 1;
  TutorialInfor* currentInfor = nullptr;  // an entry of the register (outlives the tutorial)
  std::function<void()> endTutorial;
  Handle<GameObject> oldTarget;
  std::string oldLayer;
  int oldIndex = 0;
  bool previousShow = false;  // a tutorial is running

  // A step follows the current one.
  bool HasDescription() const;
  // The current step, or nullptr past the last.
  TutorialDescriptInfor* CurDescription() const;
  bool CanSaveAtStep() const;
  bool IsShowing() const { return previousShow; }

  TutorialRegister& Register();
  // The first tutorial whose Key is the key's name (ordinal comparison), or nullptr.
  TutorialInfor* FindTutorialInfor(TutorialKey key) {
    return FindTutorialInfor(TutorialKeyName(key));
  }
  TutorialInfor* FindTutorialInfor(const std::string& key);
  // Step i of the tutorial of `key` points at the object of each (i, object) pair.
  void AssignTartget(const std::string& key,
                     const std::vector<std::pair<int, Handle<GameObject>>>& targets);
  TutorialUI& InitPointer(bool active, float scale, float distance, const std::string& desription,
                          float sizeEffect, float offsetX);
  // The side angle of the pointer (225: from up and to the right).
  TutorialUI& SetPointerAngle(float degrees);
  TutorialUI& SetTimeActiveCanvas(float time);
  TutorialUI& SetActiveBacground(bool status);
  TutorialUI& SetPointerDescription(const std::string& content);
  // Runs `infor`; `endTutorialAction` runs when it ends (and after SaveAtStep, if set).
  virtual void ShowTutorial(TutorialInfor* infor, std::function<void()> endTutorialAction);
  void OnScreenClick();
  void OnTargetClick();
  void OnSkip();

  // Scripted plays: see the top of this file.
  static void SetScripted(bool scripted);
  static bool IsScripted();
  // A script is about to press `pressTarget` (nullptr: something that is not the target, such
  // as the start of a volley): lifts the step's target at once when that is what it presses,
  // else finishes every step that would keep the press from landing.
  void FinishForScript(const GameObject* pressTarget);
  // The same for a scripted press at a screen point, or on the button named `name`.
  void FinishForScriptAt(Vector2 screenPoint);
  void FinishForScriptClick(const std::string& name);

  void BindFields(NodeBinder& b) override;

 protected:
  void Awake() override;
  void OnDestroy() override;
  void Update() override;

 private:
  void ShowDescription();
  Routine ShowText(std::string text);
  Routine HighlightTarget();
  void Highlight(GameObject* target);
  void RefreshOldTarget();
  void ClickEvent(rb::DescriptType type);
  void NextDescription();
  void CompleteText();
  void LeaveStep(bool skipped);
  void EndTutorial(bool skipped);
  // The object the current step waits on, and whether it can take the tap now.
  GameObject* StepTarget() const;
  bool TargetReady(const GameObject* target) const;
  void Report(bool done, bool skipped) const;
  void SetDialogShown(bool shown);
  void SetBackgroundHole(const GameObject* worldTarget);
  bool UnderOverlay(const GameObject* object) const;

  RoutineHandle textRoutine_;
  RoutineHandle highlightRoutine_;
  std::string fullText_;
  // What lifting the current target changed, to undo it.
  struct Lift {
    Handle<Canvas> canvas;
    bool addedCanvas = false;
    bool overrideSorting = false;
    int sortingOrder = 0;
    std::string sortingLayerName;
    Handle<Component> hookedButton;  // a ButtonBase or RippleButton carrying our hook
    Handle<ButtonBase> addedButton;
    Handle<SpriteRenderer> sprite;                       // a world target
    std::vector<std::pair<Handle<Image>, float>> faded;  // pictures shown opaque, their alpha
  } lift_;
  float missingFor_ = 0;     // real seconds the current step's target was not ready
  bool pausedTime_ = false;  // this tutorial stopped time (its first step's IsPause)
};

}  // namespace rb
