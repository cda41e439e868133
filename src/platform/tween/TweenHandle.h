// Small value handles to tweens and sequences. A handle names its tween by slot and generation,
// so once the tween finished or was killed the handle reads inactive and every call is a no-op.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

#include "platform/Object.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"

namespace rb {

class TweenHandle {
 public:
  TweenHandle() = default;

  // Alive: not yet finished nor killed (paused and waiting tweens are active).
  bool IsActive() const;
  explicit operator bool() const { return IsActive(); }
  // Active and not paused.
  bool IsPlaying() const;
  // Seconds played over all loops, without the delay; 0 when inactive.
  float Elapsed() const;
  // Seconds of one loop (a sequence: its whole length); 0 when inactive.
  float Duration() const;

  // Settings; each returns the handle so calls chain. Delay and loops are fixed once the tween
  // has started or joined a sequence.
  TweenHandle& SetEase(Ease ease);
  // `count` -1 loops forever; any other count below 1 plays once.
  TweenHandle& SetLoops(int count, LoopType type = LoopType::Restart);
  TweenHandle& SetDelay(float seconds);
  // Real-time tweens ignore the time scale (they run while play is paused).
  TweenHandle& SetRealTime(bool realTime = true);
  // For Tweens::Kill and IsTweening; the tween dies silently once the target is destroyed.
  TweenHandle& SetTarget(const Object* target);

  // Callbacks run on the frame loop. OnStart: first play after the delay. OnUpdate: after every
  // change of the value. OnStepComplete: at the end of every loop. OnComplete: once, at the end
  // (the tween is already inactive then). OnKill: when the tween dies, by completion or a kill,
  // except when it dies because its target was destroyed.
  TweenHandle& OnStart(std::function<void()> call);
  TweenHandle& OnUpdate(std::function<void()> call);
  TweenHandle& OnStepComplete(std::function<void()> call);
  TweenHandle& OnComplete(std::function<void()> call);
  TweenHandle& OnKill(std::function<void()> call);

  // Tweens inside a sequence follow their sequence and ignore these three.
  TweenHandle& Pause();
  TweenHandle& Play();
  // Back to the start values and the start of the delay, playing.
  TweenHandle& Restart();
  // Jumps to the end value and runs OnComplete (and OnKill). A tween that loops forever ends
  // at the end of the loop it is in.
  void Complete();
  void Kill(bool complete = false);

  bool operator==(const TweenHandle&) const = default;

 protected:
  TweenHandle(uint32_t slot, uint32_t generation) : slot_(slot), generation_(generation) {}
  Tween* Get() const;

 private:
  friend class TweenManager;
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;  // 0: names nothing
};

// A sequence of tweens placed on one timeline. Tweens join it before it starts playing; from
// then on the sequence drives them (their own delay shifts them on the timeline, their loops,
// ease and callbacks still apply). A sequence plays linearly unless given an ease.
class SequenceHandle : public TweenHandle {
 public:
  SequenceHandle() = default;

  // After everything placed so far.
  SequenceHandle& Append(const TweenHandle& tween);
  // At the same time as the tween placed last by Append, Join or Insert.
  SequenceHandle& Join(const TweenHandle& tween);
  // At `time` seconds from the sequence's start.
  SequenceHandle& Insert(float time, const TweenHandle& tween);
  SequenceHandle& AppendInterval(float seconds);
  // Moves everything placed so far later by `seconds`.
  SequenceHandle& PrependInterval(float seconds);
  // Callbacks run when the playhead reaches them moving forward, once per loop.
  SequenceHandle& AppendCallback(std::function<void()> call);
  SequenceHandle& InsertCallback(float time, std::function<void()> call);

  SequenceHandle& SetEase(Ease ease) { return Self(TweenHandle::SetEase(ease)); }
  SequenceHandle& SetLoops(int count, LoopType type = LoopType::Restart) {
    return Self(TweenHandle::SetLoops(count, type));
  }
  SequenceHandle& SetDelay(float seconds) { return Self(TweenHandle::SetDelay(seconds)); }
  SequenceHandle& SetRealTime(bool realTime = true) {
    return Self(TweenHandle::SetRealTime(realTime));
  }
  SequenceHandle& SetTarget(const Object* target) { return Self(TweenHandle::SetTarget(target)); }
  SequenceHandle& OnStart(std::function<void()> c) {
    return Self(TweenHandle::OnStart(std::move(c)));
  }
  SequenceHandle& OnUpdate(std::function<void()> c) {
    return Self(TweenHandle::OnUpdate(std::move(c)));
  }
  SequenceHandle& OnStepComplete(std::function<void()> c) {
    return Self(TweenHandle::OnStepComplete(std::move(c)));
  }
  SequenceHandle& OnComplete(std::function<void()> c) {
    return Self(TweenHandle::OnComplete(std::move(c)));
  }
  SequenceHandle& OnKill(std::function<void()> c) {
    return Self(TweenHandle::OnKill(std::move(c)));
  }
  SequenceHandle& Pause() { return Self(TweenHandle::Pause()); }
  SequenceHandle& Play() { return Self(TweenHandle::Play()); }
  SequenceHandle& Restart() { return Self(TweenHandle::Restart()); }

 private:
  friend class TweenManager;
  explicit SequenceHandle(const TweenHandle& h) : TweenHandle(h) {}
  SequenceHandle& Self(TweenHandle&) { return *this; }
};

}  // namespace rb
