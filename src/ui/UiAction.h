// An action bound to a button, and the ordered list of them a click runs. An action bound
// through a receiver and a member function (or with an explicit owner and tag) knows who it
// is, so binding it again replaces the earlier binding instead of running it twice.
#pragma once

#include <cstring>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace rb {

class UiAction {
 public:
  UiAction() = default;
  // An anonymous action: never the same as any other.
  template <class F>
  requires(std::is_invocable_v<F&> && !std::is_same_v<std::decay_t<F>, UiAction>) UiAction(F&& call)
      : call_(std::forward<F>(call)) {}  // NOLINT: actions are written inline
  template <class T>
  UiAction(T* receiver, void (T::*method)()) : owner_(receiver) {
    call_ = [receiver, method] { (receiver->*method)(); };
    char bytes[sizeof(method)];
    std::memcpy(bytes, &method, sizeof(method));
    tag_.assign(bytes, sizeof(method));
  }
  // An action known by `owner` and `tag`.
  static UiAction Tagged(const void* owner, std::string tag, std::function<void()> call) {
    UiAction a(std::move(call));
    a.owner_ = owner;
    a.tag_ = "#" + std::move(tag);
    return a;
  }

  void operator()() const {
    if (call_) call_();
  }
  explicit operator bool() const { return static_cast<bool>(call_); }
  // Both know who they are and are the same action.
  bool SameAs(const UiAction& o) const {
    return owner_ && owner_ == o.owner_ && !tag_.empty() && tag_ == o.tag_;
  }
  const void* owner() const { return owner_; }

 private:
  std::function<void()> call_;
  const void* owner_ = nullptr;
  std::string tag_;
};

class UiEvent {
 public:
  // Appends `action`; an earlier binding of the same action is removed first.
  void AddListener(UiAction action) {
    RemoveListener(action);
    actions_.push_back(std::move(action));
  }
  void RemoveListener(const UiAction& action) {
    std::erase_if(actions_, [&](const UiAction& a) { return a.SameAs(action); });
  }
  // Removes every action bound by `owner`.
  void RemoveListenersOf(const void* owner) {
    std::erase_if(actions_, [&](const UiAction& a) { return owner && a.owner() == owner; });
  }
  void RemoveAllListeners() { actions_.clear(); }
  // Runs the actions in binding order; actions bound or removed meanwhile wait for next time.
  void Invoke() const {
    const std::vector<UiAction> now = actions_;
    for (const UiAction& a : now) a();
  }
  int Count() const { return static_cast<int>(actions_.size()); }

 private:
  std::vector<UiAction> actions_;
};

}  // namespace rb
