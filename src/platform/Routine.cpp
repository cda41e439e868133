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
};

namespace {

struct SchedulerState {
  std::vector<std::unique_ptr<RoutineTask>> tasks;
  uint64_t nextId = 1;
};

SchedulerState& State() {
  static SchedulerState s;
  return s;
}

RoutineTask* FindTask(uint64_t id) {
  for (auto& t : State().tasks)
    if (t->id == id) return t.get();
  return nullptr;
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

void Erase(uint64_t id) {
  auto& tasks = State().tasks;
  auto it = std::find_if(tasks.begin(), tasks.end(), [&](auto& t) { return t->id == id; });
  if (it == tasks.end()) return;
  auto task = std::move(*it);
  tasks.erase(it);
  if (task->root) task->root.destroy();  // destroys nested routines with their frames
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
  return {};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(
    WaitForSecondsRealtime w) {
  wait = WaitKind::RealTime;
  resumeAt = Time::unscaledTime() + w.seconds;
  frame = Time::frameCount();
  return {};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(NextFrame) {
  wait = WaitKind::Frame;
  frame = Time::frameCount();
  return {};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitUntil w) {
  wait = WaitKind::Until;
  condition = std::move(w.condition);
  return {};
}

Routine::promise_type::WaitAwaiter Routine::promise_type::await_transform(WaitWhile w) {
  wait = WaitKind::While;
  condition = std::move(w.condition);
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
    return;
  }
  Erase(id);
}

void RoutineScheduler::StopAll(const Component* owner) {
  std::vector<uint64_t> ids;
  for (auto& t : State().tasks)
    if (t->owner.get() == owner || t->owner.get() == nullptr) ids.push_back(t->id);
  for (uint64_t id : ids) Stop(id);
}

bool RoutineScheduler::IsRunning(uint64_t id) {
  RoutineTask* t = FindTask(id);
  return t && !t->stopped && !t->root.done();
}

void RoutineScheduler::Tick() {
  // The ids are taken first, as routines may start and stop others; the list is kept from frame
  // to frame, so a tick allocates nothing.
  static std::vector<uint64_t> scratch;
  std::vector<uint64_t> ids;
  ids.swap(scratch);
  ids.clear();
  for (auto& t : State().tasks) ids.push_back(t->id);
  for (uint64_t id : ids) {
    RoutineTask* t = FindTask(id);
    if (!t) continue;
    Component* owner = t->owner.get();
    if (t->stopped || !owner || !owner->gameObject() || !owner->gameObject()->activeInHierarchy()) {
      Erase(id);
      continue;
    }
    if (!WaitIsOver(t->leaf.promise())) continue;
    Resume(*t);
    t = FindTask(id);
    if (t && (t->stopped || t->root.done())) Erase(id);
  }
  ids.swap(scratch);
}

void RoutineScheduler::Clear() {
  auto& tasks = State().tasks;
  while (!tasks.empty()) Erase(tasks.back()->id);
}

size_t RoutineScheduler::Count() {
  return State().tasks.size();
}

}  // namespace rb
