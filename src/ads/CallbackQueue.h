// Completion actions handed from SDK events to the next frame: an event only queues the
// caller's action, and the wrapper's frame step runs it, so a callback never runs inside an
// SDK event. Locked, so an SDK that reports from its own thread may queue too.
#pragma once

#include <atomic>
#include <cstddef>
#include <deque>
#include <functional>
#include <mutex>

namespace rb {

class CallbackQueue {
 public:
  CallbackQueue() = default;
  CallbackQueue(const CallbackQueue&) {}  // a copied component starts with nothing queued
  CallbackQueue& operator=(const CallbackQueue&) = delete;

  void Enqueue(std::function<void()> action);
  // Takes the queued actions out one by one (each under the lock) and runs those that are set;
  // actions queued while running wait for the next call.
  void RunAll();
  bool Empty() const;

 private:
  mutable std::mutex mutex_;
  std::deque<std::function<void()>> queue_;
  // How many wait, kept beside the queue so that a frame with nothing queued takes no lock; an
  // action queued from another thread meanwhile runs on the next frame.
  std::atomic<size_t> waiting_{0};
};

}  // namespace rb
