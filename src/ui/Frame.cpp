/*
 * Moves a frame through its states. Show, Hide, Pause and Resume set the flag, raise the matching
 * event and then call a virtual hook for the visible part, so listeners hear of a change before
 * the hook runs. The default hooks act at once and ignore the instant flag. An override of OnShow
 * has to call its callback, because both the shown report and the caller's onCompleted depend on
 * it, and an override of OnHide has to see that RunOneShotHide runs.
 */
#include "ui/Frame.h"

#include <utility>

#include "ui/FrameReport.h"
#include "ui/HUD.h"

namespace rb {

void FrameEvent::AddListener(const void* owner, std::function<void(Frame*)> listener) {
  RemoveListener(owner);
  listeners_.emplace_back(owner, std::move(listener));
}

void FrameEvent::RemoveListener(const void* owner) {
  // A null owner matches nothing, so listeners added with one pile up and cannot be removed.
  std::erase_if(listeners_, [owner](auto& l) { return owner && l.first == owner; });
}

void FrameEvent::Invoke(Frame* frame) const {
  // Walking a copy lets a listener add or remove listeners during the call; one removed meanwhile
  // is still called this time.
  const auto now = listeners_;
  for (auto& [owner, listener] : now) listener(frame);
}

// Listeners are copied with their owners, so the copy's events reach the same listeners as the
// original's. The one-shot hide callback is not copied.
Frame::Frame(const Frame& other)
    : Component(other),
      IBindsNodes(other),
      onShowed(other.onShowed),
      onHidden(other.onHidden),
      onPaused(other.onPaused),
      onResumed(other.onResumed),
      screenID(other.screenID),
      hasTriggerSpecial(other.hasTriggerSpecial),
      namePreviousFrame(other.namePreviousFrame) {}

void Frame::SetShowed(bool value) {
  showed = value;
  // The hidden line answers a shown line: a frame hidden before its show completed has printed
  // none, so it prints none here.
  if (!value && reportedShown_) {
    reportedShown_ = false;
    FrameReport::Hidden(*this);
  }
  (value ? onShowed : onHidden).Invoke(this);
}

void Frame::SetPaused(bool value) {
  paused = value;
  (value ? onPaused : onResumed).Invoke(this);
}

HUDBase* Frame::Hud() const {
  return hud.get();
}

Frame* Frame::Initialize(HUDBase* owner) {
  if (initialized) return this;
  hud = owner;
  initialized = true;
  showed = false;
  // Listeners attached before this point hear onHidden and then onResumed once, before
  // OnInitialize, although the frame was never shown.
  onHidden.Invoke(this);
  SetPaused(false);
  OnInitialize(owner);
  return this;
}

Frame* Frame::Show(Callback onCompleted, bool instant) {
  SetShowed(true);
  SetPaused(false);
  // The report's line comes once the frame has come to rest, so its button rects are the ones
  // a click will meet.
  Handle<Frame> self = this;
  OnShow(
      [self, done = std::move(onCompleted)] {
        // By the time the show completes the frame may be destroyed or hidden again; that skips
        // the report, but done still runs.
        Frame* f = self.get();
        if (f && f->showed && !f->reportedShown_) {
          f->reportedShown_ = true;
          FrameReport::Shown(*f);
        }
        if (done) done();
      },
      instant);
  return this;
}

Frame* Frame::Hide(Callback onCompleted, bool instant) {
  SetShowed(false);
  OnHide(std::move(onCompleted), instant);
  return this;
}

Frame* Frame::Pause(Callback onCompleted, bool instant) {
  if (paused) return this;
  SetPaused(true);
  OnPause(std::move(onCompleted), instant);
  return this;
}

Frame* Frame::Resume(Callback onCompleted, bool instant) {
  if (!paused) return this;
  SetPaused(false);
  OnResume(std::move(onCompleted), instant);
  return this;
}

Frame* Frame::OnBack() {
  SetShowed(false);
  OnHide({}, false);
  return this;
}

void Frame::OnInitialize(HUDBase*) {}

void Frame::OnShow(Callback onCompleted, bool) {
  gameObject()->SetActive(true);
  if (onCompleted) onCompleted();
}

void Frame::OnHide(Callback onCompleted, bool) {
  gameObject()->SetActive(false);
  if (onCompleted) onCompleted();
  RunOneShotHide();
}

void Frame::OnPause(Callback onCompleted, bool) {
  if (onCompleted) onCompleted();
}

void Frame::OnResume(Callback onCompleted, bool) {
  if (onCompleted) onCompleted();
}

std::string Frame::GetCurrentNameFrame() const {
  return gameObject() ? gameObject()->name : "";
}

std::string Frame::GetPreviousNameFrame() const {
  return namePreviousFrame.empty() ? "null" : namePreviousFrame;
}

void Frame::SpecialTrigger(Callback onCompleted) {
  if (onCompleted) onCompleted();
}

void Frame::RunOneShotHide() {
  // The callback is cleared before it runs, so it may set a new one or hide the frame again
  // without being run twice.
  if (Callback once = std::exchange(onOneShotHide, {})) once();
}

}  // namespace rb
