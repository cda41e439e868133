// Owns every tween and runs them once per frame after the components' Update, in creation
// order. Records are recycled, so short tweens (a ball leg each) cost no allocation once warm.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/tween/Tween.h"
#include "platform/tween/TweenHandle.h"

namespace rb {

class TweenManager {
 public:
  // The one manager; joins the frame loop (tween update, world reset) on first use.
  static TweenManager& Get() {
    if (!instance_) [[unlikely]]
      return Make();
    return *instance_;
  }

  // A new top-level record of `kind`, playing from the next tween update.
  Tween& Create(TweenKind kind);
  static TweenHandle HandleOf(const Tween& tween) { return {tween.slot, tween.generation}; }
  static SequenceHandle SequenceOf(const Tween& tween) { return SequenceHandle(HandleOf(tween)); }
  // The live record a handle names, or nullptr.
  Tween* Find(uint32_t slot, uint32_t generation) const;

  void Kill(Tween& tween, bool complete);
  void Restart(Tween& tween);

  enum class Placement { Append, Join, Insert };
  // Puts the tween `child` on the timeline of `sequence`; false (and a log line) when it cannot.
  bool Place(Tween& sequence, const TweenHandle& child, Placement placement, double time);
  void PlaceCallback(Tween& sequence, double time, std::function<void()> call);
  void AddInterval(Tween& sequence, double seconds, bool prepend);

  // Every tween with `target` (inside sequences too), in creation order; returns how many.
  int KillTarget(const Object* target, bool complete);
  void KillAll();
  bool IsTweening(const Object* target) const;
  // Live tweens and sequences, not counting the tweens inside sequences.
  size_t ActiveCount() const;
  // Records held, in use or waiting to be reused.
  size_t RecordCount() const { return slots_.size(); }

  // One frame of tweens; run by the frame loop.
  void Update();
  // Drops everything without callbacks (world reset).
  void Clear();

 private:
  TweenManager();
  [[gnu::noinline]] static TweenManager& Make();
  static inline TweenManager* instance_ = nullptr;  // set by Make, on the first Get
  // Records are freed only when no tween callback is running, so a callback may kill or create
  // tweens (its own included) without pulling a record out from under the caller.
  struct Busy {
    explicit Busy(TweenManager& m) : manager(m) { ++manager.busy_; }
    ~Busy() { --manager.busy_; }
    TweenManager& manager;
  };

  void Advance(Tween& t, double dt) {
    // Most frames a tween is past its delay and stays inside its loop.
    if (t.delayLeft <= 0 && t.started) {
      t.loopTime += dt;
      if (t.loopTime < t.duration) {
        if (ApplyAt(t, t.loop, t.loopTime)) Call(t.onUpdate);
      } else {
        PlayOn(t);
      }
      return;
    }
    AdvanceWaiting(t, dt);
  }
  // Advance for a tween in its delay or not yet started.
  void AdvanceWaiting(Tween& t, double dt);
  // Plays `t` at its loop time: through loop ends and its end, then the value and OnUpdate.
  void PlayOn(Tween& t);
  bool Start(Tween& t);
  // Sets the value (drives the sequence) for `time` into loop `loop`; false once `t` died.
  bool ApplyAt(Tween& t, int loop, double time) {
    if (t.kind == TweenKind::Sequence)
      DriveAt(t, loop, time);
    else if (t.kind != TweenKind::Interval)  // a delayed call or gap drives nothing
      t.ApplyLeaf(loop, time);
    return !t.dead;
  }
  // Moves the playhead of `sequence` to the moment of `time` into loop `loop`.
  void DriveAt(Tween& sequence, int loop, double time);
  bool EndLoop(Tween& t);
  void Finish(Tween& t);
  void CompleteNow(Tween& t);
  void KillTree(Tween& t);
  void KillChildren(Tween& t);
  void Drop(Tween& t);
  static bool IsLastLoop(const Tween& t);

  bool AdvanceChildren(Tween& sequence, double to, bool beforeCallback);
  // `rewind`: back to the start, even tweens that end at once (a new loop replays them).
  void RetreatChildren(Tween& sequence, double to, bool rewind);
  void ForwardTo(Tween& child, double play, bool reachedEnd) {
    // Most frames a child plays on inside its only loop.
    if (child.started && child.loops == 1 && !reachedEnd && child.duration > 0 &&
        play < child.duration) {
      child.loopTime = play;
      if (ApplyAt(child, child.loop, play)) Call(child.onUpdate);
      return;
    }
    ForwardAcross(child, play, reachedEnd);
  }
  // ForwardTo when the child starts, changes loop or reaches its end.
  void ForwardAcross(Tween& child, double play, bool reachedEnd);
  void SetBack(Tween& child, double play);

  // Every way a record dies goes through here, so Collect knows there is something to free.
  void MarkDead(Tween& t) {
    t.dead = true;
    sweepDue_ = true;
  }
  void Collect();
  void Release(Tween& t);
  static void Call(std::function<void()>& call) {
    if (call) Run(call);
  }
  static void Run(std::function<void()>& call);

  std::vector<std::unique_ptr<Tween>> slots_;
  std::vector<uint32_t> free_;
  std::vector<Tween*> active_;  // top-level records in creation order
  uint64_t nextOrder_ = 1;
  uint64_t random_;
  int busy_ = 0;
  // Set when a record in `active_` died or went into a sequence since the last Collect.
  bool sweepDue_ = false;
};

}  // namespace rb
