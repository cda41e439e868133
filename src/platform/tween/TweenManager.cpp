// Timing, callbacks, sequences and lifetime of tweens.
#include "platform/tween/TweenManager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Debug.h"
#include "platform/Time.h"
#include "platform/World.h"

namespace rb {
namespace {

// Fixed, so shakes look the same in every replay; reset with the world.
constexpr uint64_t kShakeSeed = 0x7E3D5A11C0FFEEull;
// Sequence times are sums of doubles; an end this close counts as reached.
constexpr double kTimeSlack = 1e-9;

uint32_t NextGeneration(uint32_t g) {
  return g + 1 == 0 ? 1 : g + 1;
}

}  // namespace

TweenManager& TweenManager::Make() {
  static TweenManager manager;
  instance_ = &manager;
  return manager;
}

TweenManager::TweenManager() : random_(kShakeSeed) {
  World::AddHook(FramePhase::AfterUpdate, [] { Get().Update(); });
  World::AddHook(FramePhase::Reset, [] { Get().Clear(); });
}

Tween& TweenManager::Create(TweenKind kind) {
  uint32_t slot;
  if (!free_.empty()) {
    slot = free_.back();
    free_.pop_back();
  } else {
    slot = static_cast<uint32_t>(slots_.size());
    slots_.push_back(std::make_unique<Tween>());
    slots_.back()->slot = slot;
    slots_.back()->generation = 1;
  }
  Tween& t = *slots_[slot];
  t.dead = t.free = false;
  t.kind = kind;
  t.order = nextOrder_++;
  if (kind == TweenKind::Sequence) t.ease = Ease::Linear;
  active_.push_back(&t);
  return t;
}

void TweenManager::Run(std::function<void()>& call) {
  // Run a moved-out copy: the callback may replace itself through its handle.
  std::function<void()> run = std::move(call);
  call = nullptr;
  run();
  if (!call) call = std::move(run);
}

Tween* TweenManager::Find(uint32_t slot, uint32_t generation) const {
  if (generation == 0 || slot >= slots_.size()) return nullptr;
  Tween* t = slots_[slot].get();
  return t->generation == generation && !t->dead ? t : nullptr;
}

bool TweenManager::IsLastLoop(const Tween& t) {
  return t.duration <= 0 || (t.loops >= 0 && t.loop + 1 >= t.loops);
}

// ---------------------------------------------------------------------------------------------
// Playing

void TweenManager::Update() {
  {
    Busy busy(*this);
    // Tweens created by callbacks during this pass wait for the next frame.
    const size_t n = active_.size();
    for (size_t i = 0; i < n; ++i) {
      Tween& t = *active_[i];
      if (t.dead || t.nested()) continue;
      if (t.TargetLost()) {
        Drop(t);
        continue;
      }
      if (!t.playing) continue;
      const double dt = t.realTime ? Time::unscaledDeltaTime() : Time::deltaTime();
      if (dt > 0) Advance(t, dt);
    }
  }
  if (busy_ == 0) Collect();
}

void TweenManager::AdvanceWaiting(Tween& t, double dt) {
  if (t.delayLeft > 0) {
    t.delayLeft -= dt;
    if (t.delayLeft > 0) return;
    dt = -t.delayLeft;
    t.delayLeft = 0;
  }
  if (!t.started && !Start(t)) return;
  t.loopTime += dt;
  PlayOn(t);
}

void TweenManager::PlayOn(Tween& t) {
  while (t.loopTime >= t.duration) {
    if (IsLastLoop(t)) {
      Finish(t);
      return;
    }
    if (!EndLoop(t)) return;
  }
  if (!ApplyAt(t, t.loop, t.loopTime)) return;
  Call(t.onUpdate);
}

bool TweenManager::Start(Tween& t) {
  t.started = true;
  t.Capture(random_);
  Call(t.onStart);
  return !t.dead;
}

bool TweenManager::EndLoop(Tween& t) {
  if (!ApplyAt(t, t.loop, t.duration)) return false;
  Call(t.onStepComplete);
  if (t.dead) return false;
  t.loopTime -= t.duration;
  ++t.loop;
  // A yoyo turns round here and re-arms its callbacks as it runs back over them.
  if (t.kind == TweenKind::Sequence && t.loopType != LoopType::Yoyo) {
    RetreatChildren(t, 0, true);
    t.sequenceTime = 0;
    for (auto& c : t.callbacks) c.fired = false;
  }
  return !t.dead;
}

void TweenManager::Finish(Tween& t) {
  if (t.loops >= 0) t.loop = std::max(t.loops - 1, 0);
  t.loopTime = t.duration;
  if (!ApplyAt(t, t.loop, t.duration)) return;
  Call(t.onUpdate);
  if (t.dead) return;
  Call(t.onStepComplete);
  if (t.dead) return;
  if (t.nested()) {
    // Stays with its sequence, which may play it again in a later loop.
    t.finished = true;
    Call(t.onComplete);
    return;
  }
  MarkDead(t);
  Call(t.onComplete);
  KillChildren(t);
  Call(t.onKill);
}

void TweenManager::CompleteNow(Tween& t) {
  if (!t.started && !Start(t)) return;
  if (t.nested())
    ForwardTo(t, t.FullDuration(), true);
  else
    Finish(t);
}

// ---------------------------------------------------------------------------------------------
// Sequences. Children sit on the timeline by start time; moving the playhead forward advances
// them in that order (so a later tween of the same property wins), moving it back retreats them
// in reverse order. Callbacks split a forward move, so everything before them has happened.

void TweenManager::DriveAt(Tween& s, int loop, double time) {
  // In double when linear, so children and callbacks meet their times exactly.
  double u = s.duration > 0 ? std::clamp(time / s.duration, 0.0, 1.0) : 1.0;
  if (s.loopType == LoopType::Yoyo && (loop & 1)) u = 1 - u;
  const double e = s.ease == Ease::Linear ? u : Easing::Evaluate(s.ease, static_cast<float>(u));
  const double to = e >= 1 ? s.duration : std::clamp(e * s.duration, 0.0, s.duration);
  const double from = s.sequenceTime;
  if (to >= from) {
    for (;;) {
      SequenceCallback* next = nullptr;
      for (auto& c : s.callbacks) {
        if (c.time > to) break;
        if (!c.fired) {
          next = &c;
          break;
        }
      }
      if (!next) break;
      if (!AdvanceChildren(s, next->time, true)) return;
      next->fired = true;
      s.sequenceTime = std::max(s.sequenceTime, next->time);
      Call(next->call);
      if (s.dead) return;
    }
    if (!AdvanceChildren(s, to, false)) return;
  } else {
    RetreatChildren(s, to, false);
    if (s.dead) return;
    for (auto& c : s.callbacks)
      if (c.time > to || to <= 0) c.fired = false;
  }
  s.sequenceTime = to;
}

// Inline in DriveAt, its only caller: a playing sequence comes through here every frame.
[[gnu::always_inline]] inline bool TweenManager::AdvanceChildren(Tween& s, double to,
                                                                 bool beforeCallback) {
  // A playing sequence takes no new children and keeps its records until the pass is over, so
  // the list stays as it is while the children's callbacks run.
  const size_t n = s.items.size();
  for (size_t i = 0; i < n; ++i) {
    const SequenceItem& item = s.items[i];
    // At a callback's time, tweens ending there have ended and tweens starting there wait.
    if (to < item.start || (beforeCallback && to == item.start)) break;
    Tween* c = Find(item.slot, item.generation);
    if (!c) continue;
    if (c->TargetLost()) {
      Drop(*c);
      continue;
    }
    if (c->finished) continue;
    const bool reachedEnd = to >= item.start + item.span - kTimeSlack;
    const double play = std::min(to - item.start, item.span) - c->delay;
    if (play < 0 && !reachedEnd) continue;
    if (c->started && play <= c->Elapsed() && !reachedEnd) continue;
    ForwardTo(*c, std::max(play, 0.0), reachedEnd);
    if (s.dead) return false;
  }
  return true;
}

void TweenManager::RetreatChildren(Tween& s, double to, bool rewind) {
  for (size_t i = s.items.size(); i-- > 0;) {
    const SequenceItem item = s.items[i];
    Tween* c = Find(item.slot, item.generation);
    if (!c) continue;
    if (c->TargetLost()) {
      Drop(*c);
      continue;
    }
    if (!c->started) continue;
    const double play = std::max(std::clamp(to - item.start, 0.0, item.span) - c->delay, 0.0);
    const double at = c->finished ? c->FullDuration() : c->Elapsed();
    if (play >= at && !rewind) continue;
    SetBack(*c, play);
    if (s.dead) return;
  }
}

void TweenManager::ForwardAcross(Tween& c, double play, bool reachedEnd) {
  if (!c.started && !Start(c)) return;
  if (reachedEnd || c.duration <= 0 || play >= c.FullDuration()) {
    while (!IsLastLoop(c))
      if (!EndLoop(c)) return;
    Finish(c);
    return;
  }
  // A single loop (the usual child) is always in loop 0 here.
  const int k =
      c.loops == 1 ? 0 : std::min(static_cast<int>(std::floor(play / c.duration)), c.loops - 1);
  while (c.loop < k)
    if (!EndLoop(c)) return;
  c.loopTime = play - k * c.duration;
  if (!ApplyAt(c, c.loop, c.loopTime)) return;
  Call(c.onUpdate);
}

void TweenManager::SetBack(Tween& c, double play) {
  int k = 0;
  if (c.duration > 0)
    k = std::clamp(static_cast<int>(std::floor(play / c.duration)), 0, std::max(c.loops - 1, 0));
  c.loop = k;
  c.loopTime = c.duration > 0 ? play - k * c.duration : 0;
  c.finished = false;
  ApplyAt(c, k, c.loopTime);
}

bool TweenManager::Place(Tween& s, const TweenHandle& handle, Placement placement, double time) {
  if (s.kind != TweenKind::Sequence) return false;
  if (s.started || s.nested()) {
    Debug::LogError("[Tween] a sequence takes no new tweens once it plays or sits in another");
    return false;
  }
  Tween* c = Find(handle.slot_, handle.generation_);
  const char* problem = nullptr;
  if (!c)
    problem = "the tween is no longer active";
  else if (c == &s)
    problem = "a sequence cannot hold itself";
  else if (c->nested())
    problem = "the tween already sits in a sequence";
  else if (c->started || c->Elapsed() > 0)
    problem = "the tween has already started";
  else if (c->loops < 0)
    problem = "a tween that loops forever would never let the sequence end";
  if (problem) {
    Debug::LogError(std::string("[Tween] cannot add to sequence: ") + problem);
    return false;
  }
  double start = 0;
  switch (placement) {
    case Placement::Append:
      start = s.duration;
      break;
    case Placement::Join:
      start = s.lastPlacement;
      break;
    case Placement::Insert:
      start = std::max(time, 0.0);
      break;
  }
  s.lastPlacement = start;
  SequenceItem item{c->slot, c->generation, start, c->delay + c->FullDuration()};
  auto at = std::upper_bound(s.items.begin(), s.items.end(), start,
                             [](double t, const SequenceItem& i) { return t < i.start; });
  s.items.insert(at, item);
  s.duration = std::max(s.duration, start + item.span);
  c->parentSlot = s.slot;
  c->parentGeneration = s.generation;
  c->playing = true;
  sweepDue_ = true;  // the child leaves the top-level list
  return true;
}

void TweenManager::PlaceCallback(Tween& s, double time, std::function<void()> call) {
  if (s.kind != TweenKind::Sequence) return;
  if (s.started || s.nested()) {
    Debug::LogError("[Tween] a sequence takes no new callbacks once it plays or sits in another");
    return;
  }
  time = std::max(time, 0.0);
  auto at = std::upper_bound(s.callbacks.begin(), s.callbacks.end(), time,
                             [](double t, const SequenceCallback& c) { return t < c.time; });
  s.callbacks.insert(at, SequenceCallback{time, std::move(call), false});
  s.duration = std::max(s.duration, time);
}

void TweenManager::AddInterval(Tween& s, double seconds, bool prepend) {
  if (s.kind != TweenKind::Sequence || !(seconds > 0)) return;
  if (s.started || s.nested()) {
    Debug::LogError("[Tween] a sequence takes no new intervals once it plays or sits in another");
    return;
  }
  if (prepend) {
    for (auto& i : s.items) i.start += seconds;
    for (auto& c : s.callbacks) c.time += seconds;
    s.lastPlacement += seconds;
  }
  s.duration += seconds;
}

// ---------------------------------------------------------------------------------------------
// Ending

void TweenManager::Kill(Tween& t, bool complete) {
  Busy busy(*this);
  if (t.dead) return;
  if (t.TargetLost()) {
    Drop(t);
    return;
  }
  if (complete) CompleteNow(t);
  if (!t.dead) KillTree(t);
}

void TweenManager::KillTree(Tween& t) {
  MarkDead(t);
  KillChildren(t);
  Call(t.onKill);
}

void TweenManager::KillChildren(Tween& t) {
  for (size_t i = 0; i < t.items.size(); ++i)
    if (Tween* c = Find(t.items[i].slot, t.items[i].generation)) KillTree(*c);
}

void TweenManager::Drop(Tween& t) {
  MarkDead(t);
  for (auto& item : t.items)
    if (Tween* c = Find(item.slot, item.generation)) Drop(*c);
}

void TweenManager::Restart(Tween& t) {
  Busy busy(*this);
  if (t.dead) return;
  if (t.TargetLost()) {
    Drop(t);
    return;
  }
  if (t.nested()) {
    Debug::LogWarning("[Tween] a tween inside a sequence restarts with its sequence");
    return;
  }
  if (t.started) {
    if (t.kind == TweenKind::Sequence) {
      RetreatChildren(t, 0, true);
      t.sequenceTime = 0;
      for (auto& c : t.callbacks) c.fired = false;
    } else {
      t.ApplyLeaf(0, 0);
    }
    if (t.dead) return;
  }
  t.loop = 0;
  t.loopTime = 0;
  t.delayLeft = t.delay;
  t.playing = true;
}

int TweenManager::KillTarget(const Object* target, bool complete) {
  if (!target) return 0;
  Busy busy(*this);
  const Handle<Object> key(const_cast<Object*>(target));
  std::vector<std::pair<uint64_t, TweenHandle>> matches;
  for (auto& t : slots_)
    if (!t->dead && t->target == key) matches.push_back({t->order, HandleOf(*t)});
  std::sort(matches.begin(), matches.end(),
            [](const auto& a, const auto& b) { return a.first < b.first; });
  int killed = 0;
  for (auto& [order, h] : matches)
    if (Tween* t = Find(h.slot_, h.generation_)) {
      Kill(*t, complete);
      ++killed;
    }
  return killed;
}

void TweenManager::KillAll() {
  Busy busy(*this);
  std::vector<TweenHandle> all;
  for (const Tween* t : active_)
    if (!t->dead && !t->nested()) all.push_back(HandleOf(*t));
  for (auto& h : all)
    if (Tween* t = Find(h.slot_, h.generation_)) Kill(*t, false);
}

bool TweenManager::IsTweening(const Object* target) const {
  if (!target) return false;
  const Handle<Object> key(const_cast<Object*>(target));
  for (auto& t : slots_)
    if (!t->dead && t->target == key) return true;
  return false;
}

size_t TweenManager::ActiveCount() const {
  size_t n = 0;
  for (const Tween* t : active_)
    if (!t->dead && !t->nested()) ++n;
  return n;
}

void TweenManager::Collect() {
  // Nothing died and nothing went into a sequence: every entry stays.
  if (!sweepDue_) return;
  sweepDue_ = false;
  size_t kept = 0;
  for (size_t i = 0; i < active_.size(); ++i) {
    Tween& t = *active_[i];
    // Tweens inside sequences are freed with their sequence, perhaps earlier in this pass.
    if (t.free || t.nested()) continue;
    if (t.dead) {
      Release(t);
      continue;
    }
    active_[kept++] = active_[i];
  }
  active_.resize(kept);
}

void TweenManager::Release(Tween& t) {
  if (t.free) return;
  for (auto& item : t.items) {
    Tween& c = *slots_[item.slot];
    if (c.generation == item.generation) Release(c);
  }
  t.generation = NextGeneration(t.generation);
  t.Recycle();
  free_.push_back(t.slot);
}

void TweenManager::Clear() {
  random_ = kShakeSeed;
  if (busy_ > 0) {
    // Called from inside a callback: silence everything now, free it after the callbacks.
    for (auto& t : slots_) MarkDead(*t);
    return;
  }
  // Records stay (with new generations) so handles kept across the reset read inactive.
  active_.clear();
  free_.clear();
  sweepDue_ = false;
  for (size_t i = slots_.size(); i-- > 0;) {
    Tween& t = *slots_[i];
    t.generation = NextGeneration(t.generation);
    t.Recycle();
    free_.push_back(t.slot);
  }
}

}  // namespace rb
