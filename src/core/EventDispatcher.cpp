// The event bus's non-template half.
#include "core/EventDispatcher.h"

namespace rb {
namespace detail {

// Runs adds, removes and dispatches for integer keys, and supplies the invoke functions through
// which both families call std::function listeners. Such a callback is boxed on the heap as a
// Callable and paired with a target that knows how to run it. AddInt passes both on to the
// observer, whose table owns the callable from then on.
void InvokeIntCallable(const IntTarget& t, const std::any& payload) {
  (*t.callable)(payload);
}

void InvokeParamsCallable(const ParamsTarget& t, const IEventParams* payload) {
  (*t.callable)(payload);
}

// Returns normally, so the dispatch loop goes on to the next listener.
void ReportMissingPayload(std::string_view typeName) {
  std::string name(typeName);
  Logs::LogError("[EventDispatcher][" + name + "] Dispatch without payload skipped a listener of " +
                     name + " that needs one",
                 true);
}

}  // namespace detail

rb::IntEventObserver& EventDispatcher::IntEventObserver() {
  if (!intEventObserver) intEventObserver = std::make_unique<rb::IntEventObserver>();
  return *intEventObserver;
}

rb::ParamsEventObserver& EventDispatcher::ParamsEventObserver() {
  if (!paramsEventObserver) paramsEventObserver = std::make_unique<rb::ParamsEventObserver>();
  return *paramsEventObserver;
}

// DebugLog clears the prefix after each line it prints, so it is set again before every add,
// remove and dispatch.
void EventDispatcher::SetIntPrefix(int key) {
  if (Logs::Settings::ObserverLogEnable) IntEventObserver().SetLogPrefix(std::to_string(key));
}

void EventDispatcher::AddInt(int key, const detail::ListenerId& id, const detail::IntTarget& target,
                             std::unique_ptr<detail::IntTarget::Callable> callable) {
  SetIntPrefix(key);
  IntEventObserver().AddByHashCode(key, id, target, std::move(callable));
}

void EventDispatcher::RemoveInt(int key, const detail::ListenerId& id) {
  SetIntPrefix(key);
  IntEventObserver().RemoveByHashCode(key, id);
}

void EventDispatcher::AddListener(int key, const void* owner, int functionTag,
                                  std::function<void()> callback) {
  if (!callback) return;
  // The wrapper drops the payload, so callbacks with and without a parameter are stored as the
  // same Callable type.
  auto callable = std::make_unique<detail::IntTarget::Callable>(
      [callback = std::move(callback)](const std::any&) { callback(); });
  // target.callable stays unset here; ListenerTable::Add points it at the callable it has stored.
  detail::IntTarget target;
  target.invoke = &detail::InvokeIntCallable;
  AddInt(key, detail::MakeExplicitListenerId(owner, functionTag), target, std::move(callable));
}

void EventDispatcher::AddListener(int key, const void* owner, int functionTag,
                                  std::function<void(const std::any&)> callback) {
  if (!callback) return;
  auto callable = std::make_unique<detail::IntTarget::Callable>(std::move(callback));
  detail::IntTarget target;
  target.invoke = &detail::InvokeIntCallable;
  AddInt(key, detail::MakeExplicitListenerId(owner, functionTag), target, std::move(callable));
}

// Key, owner and tag must all match those given to AddListener, otherwise nothing is removed.
void EventDispatcher::RemoveListener(int key, const void* owner, int functionTag) {
  RemoveInt(key, detail::MakeExplicitListenerId(owner, functionTag));
}

void EventDispatcher::Dispatch(int key, const std::any& value) {
  SetIntPrefix(key);
  IntEventObserver().Dispatch(key, value);
}

size_t EventDispatcher::ListenerCount(int key) {
  return IntEventObserver().ListenerCount(key);
}

}  // namespace rb
