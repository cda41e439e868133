// Routines: C++20 coroutines run by the frame loop, owned by a component. A routine waits with
//   co_await WaitForSeconds{1.5f};          // game time, follows the time scale
//   co_await WaitForSecondsRealtime{0.2f};  // real time
//   co_await NextFrame{};
//   co_await WaitUntil{[&] { return done; }};
//   co_await OtherRoutine();                // runs a nested routine to its end
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <memory>

#include "platform/Coroutine.h"
#include "platform/Time.h"

namespace rb {

struct WaitForSeconds {
  float seconds;
};
struct WaitForSecondsRealtime {
  float seconds;
};
struct NextFrame {};
struct WaitUntil {
  std::function<bool()> condition;
};
struct WaitWhile {
  std::function<bool()> condition;
};

class RoutineScheduler;
struct RoutineTask;

class Routine {
 public:
  struct promise_type;
  using handle_type = coro::coroutine_handle<promise_type>;

  enum class WaitKind { None, GameTime, RealTime, Frame, Until, While };

  struct promise_type {
    RoutineTask* task = nullptr;
    coro::coroutine_handle<promise_type> parent;
    WaitKind wait = WaitKind::None;
    double resumeAt = 0;
    uint64_t frame = 0;
    std::function<bool()> condition;

    Routine get_return_object() { return Routine(handle_type::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    // A finished nested routine hands its task back to its parent; the scheduler resumes it.
    struct FinalAwaiter {
      bool await_ready() noexcept { return false; }
      void await_suspend(handle_type h) noexcept;
      void await_resume() noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();

    struct WaitAwaiter {
      bool await_ready() const noexcept { return false; }
      void await_suspend(coro::coroutine_handle<>) const noexcept {}
      void await_resume() const noexcept {}
    };
    WaitAwaiter await_transform(WaitForSeconds w);
    WaitAwaiter await_transform(WaitForSecondsRealtime w);
    WaitAwaiter await_transform(NextFrame);
    WaitAwaiter await_transform(WaitUntil w);
    WaitAwaiter await_transform(WaitWhile w);

    struct NestedAwaiter {
      Routine& child;
      bool await_ready() const noexcept { return !child.handle_ || child.handle_.done(); }
      // Makes the child the task's leaf; the scheduler runs it at once, up to its first wait.
      void await_suspend(handle_type parent) noexcept;
      void await_resume() const noexcept {}
    };
    NestedAwaiter await_transform(Routine& child) { return {child}; }
    NestedAwaiter await_transform(Routine&& child) { return {child}; }
  };

  Routine() = default;
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();

  bool valid() const { return static_cast<bool>(handle_); }

 private:
  friend class RoutineScheduler;
  explicit Routine(handle_type h) : handle_(h) {}
  handle_type release() {
    auto h = handle_;
    handle_ = {};
    return h;
  }
  handle_type handle_;
};

// Names a started routine so it can be stopped; empty when the routine already finished.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(uint64_t id) : id_(id) {}
  uint64_t id() const { return id_; }
  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }

 private:
  uint64_t id_ = 0;
};

class Component;

class RoutineScheduler {
 public:
  static RoutineHandle Start(Component* owner, Routine routine);
  static void Stop(uint64_t id);
  static void StopAll(const Component* owner);
  // The component is going away: its tasks that are still there (a routine stopped while it
  // runs finishes its step first) count as having no owner from now on.
  static void Orphan(Component* owner);
  static bool IsRunning(uint64_t id);
  // Resumes every routine whose wait is over; called by the frame loop once per frame. Most
  // frames no routine is due, and that costs a few compares.
  static void Tick() {
    if (look_ || Time::time() >= wakeAt_ || Time::unscaledTime() >= wakeAtReal_) Walk();
  }
  static void Clear();
  static size_t Count();

 private:
  friend struct Routine::promise_type;
  static void Walk();
  static void WakeAt(double at) {
    if (at < wakeAt_) wakeAt_ = at;
  }
  static void WakeAtReal(double at) {
    if (at < wakeAtReal_) wakeAtReal_ = at;
  }
  static void Fold(const Routine::promise_type& wait);

  // When the next tick has something to look at: no routine waiting on game time is due before
  // `wakeAt_`, none waiting on real time before `wakeAtReal_`, and unless `look_` is set, no
  // other routine waits (on a frame or a condition) and none was stopped while it ran. Each wait
  // folds itself in as it begins; a tick that looks starts over and folds in every routine it
  // leaves waiting.
  static constexpr double kNever = std::numeric_limits<double>::infinity();
  static inline double wakeAt_ = kNever;
  static inline double wakeAtReal_ = kNever;
  static inline bool look_ = false;
};

}  // namespace rb
