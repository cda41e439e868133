// A screen or popup: a component on its own object that a HUD shows, hides, pauses and resumes.
// Frames raise an event at each change of state; the owning HUD listens to keep its stack.
// A frame lists the fields it binds to its layout's nodes once, in BindFields.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "ui/NodeBinder.h"

namespace rb {

template <class T>
class HUD;
using HUDBase = HUD<void>;
class Frame;

// Listeners of one frame event, each known by an owner so it can be replaced or removed.
class FrameEvent {
 public:
  void AddListener(const void* owner, std::function<void(Frame*)> listener);
  void RemoveListener(const void* owner);
  void Invoke(Frame* frame) const;
  int Count() const { return static_cast<int>(listeners_.size()); }

 private:
  std::vector<std::pair<const void*, std::function<void(Frame*)>>> listeners_;
};

class Frame : public Component, public IBindsNodes {
 public:
  using Callback = std::function<void()>;

  Frame() = default;
  // A copy starts uninitialised and hidden, with no HUD.
  Frame(const Frame& other);

  FrameEvent onShowed, onHidden, onPaused, onResumed;
  std::string screenID;
  bool hasTriggerSpecial = false;
  bool initialized = false;
  bool showed = false;
  bool paused = false;
  Handle<HUDBase> hud;
  std::string namePreviousFrame;
  Callback onOneShotHide;  // runs once at the next hide, then is cleared

  bool Showed() const { return showed; }
  void SetShowed(bool value);
  bool Paused() const { return paused; }
  void SetPaused(bool value);
  HUDBase* Hud() const;
  Callback OnOneShotHide() const { return onOneShotHide; }
  void SetOnOneShotHide(Callback c) { onOneShotHide = std::move(c); }

  Frame* Initialize(HUDBase* owner);
  Frame* Show(Callback onCompleted = {}, bool instant = false);
  Frame* Hide(Callback onCompleted = {}, bool instant = false);
  Frame* Pause(Callback onCompleted = {}, bool instant = false);
  Frame* Resume(Callback onCompleted = {}, bool instant = false);
  Frame* SetPreviousNameFrame(const std::string& name) {
    namePreviousFrame = name;
    return this;
  }

  virtual Frame* OnBack();
  virtual void OnInitialize(HUDBase* owner);
  virtual void OnShow(Callback onCompleted, bool instant);
  virtual void OnHide(Callback onCompleted, bool instant);
  virtual void OnPause(Callback onCompleted, bool instant);
  virtual void OnResume(Callback onCompleted, bool instant);
  virtual std::string GetCurrentNameFrame() const;
  virtual std::string GetPreviousNameFrame() const;
  virtual void SpecialTrigger(Callback onCompleted);

  void BindFields(NodeBinder&) override {}

  // The frame's clickable buttons: (node name, button object), for reports and scripts.
  std::vector<std::pair<std::string, GameObject*>> ClickableButtons() const;

 protected:
  // Runs the one-shot hide callback and clears it.
  void RunOneShotHide();

 private:
  bool reportedShown_ = false;  // the report printed this showing
};

}  // namespace rb
