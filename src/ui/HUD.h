// A layer of the interface (home, in-level panel, popups, head, common): it owns the frame
// templates it can open, makes one working copy per frame type, keeps the stack of open frames
// (bottom first), brings the newest to the front, and answers the back key by the top frame's
// OnBack. HUD<T> gives each concrete HUD its own instance; HUD<> (HUDBase) is the common base.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/Check.h"
#include "core/Format.h"
#include "core/Logs.h"
#include "platform/Component.h"
#include "platform/World.h"
#include "ui/Frame.h"

namespace rb {

class ConfirmPopup;

template <class T = void>
class HUD;

template <>
class HUD<void> : public Component {
 public:
  using Callback = Frame::Callback;

  int order = 0;
  Handle<Frame> defaultFrame;
  std::vector<Handle<Frame>> frames;
  std::vector<Handle<Frame>> activeFrames;
  std::vector<Handle<Frame>> loadedFrames;

  int Order() const { return order; }
  int GetFrameCount() const { return static_cast<int>(frames.size()); }
  int GetActiveFrameCount() const { return static_cast<int>(activeFrames.size()); }
  Frame* GetFrameOnTop() const;
  template <class F>
  F* GetFrameOnTop() const {
    return dynamic_cast<F*>(GetFrameOnTop());
  }
  bool IsFrameOnTop(const Frame* frame) const { return frame && GetFrameOnTop() == frame; }
  const std::vector<Handle<Frame>>& GetFrames() const { return frames; }
  const std::vector<Handle<Frame>>& GetLoadedFrames() const { return loadedFrames; }
  const std::vector<Handle<Frame>>& GetActiveFrames() const { return activeFrames; }

  // The working copy of exactly F (subclasses do not count), made on first request.
  template <class F>
  F* GetFrame() {
    for (auto& h : loadedFrames)
      if (Frame* f = h.get(); f && typeid(*f) == typeid(F)) return static_cast<F*>(f);
    for (auto& h : frames)
      if (Frame* f = h.get(); f && typeid(*f) == typeid(F)) return static_cast<F*>(MakeCopy(f));
    Logs::LogErrorFormat("[Frame] {0} can't load", FrameTypeName<F>());
    return nullptr;
  }
  // The first open frame from the bottom that is an F (subclasses included).
  template <class F>
  F* GetActiveFrame() const {
    for (auto& h : activeFrames)
      if (F* f = dynamic_cast<F*>(h.get())) return f;
    return nullptr;
  }
  bool ContainsFrame(const Frame* frame) const;
  template <class F>
  bool ContainsFrame() const {
    for (auto& h : loadedFrames)
      if (dynamic_cast<F*>(h.get())) return true;
    return false;
  }
  bool ContainsActiveFrame(const Frame* frame) const;
  template <class F>
  bool ContainsActiveFrame() const {
    return GetActiveFrame<F>() != nullptr;
  }

  virtual Frame* Show(Frame* frame, Callback onCompleted = {}, bool instant = false,
                      bool hideCurrent = false, bool pauseCurrent = false);
  template <class F>
  F* Show(Callback onCompleted = {}, bool instant = false, bool hideCurrent = false,
          bool pauseCurrent = false) {
    F* frame = GetFrame<F>();
    if (!frame) Check::Fail("frame " + FrameTypeName<F>() + " shown before it was built");
    return dynamic_cast<F*>(
        Show(frame, std::move(onCompleted), instant, hideCurrent, pauseCurrent));
  }
  Frame* HideAndShow(Frame* frame) { return Show(frame, {}, false, true, false); }
  Frame* PauseAndShow(Frame* frame) { return Show(frame, {}, false, false, true); }
  Frame* HideAndShowInstant(Frame* frame) { return Show(frame, {}, true, true, false); }
  Frame* PauseAndShowInstant(Frame* frame) { return Show(frame, {}, true, false, true); }

  virtual Frame* Hide(Frame* frame, Callback onCompleted = {}, bool instant = false);
  template <class F>
  Frame* Hide(Callback onCompleted = {}, bool instant = false) {
    return Hide(GetFrame<F>(), std::move(onCompleted), instant);
  }
  Frame* Hide() { return Hide(GetFrameOnTop()); }
  Frame* Hide(Callback onCompleted, bool instant) {
    return Hide(GetFrameOnTop(), std::move(onCompleted), instant);
  }
  Frame* HideInstant(Frame* frame) { return Hide(frame, {}, true); }

  virtual Frame* Pause(Frame* frame, Callback onCompleted = {}, bool instant = false);
  virtual Frame* Resume(Frame* frame, Callback onCompleted = {}, bool instant = false);
  Frame* Pause() { return Pause(GetFrameOnTop()); }
  Frame* Resume() { return Resume(GetFrameOnTop()); }

  // From the top down, instantly; each returns how many frames were open before the call.
  int PauseAll();
  int ResumeAll();
  int HideAll();

  // Opens the layer's yes/no question in front of its other frames (the layer's one working
  // copy, kept between questions): `successAction` on yes, and no just hides it.
  ConfirmPopup* ShowConfirm(std::function<void()> successAction, const std::string& title = "",
                            const std::string& content = "",
                            const std::string& btnConfirmTitle = "",
                            const std::string& btnCancelTitle = "", bool hideOnYes = true,
                            bool hideOnNo = true, bool btnClose = false);
  // The open confirmation if there is one, else the working copy.
  ConfirmPopup* Confirm();

  // Closes frames from the top down until an F is on top (resumed), then shows the F.
  template <class F>
  F* HideTo() {
    for (size_t i = activeFrames.size(); i-- > 0;) {
      if (i >= activeFrames.size()) continue;
      Frame* f = activeFrames[i].get();
      if (!f) continue;
      if (dynamic_cast<F*>(f)) {
        Resume(f);
        break;
      }
      f->Hide({}, true);
    }
    return Show<F>();
  }

  virtual void InitializeFrame(Frame* frame);
  virtual void OnFrameShowed(Frame* frame);
  virtual void OnFrameHidden(Frame* frame);
  // OnBack of the frame on top, if any.
  virtual void Back();
  // The back-key check of one frame: true (after Back) when the key went down and a frame is
  // open. The HUD manager asks the HUDs from the highest order down.
  virtual bool OnUpdate();

  // The name used in log lines and reports (the concrete class).
  std::string HudName() const { return TypeName(); }

 protected:
  // The lifecycle steps, which concrete HUDs may change (PanelHUD skips the start step).
  virtual void StartStep();
  virtual void EnableStep();
  virtual void DisableStep();
  virtual void DestroyStep();

  void Start() override { StartStep(); }
  void OnEnable() override { EnableStep(); }
  void OnDisable() override { DisableStep(); }
  void OnDestroy() override { DestroyStep(); }

  Frame* MakeCopy(Frame* frameTemplate);

  template <class F>
  static std::string FrameTypeName() {
    std::string_view pretty = __PRETTY_FUNCTION__;
    auto start = pretty.find("F = ");
    if (start == std::string_view::npos) return "frame";
    start += 4;
    auto end = pretty.find_first_of(";]", start);
    std::string_view full = pretty.substr(start, end - start);
    auto colon = full.rfind("::");
    return std::string(colon == std::string_view::npos ? full : full.substr(colon + 2));
  }
};

using HUDBase = HUD<void>;

// Each concrete HUD's own instance, registered when it wakes (a second copy is destroyed at the
// end of the frame) and cleared when it is destroyed.
template <class T>
class HUD : public HUDBase {
 public:
  static bool HasInstance() { return instance.get() != nullptr; }
  static T* Instance() {
    if (T* t = instance.get()) return t;
    if (T* found = World::FindObjectOfType<T>()) {
      instance = found;
      return found;
    }
    Logs::LogErrorFormat("[SINGLETON] Class {0} must be added to scene before run!",
                         FrameTypeName<T>());
    return nullptr;
  }

 protected:
  void Awake() override {
    T* self = static_cast<T*>(this);
    if (T* held = instance.get(); held && held != self) {
      Logs::LogWarningFormat("[SINGLETON] Class {0} is initialized multiple times!",
                             FrameTypeName<T>());
      duplicate_ = true;
      Object::Destroy(gameObject());
      return;
    }
    instance = self;
    OnAwake();
  }
  virtual void OnAwake() {}
  void Start() override {
    if (!duplicate_) StartStep();
  }
  void OnEnable() override {
    if (!duplicate_) EnableStep();
  }
  void OnDisable() override {
    if (!duplicate_) DisableStep();
  }
  void OnDestroy() override {
    if (duplicate_) return;
    DestroyStep();
    if (instance.get() == this) instance.Reset();
  }

 private:
  bool duplicate_ = false;
  static inline Handle<T> instance;
};

}  // namespace rb
