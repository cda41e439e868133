/*
 * Runs a tutorial as a small state machine over descriptIndex, with currentInfor as the tutorial
 * and previousShow as the running flag. ShowTutorial sets that state and ShowDescription starts a
 * step, with one coroutine writing its text and another waiting for its target and passing it to
 * Highlight. Taps come in through OnScreenClick or OnTargetClick and meet in ClickEvent, which
 * completes the text, leaves the step or ends the tutorial. Highlight records each change it makes
 * to a target in lift_, and RefreshOldTarget must undo that record before another target is
 * lifted. Update and the FinishForScript methods push the same state forward when no player tap
 * can.
 */
#include "tutorial/TutorialUI.h"

#include <algorithm>

#include "core/GameReport.h"
#include "core/Logs.h"
#include "platform/Time.h"
#include "platform/input/InputScript.h"
#include "platform/render/Camera.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "player/GameResource.h"
#include "ui/RippleButton.h"

namespace rb {
namespace {

constexpr const char* kHookTag = "tutorial";
constexpr float kResortDelay = 1.f;   // real seconds: the lifted target's sorting is set again
constexpr int kScriptStepLimit = 64;  // steps one scripted press may finish

// The running overlay, filled by Awake and emptied by OnDestroy. As a function-local static it is
// built on first use, so it does not depend on the initialization order of other globals.
Handle<TutorialUI>& InstanceHandle() {
  static Handle<TutorialUI> instance;
  return instance;
}

bool& ScriptedFlag() {
  static bool scripted = false;
  return scripted;
}

// An object counts as under itself, so a press on the target and a press on one of its children
// both match. A null object or a null ancestor gives false.
bool IsUnder(const GameObject* object, const GameObject* ancestor) {
  for (const GameObject* g = object; g; g = g->parent())
    if (g == ancestor) return true;
  return false;
}

// The end of the UTF-8 character that starts at `i`.
size_t NextCharacter(const std::string& s, size_t i) {
  if (i >= s.size()) return s.size();
  ++i;
  while (i < s.size() && (static_cast<unsigned char>(s[i]) & 0xC0) == 0x80) ++i;
  // Continuation bytes have the form 10xxxxxx and are stepped over, so a cut here never splits a
  // character: for a two-byte letter at index 0 the result is 2.
  return i;
}

// Stretches one strip of the dim between two anchors given as fractions of its parent. Offset and
// size delta are zeroed so that the anchors alone decide the rectangle.
void Place(GameObject* part, Vector2 min, Vector2 max) {
  auto* rt = part->GetComponent<RectTransform>();
  if (!rt) return;
  rt->anchorMin = min;
  rt->anchorMax = max;
  rt->anchoredPosition = {};
  rt->sizeDelta = {};
  // A strip without width or height is switched off, as happens to the left one when the hole
  // reaches the left edge. Place also switches a strip back on when a later hole needs it.
  part->SetActive(max.x > min.x && max.y > min.y);
}

}  // namespace

// ---- characters ----

void CharacterConservation::SetActive(bool active) {
  if (SpriteRenderer* r = worldRenderer.get()) r->gameObject()->SetActive(active);
  if (Graphic* g = uiGraphic.get()) g->gameObject()->SetActive(active);
}

// Reads the objects' own flags and not those of their parents. ShowDescription uses this to tint
// the characters that ShowTutorial switched on.
bool CharacterConservation::IsActive() const {
  const SpriteRenderer* r = worldRenderer.get();
  const Graphic* g = uiGraphic.get();
  return (r && r->gameObject()->activeSelf()) || (g && g->gameObject()->activeSelf());
}

void CharacterConservation::SetColor(Color newColor) {
  if (SpriteRenderer* r = worldRenderer.get()) r->color = newColor;
  if (Graphic* g = uiGraphic.get()) g->color = newColor;
}

// ---- set-up ----

TutorialUI* TutorialUI::Instance() {
  return InstanceHandle().get();
}

// The flag is static and not part of an overlay, so it can be set before one exists and outlasts
// its destruction.
void TutorialUI::SetScripted(bool scripted) {
  ScriptedFlag() = scripted;
}

bool TutorialUI::IsScripted() {
  return ScriptedFlag();
}

void TutorialUI::BindFields(NodeBinder& b) {
  b.Bind("txtDescript", txtDescript)
      .Bind("btnScreen", btnScreen)
      .Optional("btnSkip", btnSkip)
      .Bind("pointer", pointer)
      .Bind("background", background);
  Handle<GameObject> dialog;
  b.Optional("Dialog", dialog);
  // The list is replaced only when the node was found, so a list filled by other means survives a
  // layout without a dialog.
  if (dialog) hideWhenShowTarget = {dialog};
}

void TutorialUI::Awake() {
  InstanceHandle() = this;
  // A script's presses see the overlay first (see the top of TutorialUI.h).
  InputScript::SetObserver([](const ScriptedPointer& e) {
    // The observer captures nothing and looks the overlay up at each press, so it stays valid
    // after the overlay is destroyed. Pointer events other than Down are passed over, which keeps
    // one press from being handled again on its release.
    TutorialUI* ui = Instance();
    if (!ui || !IsScripted() || !ui->IsShowing()) return;
    if (e.action == ScriptedPointer::Action::Click)
      ui->FinishForScriptClick(e.target);
    else if (e.action == ScriptedPointer::Action::Pointer && e.kind == PointerEventKind::Down)
      ui->FinishForScriptAt(InputScript::ReferenceToScreen(e.reference));
  });
  if (!tutoCanvas) tutoCanvas = GetComponent<Canvas>();
  // The pointer draws over a lifted target (a card it points into included).
  if (TutorialPointer* p = pointer.get())
    if (GameObject* group = p->TutorialGroup().get())
      if (auto* canvas = group->GetComponent<Canvas>()) {
        // With the overlay at order 10 a target is lifted to 15, and the pointer's canvas gets at
        // least 16. A higher order it already has is kept.
        const int lifted = (tutoCanvas ? tutoCanvas->sortingOrder : 0) + kLiftOrder;
        canvas->overrideSorting = true;
        canvas->sortingOrder = std::max(canvas->sortingOrder, lifted + 1);
      }
  if (ButtonBase* screen = btnScreen.get()) {
    screen->AddListener(this, &TutorialUI::OnScreenClick, true);
    // The catcher starts hidden, because it would take the taps meant for the screens below.
    // ShowTutorial switches it on, and EndTutorial and OnSkip switch it off.
    screen->gameObject()->SetActive(false);
  }
  if (ButtonBase* skip = btnSkip.get()) skip->AddListener(this, &TutorialUI::OnSkip, true);
}

void TutorialUI::OnDestroy() {
  // A newer overlay may already have registered itself in its own Awake. The comparison keeps the
  // destruction of the older one from clearing that entry.
  if (InstanceHandle().get() == this) InstanceHandle().Reset();
}

TutorialRegister& TutorialUI::Register() {
  if (registerAsset) return *registerAsset;
  return *GameResource::Instance()->Get<TutorialRegister>();
}

// ---- data and pointer ----

TutorialInfor* TutorialUI::FindTutorialInfor(const std::string& key) {
  return Register().Find(key);
}

// Writes the targets into the tutorial's own steps, so they stay there for later runs until
// assigned again. An empty handle leaves the earlier target in place, and an index outside the
// steps changes nothing.
void TutorialUI::AssignTartget(const std::string& key,
                               const std::vector<std::pair<int, Handle<GameObject>>>& targets) {
  TutorialInfor* infor = FindTutorialInfor(key);
  if (!infor || targets.empty()) return;
  for (const auto& [index, handle] : targets) {
    GameObject* object = handle.get();
    if (!object) continue;
    Logs::LogFormat("[Tutorial] Assign gameobject {0} to {1} in position {2}", object->name, key,
                    index);
    if (index >= 0 && index < static_cast<int>(infor->DescriptInfor.size()))
      infor->DescriptInfor[index].Target = object;
  }
}

TutorialUI& TutorialUI::InitPointer(bool active, float scale, float distance,
                                    const std::string& desription, float sizeEffect,
                                    float offsetX) {
  TutorialPointer* p = pointer.get();
  if (!p) return *this;
  // Highlight positions the pointer only while this group is active, so passing false here gives a
  // tutorial without a pointer. The pointer's data is then left as it was.
  if (GameObject* group = p->TutorialGroup().get()) group->SetActive(active);
  if (active) p->SetData(scale, distance, desription, sizeEffect, offsetX);
  return *this;
}

TutorialUI& TutorialUI::SetPointerAngle(float degrees) {
  if (TutorialPointer* p = pointer.get()) p->baseAngle = degrees;
  return *this;
}

TutorialUI& TutorialUI::SetTimeActiveCanvas(float time) {
  // HighlightTarget reads the value when its target becomes ready, so it has to be set before
  // that. It stays in force for later tutorials until it is set again.
  timeActiveCanvas = time;
  return *this;
}

TutorialUI& TutorialUI::SetActiveBacground(bool status) {
  if (GameObject* bg = background.get()) bg->SetActive(status);
  return *this;
}

TutorialUI& TutorialUI::SetPointerDescription(const std::string& content) {
  if (TutorialPointer* p = pointer.get()) p->SetDescription(content);
  return *this;
}

// ---- derived ----

bool TutorialUI::HasDescription() const {
  // With three steps this is true at index 0 and 1 and false at 2, where a matching tap ends the
  // tutorial.
  return currentInfor && descriptIndex < static_cast<int>(currentInfor->DescriptInfor.size()) - 1;
}

// The result points into the step vector of currentInfor, so that vector must not be resized while
// a tutorial runs. HighlightTarget also compares these pointers to see whether its step is still
// the current one.
TutorialDescriptInfor* TutorialUI::CurDescription() const {
  if (!currentInfor || descriptIndex < 0 ||
      descriptIndex >= static_cast<int>(currentInfor->DescriptInfor.size()))
    return nullptr;
  return &currentInfor->DescriptInfor[descriptIndex];
}

bool TutorialUI::CanSaveAtStep() const {
  // A SaveAtStep of -1 means no early save. LeaveStep asks before the index moves, so with
  // SaveAtStep 0 this is true while step 1 is being left.
  return currentInfor && currentInfor->SaveAtStep != -1 &&
         descriptIndex == currentInfor->SaveAtStep + 1;
}

// ---- running ----

void TutorialUI::ShowTutorial(TutorialInfor* infor, std::function<void()> endTutorialAction) {
  // The end action is dropped without being run here, so a caller that relies on it must check for
  // a null tutorial first.
  if (!infor) {
    Logs::LogWarning("[Tutorial] ShowTutorial without a tutorial; nothing is shown");
    return;
  }
  // A tutorial that was running gives way: its highlight goes, its end action does not run.
  StopCoroutine(textRoutine_);
  // Both routines stop before the old target is put back. Otherwise a highlight still waiting from
  // the previous tutorial could go on beside the new one.
  StopCoroutine(highlightRoutine_);
  RefreshOldTarget();
  if (ButtonBase* screen = btnScreen.get()) screen->gameObject()->SetActive(true);
  previousShow = true;
  for (CharacterConservation& c : characterConservations) c.SetActive(false);
  endTutorial = std::move(endTutorialAction);
  descriptIndex = 0;
  currentInfor = infor;
  missingFor_ = 0;
  if (ButtonBase* skip = btnSkip.get()) skip->gameObject()->SetActive(infor->IsSkip);
  for (CharacterTutorial shown : infor->Character)
    for (CharacterConservation& c : characterConservations)
      if (c.Character == shown) c.SetActive(true);
  pausedTime_ = false;
  // Only the first step's IsPause is looked at, and the pause then holds until the tutorial ends.
  if (!infor->DescriptInfor.empty() && infor->DescriptInfor.front().IsPause) {
    // A scale of 0.5 or less is not remembered. When one pausing tutorial replaces another, the
    // scale is already 0 and the cache keeps the value from before the first pause, for example 1.
    if (Time::timeScale() > 0.5f) timeScaleCache = Time::timeScale();
    Time::SetTimeScale(0);
    pausedTime_ = true;
  }
  if (infor->DescriptInfor.empty()) {
    // currentInfor is already set at this point, so the empty tutorial is still reported as done
    // and its end action runs.
    EndTutorial(false);  // nothing to show: it is done at once
    return;
  }
  ShowDescription();
}

void TutorialUI::ShowDescription() {
  StopCoroutine(textRoutine_);
  // Each step gets the full waiting time for its target, whatever the previous step used up.
  missingFor_ = 0;
  TutorialDescriptInfor* step = CurDescription();
  if (step && !step->Description.empty()) {
    textRoutine_ = StartCoroutine(ShowText(step->Description));
    SetDialogShown(true);
    if (TutorialPointer* p = pointer.get()) p->Active(false);
  } else {
    SetDialogShown(false);
    // A step without text counts as fully shown, so the first tap on it goes on and is not spent
    // on completing text.
    isDoneShowText = true;
  }
  // A KeepOldTarget step leaves the lift and its click hook untouched, so the same object can
  // serve several steps. Other steps, and a missing one, put the old target back first.
  if (!step || step->TargetType != rb::TargetType::KeepOldTarget) {
    RefreshOldTarget();
    StopCoroutine(highlightRoutine_);
    if (step && step->TargetType == rb::TargetType::NeedTarget)
      highlightRoutine_ = StartCoroutine(HighlightTarget());
  }
  // The speaking character is drawn in white and the other visible ones at half brightness.
  for (CharacterConservation& c : characterConservations)
    if (c.IsActive())
      c.SetColor(step && c.Character == step->MainCharacter ? Color::white()
                                                            : Color{0.5f, 0.5f, 0.5f, 1});
}

void TutorialUI::SetDialogShown(bool shown) {
  // Despite the list's name, its objects are shown while there is text and hidden without it.
  // SetActive is called only where the state differs.
  for (const Handle<GameObject>& h : hideWhenShowTarget)
    if (GameObject* g = h.get(); g && g->activeSelf() != shown) g->SetActive(shown);
}

// The text is taken by value because the coroutine goes on after the caller has returned.
// fullText_ keeps a second copy from which CompleteText can finish the label once this routine is
// stopped.
Routine TutorialUI::ShowText(std::string text) {
  Text* label = txtDescript.get();
  fullText_ = text;
  isDoneShowText = false;
  if (label) label->text.clear();
  size_t n = 0;
  while (n < text.size()) {
    co_await WaitForSecondsRealtime{kLetterSeconds};
    if (text[n] == '<') {
      // A rich-text pair shows whole: through the second '>' from here.
      size_t close = text.find('>', n);
      // For a three-character opening tag, the word Hi and a four-character closing tag, the
      // second '>' is at index 8. n becomes 9 and the whole run appears in one step. If a '>' is
      // missing, the rest of the text appears at once.
      if (close != std::string::npos) close = text.find('>', close + 1);
      n = close == std::string::npos ? text.size() : close + 1;
    } else {
      n = NextCharacter(text, n);
    }
    // The label is fetched again after each wait, since it may have been destroyed in the
    // meantime.
    if ((label = txtDescript.get())) label->text = text.substr(0, n);
  }
  isDoneShowText = true;
}

void TutorialUI::CompleteText() {
  // The routine is stopped before the label is set, or its next letter would cut the text short
  // again.
  StopCoroutine(textRoutine_);
  if (Text* label = txtDescript.get()) label->text = fullText_;
  isDoneShowText = true;
}

Routine TutorialUI::HighlightTarget() {
  TutorialDescriptInfor* step = CurDescription();
  if (!step) co_return;
  while (!TargetReady(step->Target.get())) co_await NextFrame{};
  co_await WaitForSecondsRealtime{timeActiveCanvas};
  // The step may have changed or its target vanished during the delay, so both are checked again.
  // The call stays last because Highlight stops this very routine.
  if (step == CurDescription() && TargetReady(step->Target.get())) Highlight(step->Target.get());
}

// Lifts a UI target with a canvas, or a world target with sorting and a hole, and hooks the tap
// for UI targets. Lifting the current target again does nothing, which avoids a second hook and
// keeps lift_ from recording the lifted values as the ones to restore.
void TutorialUI::Highlight(GameObject* target) {
  StopCoroutine(highlightRoutine_);
  if (!target || oldTarget.get() == target) return;
  RefreshOldTarget();
  oldTarget = target;
  if (GameObject* bg = background.get()) bg->SetActive(true);
  Logs::Log("[Tutorial] Show game object " + target->name);
  const Canvas* overlay = tutoCanvas.get();
  const int order = (overlay ? overlay->sortingOrder : 0) + kLiftOrder;
  const std::string layer = overlay ? overlay->sortingLayerName : "Default";

  if (!target->GetComponent<RectTransform>()) {
    // A world sprite: drawn above the dim through a hole cut around it.
    SetBackgroundHole(target);
    // World sprites get no click hook. lift_.sprite marks the case, and OnScreenClick reads it to
    // treat a tap on the catcher as a tap on the target.
    if (auto* sprite = target->GetComponent<SpriteRenderer>()) {
      lift_.sprite = sprite;
      oldLayer = sprite->sortingLayerName;
      oldIndex = sprite->sortingOrder;
      sprite->sortingLayerName = layer;
      sprite->sortingOrder = order;
    }
    return;
  }
  SetBackgroundHole(nullptr);
  Canvas* canvas = target->GetComponent<Canvas>();
  // Remembers whether the canvas is ours: RefreshOldTarget destroys an added one but gives an
  // existing one its saved sorting back.
  lift_.addedCanvas = !canvas;
  if (!canvas) canvas = target->AddComponent<Canvas>();
  lift_.canvas = canvas;
  lift_.overrideSorting = canvas->overrideSorting;
  lift_.sortingOrder = canvas->sortingOrder;
  lift_.sortingLayerName = canvas->sortingLayerName;
  canvas->overrideSorting = true;
  canvas->sortingLayerName = layer;
  canvas->sortingOrder = order;
  canvas->receivesPointer = true;

  const TutorialDescriptInfor* step = CurDescription();
  // The root position is set only after the canvas is in place and only while the pointer group is
  // active. Without a current step it falls back to the top right.
  if (TutorialPointer* p = pointer.get();
      p && p->TutorialGroup() && p->TutorialGroup()->activeSelf())
    p->SetRootPos(step ? step->PointerPos : rb::PointerPos::TopRight, target);
  // Handles are captured because the overlay or the canvas may be gone when the delayed call runs.
  // It also checks that this canvas is still the lifted one, so a target already put back is not
  // raised again.
  Handle<TutorialUI> self = this;
  Handle<Canvas> lifted = canvas;
  Tweens::DelayedCall(kResortDelay, [self, lifted, order] {
    TutorialUI* ui = self.get();
    Canvas* c = lifted.get();
    if (ui && c && ui->lift_.canvas.get() == c) {
      c->overrideSorting = true;
      c->sortingOrder = order;
    }
  });

  // The owner and tag identify the hook. RefreshOldTarget builds an action with the same pair and
  // an empty body to remove it, so both places must use the same tag.
  UiAction hook = UiAction::Tagged(this, kHookTag, [self] {
    if (TutorialUI* ui = self.get()) ui->OnTargetClick();
  });
  const bool waitsForTap = step && step->DescriptType == rb::DescriptType::ClickTarget;
  // A card whose button is a part of it (a mode of the mode list) is pressed through that button.
  ButtonBase* button = target->GetComponent<ButtonBase>();
  RippleButton* ripple = button ? nullptr : target->GetComponent<RippleButton>();
  // Children are searched only when the step waits for a tap and the target has no button of its
  // own. Active ButtonBase children are preferred to RippleButton ones, and the first match is
  // taken.
  if (!button && !ripple && waitsForTap) {
    for (ButtonBase* inner : target->GetComponentsInChildren<ButtonBase>())
      if (inner->gameObject()->activeInHierarchy()) {
        button = inner;
        break;
      }
    if (!button)
      for (RippleButton* inner : target->GetComponentsInChildren<RippleButton>())
        if (inner->gameObject()->activeInHierarchy()) {
          ripple = inner;
          break;
        }
  }
  if (button) {
    button->onClick.AddListener(hook);
    lift_.hookedButton = button;
  } else if (ripple) {
    ripple->onClick.AddListener(hook);
    lift_.hookedButton = ripple;
  } else if (waitsForTap) {
    // Nothing in the target can be pressed, so it gets a temporary button. It is recorded as both
    // added and hooked, so that RefreshOldTarget removes the hook and then the button.
    auto* added = target->AddComponent<ButtonBase>();
    added->clickScale = 1;
    added->onClick.AddListener(hook);
    lift_.addedButton = added;
    lift_.hookedButton = added;
  }
  // Its pictures show at full strength while it is lifted; a clear image is a hit area (as one
  // named "Raycast" is) and stays clear.
  for (Image* image : target->GetComponentsInChildren<Image>())
    if (image->gameObject()->name != "Raycast" && image->color.a > 0 && image->color.a < 1) {
      // An image at alpha 0.4 is stored with 0.4 and drawn at 1 until the target is put back. One
      // already at 1 needs no entry.
      lift_.faded.push_back({image, image->color.a});
      image->color.a = 1;
    }
}

// Undoes what Highlight recorded in lift_. Each part is checked on its own, because the target or
// some of its components may have been destroyed while lifted. With nothing lifted it returns at
// once, so callers need not ask first.
void TutorialUI::RefreshOldTarget() {
  if (!oldTarget && !lift_.canvas && !lift_.sprite && !lift_.hookedButton) return;
  if (Component* hooked = lift_.hookedButton.get()) {
    const UiAction mine = UiAction::Tagged(this, kHookTag, {});
    if (auto* button = dynamic_cast<ButtonBase*>(hooked)) button->onClick.RemoveListener(mine);
    if (auto* ripple = dynamic_cast<RippleButton*>(hooked)) ripple->onClick.RemoveListener(mine);
  }
  if (ButtonBase* added = lift_.addedButton.get()) Object::DestroyImmediate(added);
  for (const auto& [image, alpha] : lift_.faded)
    if (Image* i = image.get()) i->color.a = alpha;
  if (Canvas* canvas = lift_.canvas.get()) {
    if (lift_.addedCanvas) {
      Object::DestroyImmediate(canvas);
    } else {
      canvas->overrideSorting = lift_.overrideSorting;
      canvas->sortingOrder = lift_.sortingOrder;
      canvas->sortingLayerName = lift_.sortingLayerName;
    }
  }
  if (SpriteRenderer* sprite = lift_.sprite.get()) {
    sprite->sortingLayerName = oldLayer;
    sprite->sortingOrder = oldIndex;
  }
  SetBackgroundHole(nullptr);
  // Clearing the record makes a second call harmless, and clearing oldTarget lets Highlight accept
  // the same object again.
  lift_ = Lift{};
  oldTarget.Reset();
}

// Builds the hole from four strips, the dim's first four children, which must be in the order top,
// bottom, left, right. A null target closes the hole.
void TutorialUI::SetBackgroundHole(const GameObject* worldTarget) {
  GameObject* bg = background.get();
  if (!bg) return;
  const auto& parts = bg->children();
  if (parts.size() < 4) return;  // a plain dim: no hole
  GameObject* top = parts[0].get();
  GameObject* bottom = parts[1].get();
  GameObject* left = parts[2].get();
  GameObject* right = parts[3].get();
  const SpriteRenderer* sprite =
      worldTarget ? worldTarget->GetComponent<SpriteRenderer>() : nullptr;
  const Camera* camera = Camera::main();
  auto* area = bg->GetComponent<RectTransform>();
  if (!sprite || !camera || !area) {
    // Without a sprite to cut around, the top strip covers the whole area and the other three are
    // hidden, so the dim has no seams.
    Place(top, {0, 0}, {1, 1});
    for (GameObject* g : {bottom, left, right}) g->SetActive(false);
    return;
  }
  // The sprite's box on screen, with a margin, as fractions of the dim's rectangle.
  const Rect box = sprite->bounds();
  const Vector3 a = camera->WorldToScreenPoint({box.x, box.y, 0});
  const Vector3 b = camera->WorldToScreenPoint({box.x + box.width, box.y + box.height, 0});
  const Rect screen = area->screenRect();
  if (screen.width <= 0 || screen.height <= 0) return;
  // The margin is a tenth of the longer side. For a 1000 by 2000 area at the origin and a sprite
  // from (400, 900) to (600, 1000) it is 20, which gives u0 0.38, u1 0.62, v0 0.44 and v1 0.51.
  const float margin = 0.1f * std::max(b.x - a.x, b.y - a.y);
  auto u = [&](float x) { return Mathf::Clamp01((x - screen.x) / screen.width); };
  auto v = [&](float y) { return Mathf::Clamp01((y - screen.y) / screen.height); };
  const float u0 = u(std::min(a.x, b.x) - margin), u1 = u(std::max(a.x, b.x) + margin);
  const float v0 = v(std::min(a.y, b.y) - margin), v1 = v(std::max(a.y, b.y) + margin);
  // Top and bottom span the full width while left and right fill only the band between v0 and v1,
  // so the strips never overlap and darken an area twice.
  Place(top, {0, v1}, {1, 1});
  Place(bottom, {0, 0}, {1, v0});
  Place(left, {0, v0}, {u0, v1});
  Place(right, {u1, v0}, {1, v1});
}

// ---- advancing ----

void TutorialUI::OnScreenClick() {
  // A world target takes no click of its own: a tap through the dim's hole is the tap on it.
  const TutorialDescriptInfor* step = CurDescription();
  if (step && step->DescriptType == rb::DescriptType::ClickTarget && lift_.sprite) {
    OnTargetClick();
    return;
  }
  // On a step that waits for its target this does nothing, since ClickEvent ignores a type other
  // than the step's own.
  ClickEvent(rb::DescriptType::TapToNext);
}

void TutorialUI::OnTargetClick() {
  if (TutorialPointer* p = pointer.get()) p->Active(false);
  ClickEvent(rb::DescriptType::ClickTarget);
}

void TutorialUI::ClickEvent(rb::DescriptType type) {
  const TutorialDescriptInfor* step = CurDescription();
  // A tap counts only when it is of the kind the step waits for, so the screen and target handlers
  // can both call this without checking.
  if (!step || step->DescriptType != type) return;
  if (HasDescription()) {
    // A tap on the target is itself the action asked for, so it goes on even while the text is
    // still being written.
    if (type == rb::DescriptType::ClickTarget) isDoneShowText = true;
    if (!isDoneShowText) {
      CompleteText();  // the first tap shows the whole text, the next one goes on
      return;
    }
    LeaveStep(false);
  } else {
    // On the last step a matching tap ends the tutorial whether or not its text is complete.
    EndTutorial(false);
  }
}

void TutorialUI::NextDescription() {
  if (isDoneShowText) {
    ++descriptIndex;
    ShowDescription();
  } else {
    CompleteText();
  }
}

void TutorialUI::LeaveStep(bool skipped) {
  if (GameObject* bg = background.get()) bg->SetActive(false);
  if (TutorialPointer* p = pointer.get()) p->Active(false);
  // Reported before NextDescription raises the index, so the line carries the number of the step
  // being left.
  Report(false, skipped);
  if (CanSaveAtStep() && endTutorial) {
    // The action is copied here, while EndTutorial moves it out. An action that runs at the save
    // step therefore runs again at the end and must bear being called twice.
    auto end = endTutorial;  // it may start another tutorial
    end();
  }
  // Marks the text as shown so that NextDescription moves on; otherwise it would only complete the
  // text and stay on the step.
  isDoneShowText = true;
  NextDescription();
}

void TutorialUI::EndTutorial(bool skipped) {
  StopCoroutine(textRoutine_);
  StopCoroutine(highlightRoutine_);
  if (ButtonBase* screen = btnScreen.get()) screen->gameObject()->SetActive(false);
  // Only a tutorial that stopped time gives it back.
  if (pausedTime_) Time::SetTimeScale(timeScaleCache);
  pausedTime_ = false;
  RefreshOldTarget();
  // Hidden before the end action runs: it may start the next tutorial at once.
  if (TutorialPointer* p = pointer.get()) p->Active(false);
  if (GameObject* bg = background.get()) bg->SetActive(false);
  SetDialogShown(false);
  // Report reads currentInfor, so it has to come before that is cleared.
  Report(true, skipped);
  previousShow = false;
  // The action is moved to a local and the state cleared before the call. A tutorial started
  // inside it can then store its own action and tutorial without having them wiped afterwards.
  auto end = std::move(endTutorial);
  endTutorial = nullptr;
  currentInfor = nullptr;
  if (end) end();
}

// Skipping leaves out all remaining steps but still runs the end action, so the feature that
// started the tutorial gets its completion. Outside a running tutorial the button does nothing.
void TutorialUI::OnSkip() {
  if (!previousShow) return;
  StopCoroutine(textRoutine_);
  StopCoroutine(highlightRoutine_);
  if (TutorialPointer* p = pointer.get()) p->Active(false);
  RefreshOldTarget();
  if (GameObject* bg = background.get()) bg->SetActive(false);
  SetDialogShown(false);
  if (ButtonBase* screen = btnScreen.get()) screen->gameObject()->SetActive(false);
  Time::SetTimeScale(1);
  pausedTime_ = false;
  Report(true, true);
  previousShow = false;
  auto end = std::move(endTutorial);
  endTutorial = nullptr;
  currentInfor = nullptr;
  if (end) end();
}

void TutorialUI::Report(bool done, bool skipped) const {
  if (!GameReport::IsOn() || !currentInfor) return;
  Json line = Json::object();
  line["event"] = "tutorial";
  line["tutorial"] = currentInfor->Key;
  // The step number is written only for a step that is left, and the skipped field only when it is
  // true.
  if (!done) line["step"] = descriptIndex;
  line["done"] = done;
  if (skipped) line["skipped"] = true;
  GameReport::Emit(line);
}

// ---- targets that are gone ----

GameObject* TutorialUI::StepTarget() const {
  const TutorialDescriptInfor* step = CurDescription();
  if (!step) return nullptr;
  // A KeepOldTarget step waits on the object lifted earlier, not on its own Target field.
  return step->TargetType == rb::TargetType::KeepOldTarget ? oldTarget.get() : step->Target.get();
}

bool TutorialUI::TargetReady(const GameObject* target) const {
  if (!target || !target->activeInHierarchy()) return false;
  const TutorialDescriptInfor* step = CurDescription();
  // Being visible is enough for a step that merely points at something. Only a step waiting for a
  // tap also needs the target's own button to be enabled and interactable.
  if (!step || step->DescriptType != rb::DescriptType::ClickTarget) return true;
  if (const auto* button = target->GetComponent<ButtonBase>())
    return button->IsActiveAndEnabled() && button->interactable;
  if (const auto* ripple = target->GetComponent<RippleButton>())
    return ripple->IsActiveAndEnabled() && ripple->interactable;
  return true;
}

void TutorialUI::Update() {
  if (!previousShow) return;
  const TutorialDescriptInfor* step = CurDescription();
  if (!step || step->DescriptType != rb::DescriptType::ClickTarget ||
      step->TargetType == rb::TargetType::None) {
    missingFor_ = 0;
    return;
  }
  if (TargetReady(StepTarget())) {
    missingFor_ = 0;
    return;
  }
  // Counts unscaled time, so the wait also runs out while the tutorial has paused the game. With
  // frames of 0.5 seconds and a limit of 2, the fourth unready frame in a row skips the step, and
  // one ready frame starts the count over.
  missingFor_ += Time::unscaledDeltaTime();
  if (missingFor_ < kTargetWaitSeconds) return;
  Logs::LogWarningFormat(
      "[Tutorial] {0}: step {1} waits for a target that is gone; the step is "
      "skipped",
      currentInfor ? currentInfor->Key : std::string("?"), descriptIndex);
  missingFor_ = 0;
  if (HasDescription())
    LeaveStep(true);
  else
    EndTutorial(true);
}

// ---- scripted plays ----

bool TutorialUI::UnderOverlay(const GameObject* object) const {
  return IsUnder(object, gameObject());
}

void TutorialUI::FinishForScript(const GameObject* pressTarget) {
  // Each pass finishes one step, so the loop goes on until the press can land or no tutorial runs.
  // The limit stops it if end actions keep starting new tutorials.
  for (int guard = 0; previousShow && guard < kScriptStepLimit; ++guard) {
    const TutorialDescriptInfor* step = CurDescription();
    if (!step) {
      EndTutorial(false);
      return;
    }
    GameObject* target = StepTarget();
    const bool waitsOnTarget = step->DescriptType == rb::DescriptType::ClickTarget;
    // The match works in both directions, since the script may press a part of the target or an
    // object that contains it.
    if (waitsOnTarget && target && pressTarget &&
        (IsUnder(pressTarget, target) || IsUnder(target, pressTarget))) {
      // The script presses the target itself: let the press land on it.
      if (TargetReady(target) && oldTarget.get() != target) Highlight(target);
      return;
    }
    const int before = descriptIndex;
    // The index alone cannot show progress: an end action may start another tutorial that is also
    // at index 0. Comparing the tutorial as well keeps that new one from being taken for a stuck
    // step.
    const TutorialInfor* running = currentInfor;
    if (!waitsOnTarget) {
      // Completing the text first makes the following tap count as the one that goes on.
      CompleteText();
      OnScreenClick();
    } else if (target && TargetReady(target)) {
      // The hook exists only once the target is lifted, so it is lifted before the click, even if
      // the usual delay has not passed.
      if (oldTarget.get() != target) Highlight(target);
      // A tap on the target, as the player would give it: its own action, then the step.
      Component* hooked = lift_.hookedButton.get();
      if (auto* button = dynamic_cast<ButtonBase*>(hooked))
        button->Click();
      else if (auto* ripple = dynamic_cast<RippleButton*>(hooked))
        ripple->Click();
      else if (lift_.sprite)
        OnTargetClick();
    }
    if (previousShow && currentInfor == running && descriptIndex == before) {
      // Nothing took the tap (a target that cannot be pressed): skip the step.
      Logs::LogWarningFormat(
          "[Tutorial] {0}: step {1} cannot be finished by the script; the "
          "step is skipped",
          running ? running->Key : std::string("?"), descriptIndex);
      // This also covers a target that is absent or not ready: no tap was given above, so a script
      // skips the step at once and does not wait as Update does.
      if (HasDescription())
        LeaveStep(true);
      else
        EndTutorial(true);
    }
  }
}

void TutorialUI::FinishForScriptAt(Vector2 screenPoint) {
  if (!previousShow) return;
  const EventSystem* events = EventSystem::current();
  const GameObject* pressed = nullptr;
  if (events)
    for (const RaycastResult& hit : events->RaycastAll(screenPoint)) {
      const GameObject* g = hit.gameObject.get();
      // Hits on the overlay itself, such as the catcher, are passed over to find what the press
      // was aimed at. A lifted target keeps its parent and so is not under the overlay. With no
      // other hit, pressed stays null and the waiting steps are finished.
      if (g && !UnderOverlay(g)) {
        pressed = g;
        break;
      }
    }
  FinishForScript(pressed);
}

void TutorialUI::FinishForScriptClick(const std::string& name) {
  if (!previousShow || !currentInfor) return;
  // The named button may be the target of this step or a later one (or a part of it).
  const GameObject* pressed = nullptr;
  // Searches each step's target and its children with a stack, in step order, and takes the first
  // object of that name. For a later step's target, FinishForScript plays the steps before it;
  // with no match it finishes them all.
  for (const TutorialDescriptInfor& step : currentInfor->DescriptInfor) {
    std::vector<const GameObject*> stack;
    if (const GameObject* target = step.Target.get()) stack.push_back(target);
    while (!stack.empty() && !pressed) {
      const GameObject* g = stack.back();
      stack.pop_back();
      if (g->name == name) pressed = g;
      for (const auto& child : g->children()) stack.push_back(child.get());
    }
    if (pressed) break;
  }
  FinishForScript(pressed);
}

}  // namespace rb
