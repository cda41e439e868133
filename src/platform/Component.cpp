/*
 * Moves components through their lifecycle and takes them apart. RefreshState compares the state
 * the object calls for with the one reached and runs the hooks in between. Hooks may destroy the
 * component, so `destroyed_` is read again after them. DestroyNow turns the component off, undoes
 * its counts on the object and hands its ownership to the world.
 */
#include "platform/Component.h"

#include "platform/World.h"

namespace rb {

// Only the settings are copied; the object link and the woken and started flags begin afresh, so
// the copy goes through its own Awake and Start.
Component::Component(const Component& other)
    : Object(other), enabled_(other.enabled_), watchesTransform_(other.watchesTransform_) {}

Component::~Component() {
  RoutineScheduler::Orphan(this);
}

const std::string& Component::name() const {
  static const std::string none;
  return gameObject_ ? gameObject_->name : none;
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  RefreshState();
}

void Component::RefreshState() {
  if (destroyed_ || !gameObject_) return;
  bool active = gameObject_->activeInHierarchy();
  if (active && !awoken_) {
    // Set before the hook runs, as is `enabledState_` below, so a hook that leads back here does
    // not run a second time.
    awoken_ = true;
    Awake();
    if (destroyed_) return;
  }
  bool want = active && enabled_;
  if (want && !enabledState_) {
    enabledState_ = true;
    // No per-frame hook, no phase list to join (and none before registration either).
    if (frameHooks_ != 0) World::ListEnabled(this);
    OnEnable();
    if (!started_ && !destroyed_) World::QueueStart(this);
  } else if (!want && enabledState_) {
    enabledState_ = false;
    OnDisable();
  }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  if (!gameObject_ || !gameObject_->activeInHierarchy() || destroyed_) return {};
  return RoutineScheduler::Start(this, std::move(routine));
}

void Component::StopCoroutine(const RoutineHandle& handle) {
  RoutineScheduler::Stop(handle.id());
}

void Component::StopAllCoroutines() {
  RoutineScheduler::StopAll(this);
}

void Component::WatchTransform() {
  if (watchesTransform_) return;
  watchesTransform_ = true;
  // The object counts its watchers; DestroyNow takes this one off again, so the flag and the count
  // must change together.
  if (gameObject_) ++gameObject_->watchers_;
}

void Component::DestroyNow() {
  if (destroyed_) return;
  if (enabledState_) {
    enabledState_ = false;
    OnDisable();
  }
  // Set after OnDisable but before OnDestroy: from here on a repeated destroy returns early,
  // SetEnabled triggers no hooks and new coroutines are refused.
  destroyed_ = true;
  if (gameObject_ && GameObject::IsCanvas(this)) {
    --gameObject_->canvases_;
    gameObject_->ForgetCanvasPlacement();
  }
  RoutineScheduler::StopAll(this);
  // A component that never woke gets no OnDestroy, so what it acquired without waking must be
  // released in its destructor.
  if (awoken_) OnDestroy();
  RoutineScheduler::Orphan(this);
  Invalidate();
  GameObject* go = gameObject_;
  if (!go) return;
  if (watchesTransform_) --go->watchers_;
  auto& list = go->components_;
  for (auto it = list.begin(); it != list.end(); ++it)
    if (it->get() == this) {
      // Ownership is moved out before the erase; otherwise erasing the entry would delete the
      // component while its own method is still running.
      auto self = std::move(*it);
      list.erase(it);
      ++go->componentChanges_;
      ++GameObject::structureChanges_;
      World::Bury(std::move(self));
      return;
    }
}

}  // namespace rb
