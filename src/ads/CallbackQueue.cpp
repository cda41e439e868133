/*
 * Runs queued actions outside the lock, so an action may call Enqueue without deadlocking on the
 * non-recursive mutex.
 */
#include "ads/CallbackQueue.h"

namespace rb {

void CallbackQueue::Enqueue(std::function<void()> action) {
  std::lock_guard lock(mutex_);
  queue_.push_back(std::move(action));
  waiting_.store(queue_.size(), std::memory_order_release);
}

void CallbackQueue::RunAll() {
  if (waiting_.load(std::memory_order_acquire) == 0) return;
  // The count is fixed before the first action runs, so with 2 queued, a third added by the first
  // stays for the next call.
  size_t count;
  {
    std::lock_guard lock(mutex_);
    count = queue_.size();
  }
  for (size_t i = 0; i < count; ++i) {
    std::function<void()> action;
    {
      std::lock_guard lock(mutex_);
      if (queue_.empty()) return;
      action = std::move(queue_.front());
      queue_.pop_front();
      waiting_.store(queue_.size(), std::memory_order_release);
    }
    if (action) action();
  }
}

bool CallbackQueue::Empty() const {
  std::lock_guard lock(mutex_);
  return queue_.empty();
}

}  // namespace rb
