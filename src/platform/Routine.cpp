#include "platform/Routine.h"

#include <algorithm>
#include <vector>

#include "platform/Component.h"
#include "platform/Debug.h"
#include "platform/Time.h"

namespace rb {

struct RoutineTask {
  uint64_t id = 0;
  Handle<Component> owner;
  Routine::handle_type root;
  Routine::handle_type leaf;  // the innermost routine, the one that waits
  bool stopped = false;
  bool running = false;
  bool gone = false;      // erased while the scheduler ticks: its entry goes when the tick ends
  bool orphaned = false;  // counted in SchedulerState::ownerless, no longer in its owner's count

  // Every task that is not erased is counted once: in its owner's `routines_`, or once the
  // owner is gone, in the scheduler's ownerless count.
  void Count(size_t& ownerless) {
    if (Component* o = owner.get()) {
      ++o->routines_;
    } else {
      orphaned = true;
      ++ownerless;
    }
  }
  void Uncount(size_t& ownerless) {
    if (orphaned) {
      --ownerless;
    } else if (Component* o = owner.get()) {
      --o->routines_;
    }
  }
};

namespace {

struct SchedulerState {
  ~SchedulerState();
  // In id order, as ids only grow. While a tick runs, erased tasks stay in place (marked gone),
  // so the tick walks the list by index; they are dropped when it ends.
  std::vector<std::unique_ptr<RoutineTask>> tasks;
  uint64_t nextId = 1;
  bool ticking = false;
  size_t gone = 0;       // entries marked gone in this tick
  size_t ownerless = 0;  // tasks not erased whose owner went away
};

// Read several times per routine and frame: a plain pointer test, the state made on first use.
SchedulerState* scheduler = nullptr;

// Components that outlive the state at exit must not reach it.
SchedulerState::~SchedulerState() {
  scheduler = nullptr;
}

[[gnu::noinline]] SchedulerState& MakeState() {
  static SchedulerState s;
  scheduler = &s;
  return s;
}

inline SchedulerState& State() {
  if (!scheduler) [[unlikely]]
    return MakeState();
  return *scheduler;
}

// Where the task with `id` is, or would be, in the list.
auto Place(std::vector<std::unique_ptr<RoutineTask>>& tasks, uint64_t id) {
  return std::lower_bound(
      tasks.begin(), tasks.end(), id,
      [](const std::unique_ptr<RoutineTask>& t, uint64_t v) { return t->id < v; });
}

RoutineTask* FindTask(uint64_t id) {
  auto& tasks = State().tasks;
  auto it = Place(tasks, id);
  if (it == tasks.end() || (*it)->id != id || (*it)->gone) return nullptr;
  return it->get();
}

bool WaitIsOver(Routine::promise_type& p) {
  using K = Routine::WaitKind;
  switch (p.wait) {
    case K::None:
      return true;
    // A timed wait lasts at least until the next frame, even for zero seconds.
    case K::GameTime:
      return Time::frameCount() > p.frame && Time::time() >= p.resumeAt;
    case K::RealTime:
      return Time::frameCount() > p.frame && Time::unscaledTime() >= p.resumeAt;
    case K::Frame:
      return Time::frameCount() > p.frame;
    case K::Until:
      return !p.condition || p.condition();
    case K::While:
      return !p.condition || !p.condition();
  }
  return true;
}

// A wait on time or frames that is not over yet (false for every other wait).
inline bool TimedWaitPending(const Routine::promise_type& p) {
  using K = Routine::WaitKind;
  switch (p.wait) {
    case K::GameTime:
      return !(Time::frameCount() > p.frame && Time::time() >= p.resumeAt);
    case K::RealTime:
      return !(Time::frameCount() > p.frame && Time::unscaledTime() >= p.resumeAt);
    case K::Frame:
      return !(Time::frameCount() > p.frame);
    default:
      return false;
  }
}

// Runs the task until its leaf waits again or the whole routine ends. A nested routine that
// starts or finishes suspends after making another routine the leaf with no wait; the loop
// resumes that one here. Handing over by symmetric transfer instead would need wasm tail calls,
// which not every browser has.
void Resume(RoutineTask& task) {
  task.running = true;
  Routine::handle_type next = task.leaf;
  do {
    next.promise().wait = Routine::WaitKind::None;
    next.resume();
    next = task.leaf;
  } while (!next.done() && next.promise().wait == Routine::WaitKind::None);
  task.running = false;
}

// Takes the task out (it can no longer be found) and destroys its routines with their frames.
void Erase(RoutineTask* task) {
  SchedulerState& s = State();
  task->Uncount(s.ownerless);
  if (s.ticking) {
    task->gone = true;
    ++s.gone;
    if (task->root) task->root.destroy();
    return;
  }
  auto it = Place(s.tasks, task->id);
  auto owned = std::move(*it);
  s.tasks.erase(it);
  if (owned->root) owned->root.destroy();
}

void Erase(uint64_t id) {
  if (RoutineTask* task = FindTask(id)) Erase(task);
}

}  // namespace

void Routine::promise_type::FinalAwaiter::await_suspend(handle_type h) noexcept {
  auto& p = h.promise();
  if (p.parent && p.task) p.task->leaf = p.parent;
}

void Routine::promise_type::unhandled_exception() {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    Debug::LogException(std::string("Routine failed: ") + e.what());
  } catch (...) {
    Debug::LogException("Routine failed with an unknown error");
  }
  if (task) task->stopped = true;
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitForSeconds w) {
  wait = WaitKind::GameTime;
  resumeAt = Time::time() + w.seconds;
  frame = Time::frameCount();
  RoutineScheduler::WakeAt(resumeAt);
  return {};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(
    WaitForSecondsRealtime w) {
  wait = WaitKind::RealTime;
  resumeAt = Time::unscaledTime() + w.seconds;
  frame = Time::frameCount();
  RoutineScheduler::WakeAtReal(resumeAt);
  return {};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
  wait = WaitKind::Frame;
  frame = Time::frameCount();
  RoutineScheduler::look_ = true;
  return {};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitUntil w) {
  wait = WaitKind::Until;
  condition = std::move(w.condition);
  RoutineScheduler::look_ = true;
  return {};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitWhile w) {
  wait = WaitKind::While;
  condition = std::move(w.condition);
  RoutineScheduler::look_ = true;
  return {};
}

void Routine::promise_type::NestedAwaiter::await_suspend(handle_type parent) noexcept {
  auto& cp = child.handle_.promise();
  cp.parent = parent;
  cp.task = parent.promise().task;
  cp.wait = WaitKind::None;
  if (cp.task) cp.task->leaf = child.handle_;
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool RoutineHandle::IsRunning() const {
  return id_ != 0 && RoutineScheduler::IsRunning(id_);
}

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
  if (!routine.valid()) return {};
  auto& s = State();
  auto task = std::make_unique<RoutineTask>();
  task->id = s.nextId++;
  task->owner = owner;
  task->root = routine.release();
  task->leaf = task->root;
  task->root.promise().task = task.get();
  RoutineTask* raw = task.get();
  uint64_t id = raw->id;
  raw->Count(s.ownerless);
  s.tasks.push_back(std::move(task));
  Resume(*raw);
  raw = FindTask(id);
  if (raw && (raw->root.done() || raw->stopped)) {
    Erase(id);
    return RoutineHandle(id);
  }
  return RoutineHandle(id);
}

void RoutineScheduler::Stop(uint64_t id) {
  RoutineTask* t = FindTask(id);
  if (!t) return;
  if (t->running) {
    t->stopped = true;  // destroyed once it suspends
    look_ = true;
    return;
  }
  Erase(id);
}

void RoutineScheduler::StopAll(const Component* owner) {
  SchedulerState& s = State();
  // A whole subtree is stopped at a time (a pooled effect going back): most own no routine, and
  // there is nothing to look for unless some task lost its owner.
  if (owner && owner->routines_ == 0 && s.ownerless == 0) return;
  auto& tasks = s.tasks;
  auto stops = [owner](const std::unique_ptr<RoutineTask>& t) {
    if (t->gone) return false;
    const Component* o = t->owner.get();
    return o == owner || o == nullptr;
  };
  auto first = std::find_if(tasks.begin(), tasks.end(), stops);
  if (first == tasks.end()) return;
  std::vector<uint64_t> ids;
  for (auto it = first; it != tasks.end(); ++it)
    if (stops(*it)) ids.push_back((*it)->id);
  for (uint64_t id : ids) Stop(id);
}

void RoutineScheduler::Orphan(Component* owner) {
  if (owner->routines_ == 0 || !scheduler) return;
  SchedulerState& s = *scheduler;
  for (auto& t : s.tasks)
    if (!t->gone && !t->orphaned && t->owner.get() == owner) {
      t->orphaned = true;
      ++s.ownerless;
    }
  owner->routines_ = 0;
}

bool RoutineScheduler::IsRunning(uint64_t id) {
  RoutineTask* t = FindTask(id);
  return t && !t->stopped && !t->root.done();
}

// Keeps a routine the tick leaves waiting in the next tick's view.
void RoutineScheduler::Fold(const Routine::promise_type& wait) {
  using K = Routine::WaitKind;
  switch (wait.wait) {
    case K::GameTime:
      WakeAt(wait.resumeAt);
      break;
    case K::RealTime:
      WakeAtReal(wait.resumeAt);
      break;
    default:
      look_ = true;
  }
}

void RoutineScheduler::Walk() {
  // Routines may start and stop others: the tick visits the tasks there were when it began, in
  // order, skipping those erased meanwhile (they keep their place until the end of the tick).
  SchedulerState& s = State();
  s.ticking = true;
  wakeAt_ = wakeAtReal_ = kNever;
  look_ = false;
  const size_t n = s.tasks.size();
  for (size_t i = 0; i < n; ++i) {
    RoutineTask* t = s.tasks[i].get();
    if (t->gone) continue;
    Routine::promise_type& wait = t->leaf.promise();
    // Most routines wait on time or frames: one not due yet costs the frame no more than this.
    // An owner that goes inactive or is destroyed stops its routines there and then, so its
    // state is only looked at for what may run now (conditions are the caller's code).
    if (!t->stopped && TimedWaitPending(wait)) {
      Fold(wait);
      continue;
    }
    Component* owner = t->owner.get();
    if (t->stopped || !owner || !owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
      Erase(t);
      continue;
    }
    if (!WaitIsOver(wait)) {
      Fold(wait);
      continue;
    }
    Resume(*t);  // the wait it stops at folds itself in
    if (!t->gone && (t->stopped || t->root.done())) Erase(t);
  }
  s.ticking = false;
  if (s.gone > 0) {
    std::erase_if(s.tasks, [](const std::unique_ptr<RoutineTask>& t) { return t->gone; });
    s.gone = 0;
  }
}

void RoutineScheduler::Clear() {
  // From the back until none is left: a routine's frame, torn down, may start or stop others.
  look_ = true;  // the next tick looks at whatever is left or started meanwhile
  auto& tasks = State().tasks;
  for (;;) {
    auto last = std::find_if(tasks.rbegin(), tasks.rend(),
                             [](const std::unique_ptr<RoutineTask>& t) { return !t->gone; });
    if (last == tasks.rend()) return;
    Erase(last->get());
  }
}

size_t RoutineScheduler::Count() {
  return State().tasks.size() - State().gone;
}

}  // namespace rb
