// Handle calls: each finds its live record and does nothing when there is none.
#include "platform/tween/TweenHandle.h"

#include <algorithm>
#include <utility>

#include "platform/Debug.h"
#include "platform/tween/TweenManager.h"

namespace rb {

// Resolves slot and generation to a record through TweenManager::Find on each call, then writes
// plain settings straight into it and leaves restarts, kills and timeline placement to the
// manager. Setters return the handle even when the lookup fails, so a chain carries on. Pointers
// from Get are not kept, because records are reused under a new generation.
Tween* TweenHandle::Get() const {
  return TweenManager::Get().Find(slot_, generation_);
}

bool TweenHandle::IsActive() const {
  return Get() != nullptr;
}

bool TweenHandle::IsPlaying() const {
  Tween* t = Get();
  // A nested tween reads as playing whatever its sequence does: Update skips it, so its own flag
  // steers nothing.
  return t && (t->nested() || t->playing);
}

float TweenHandle::Elapsed() const {
  Tween* t = Get();
  return t ? static_cast<float>(t->Elapsed()) : 0.f;
}

float TweenHandle::Duration() const {
  Tween* t = Get();
  return t ? static_cast<float>(t->duration) : 0.f;
}

TweenHandle& TweenHandle::SetEase(Ease ease) {
  if (Tween* t = Get()) t->ease = ease;
  return *this;
}

TweenHandle& TweenHandle::SetLoops(int count, LoopType type) {
  Tween* t = Get();
  if (!t) return *this;
  // Place has already stored the delay plus the full length as this tween's span, so a later
  // change would no longer match the timeline.
  if (t->nested()) {
    Debug::LogWarning("[Tween] loops are fixed once a tween sits in a sequence");
    return *this;
  }
  // Only -1 stays negative, which IsLastLoop reads as endless; 0 or -5 becomes 1.
  t->loops = count == -1 ? -1 : std::max(count, 1);
  t->loopType = type;
  return *this;
}

TweenHandle& TweenHandle::SetDelay(float seconds) {
  Tween* t = Get();
  if (!t) return *this;
  if (t->started || t->nested()) {
    Debug::LogWarning("[Tween] a delay is fixed once the tween started or sits in a sequence");
    return *this;
  }
  // delayLeft is counted down while delay is kept for Restart to copy back; a negative or NaN
  // value becomes 0.
  t->delay = t->delayLeft = seconds > 0 ? seconds : 0;
  return *this;
}

TweenHandle& TweenHandle::SetRealTime(bool realTime) {
  if (Tween* t = Get()) t->realTime = realTime;
  return *this;
}

TweenHandle& TweenHandle::SetTarget(const Object* target) {
  if (Tween* t = Get()) t->target = Handle<Object>(const_cast<Object*>(target));
  return *this;
}

TweenHandle& TweenHandle::OnStart(std::function<void()> call) {
  // Replaces any earlier callback. A new one set from inside the running callback sticks, since
  // Run puts the old one back only if the field is still empty.
  if (Tween* t = Get()) t->onStart = std::move(call);
  return *this;
}

TweenHandle& TweenHandle::OnUpdate(std::function<void()> call) {
  if (Tween* t = Get()) t->onUpdate = std::move(call);
  return *this;
}

TweenHandle& TweenHandle::OnStepComplete(std::function<void()> call) {
  if (Tween* t = Get()) t->onStepComplete = std::move(call);
  return *this;
}

TweenHandle& TweenHandle::OnComplete(std::function<void()> call) {
  if (Tween* t = Get()) t->onComplete = std::move(call);
  return *this;
}

TweenHandle& TweenHandle::OnKill(std::function<void()> call) {
  if (Tween* t = Get()) t->onKill = std::move(call);
  return *this;
}

TweenHandle& TweenHandle::Pause() {
  if (Tween* t = Get(); t && !t->nested()) t->playing = false;
  return *this;
}

TweenHandle& TweenHandle::Play() {
  if (Tween* t = Get(); t && !t->nested()) t->playing = true;
  return *this;
}

TweenHandle& TweenHandle::Restart() {
  if (Tween* t = Get()) TweenManager::Get().Restart(*t);
  return *this;
}

void TweenHandle::Complete() {
  Kill(true);
}

void TweenHandle::Kill(bool complete) {
  if (Tween* t = Get()) TweenManager::Get().Kill(*t, complete);
}

SequenceHandle& SequenceHandle::Append(const TweenHandle& tween) {
  if (Tween* s = Get()) TweenManager::Get().Place(*s, tween, TweenManager::Placement::Append, 0);
  return *this;
}

SequenceHandle& SequenceHandle::Join(const TweenHandle& tween) {
  if (Tween* s = Get()) TweenManager::Get().Place(*s, tween, TweenManager::Placement::Join, 0);
  return *this;
}

SequenceHandle& SequenceHandle::Insert(float time, const TweenHandle& tween) {
  // A negative time becomes 0, and the sequence grows only when the tween ends past it: 1 s placed
  // at 0.5 leaves a 2 s sequence at 2 s.
  if (Tween* s = Get()) TweenManager::Get().Place(*s, tween, TweenManager::Placement::Insert, time);
  return *this;
}

SequenceHandle& SequenceHandle::AppendInterval(float seconds) {
  // lastPlacement is left alone, so a Join after the gap still lines up with the last tween
  // placed.
  if (Tween* s = Get()) TweenManager::Get().AddInterval(*s, seconds, false);
  return *this;
}

SequenceHandle& SequenceHandle::PrependInterval(float seconds) {
  if (Tween* s = Get()) TweenManager::Get().AddInterval(*s, seconds, true);
  return *this;
}

SequenceHandle& SequenceHandle::AppendCallback(std::function<void()> call) {
  // Sits at the current end and adds no length; a tween appended next shares that time but waits
  // until the call has run.
  if (Tween* s = Get()) TweenManager::Get().PlaceCallback(*s, s->duration, std::move(call));
  return *this;
}

SequenceHandle& SequenceHandle::InsertCallback(float time, std::function<void()> call) {
  if (Tween* s = Get()) TweenManager::Get().PlaceCallback(*s, time, std::move(call));
  return *this;
}

}  // namespace rb
