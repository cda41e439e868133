// The event bus: one global object through which subsystems announce what happened. Integer keys
// (EventKey::OnBoardChanged) carry an optional std::any; record types (EventKey::InventoryChanged)
// carry a copy of the record. Dispatch is synchronous, on the caller's stack, in place order.
//
//   auto& bus = EventDispatcher::Instance();
//   bus.AddListener(EventKey::OnBoardChanged, this, &Foo::OnBoardChanged);  // void ()
//   bus.AddListener(EventKey::OnLoadLevel, this, &Foo::OnLoadLevel);  // (const std::any&)
//   bus.AddListener<EventKey::InventoryChanged>(this, &Foo::OnInventory);  // (InventoryChanged)
//   bus.Dispatch(EventKey::OnLoadLevel, std::any(5));
//   bus.Dispatch(EventKey::InventoryChanged{id, amount});
//
// A listener's identity is (receiver, member function), or (none, free function); registering it
// again replaces it in its place, and a fresh callback of the same pair removes it. Lambdas use
// the explicit form: the caller names the identity with an owner pointer and a tag of its choice,
//   bus.AddListener(EventKey::OnShooted, this, kShotTag, [this] { ... });
//   bus.RemoveListener(EventKey::OnShooted, this, kShotTag);
//
// Debug lines (Logs::Settings::ObserverLogEnable) read "[EventDispatcher][<prefix>] ...", where
// the prefix is the integer key in decimal or the record's qualified C++ name.
#pragma once

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <type_traits>

#include "core/IntEventObserver.h"
#include "core/ParamsEventObserver.h"
#include "core/Singleton.h"

namespace rb {

namespace detail {

template <class M>
struct MemberTraits {
  static constexpr bool valid = false;
};
#define REBOUND_MEMBER_TRAITS(QUALIFIERS, CONST_OBJECT) \
  template <class C, class... A>                        \
  struct MemberTraits<void (C::*)(A...) QUALIFIERS> {   \
    static constexpr bool valid = true;                 \
    using Class = C;                                    \
    using Object = CONST_OBJECT;                        \
    using Args = std::tuple<A...>;                      \
    static constexpr size_t arity = sizeof...(A);       \
  };
REBOUND_MEMBER_TRAITS(, C)
REBOUND_MEMBER_TRAITS(const, const C)
REBOUND_MEMBER_TRAITS(noexcept, C)
REBOUND_MEMBER_TRAITS(const noexcept, const C)
#undef REBOUND_MEMBER_TRAITS

template <class F>
struct FreeTraits {
  static constexpr bool valid = false;
};
template <class... A>
struct FreeTraits<void (*)(A...)> {
  static constexpr bool valid = true;
  using Args = std::tuple<A...>;
  static constexpr size_t arity = sizeof...(A);
};
template <class... A>
struct FreeTraits<void (*)(A...) noexcept> : FreeTraits<void (*)(A...)> {};

template <class Traits, class Payload>
constexpr bool TakesNothingOr() {
  if constexpr (Traits::arity == 0) {
    return true;
  } else if constexpr (Traits::arity == 1) {
    using A = std::tuple_element_t<0, typename Traits::Args>;
    return std::is_same_v<std::remove_cvref_t<A>, Payload> &&
           (!std::is_lvalue_reference_v<A> || std::is_const_v<std::remove_reference_t<A>>);
  } else {
    return false;
  }
}

template <class Traits, class T>
constexpr bool TakesNothingOrRecord() {
  if constexpr (Traits::arity == 0) {
    return true;
  } else if constexpr (Traits::arity == 1) {
    return std::is_same_v<std::remove_cvref_t<std::tuple_element_t<0, typename Traits::Args>>, T>;
  } else {
    return false;
  }
}

using IntTarget = ListenerTarget<const std::any&>;
using ParamsTarget = ListenerTarget<const IEventParams*>;

template <class C>
void* ReceiverPointer(const C* receiver) {
  return const_cast<void*>(static_cast<const void*>(receiver));
}

template <class M>
void InvokeIntMember(const IntTarget& t, const std::any& payload) {
  using Tr = MemberTraits<M>;
  auto* self = static_cast<typename Tr::Object*>(t.receiver);
  const M f = t.template GetFunction<M>();
  if constexpr (Tr::arity == 0) {
    (self->*f)();
  } else {
    (self->*f)(payload);
  }
}

template <class F>
void InvokeIntFree(const IntTarget& t, const std::any& payload) {
  const F f = t.template GetFunction<F>();
  if constexpr (FreeTraits<F>::arity == 0) {
    f();
  } else {
    f(payload);
  }
}

void InvokeIntCallable(const IntTarget& t, const std::any& payload);
void InvokeParamsCallable(const ParamsTarget& t, const IEventParams* payload);

// A typed listener met a dispatch without payload: logged, and that listener is skipped.
void ReportMissingPayload(std::string_view typeName);

// Hands `call` its own copy of the record, whatever way the listener takes it.
template <class T, class A, class Call>
void CallWithCopy(const IEventParams* payload, Call&& call) {
  if constexpr (std::is_lvalue_reference_v<A> && !std::is_const_v<std::remove_reference_t<A>>) {
    T copy(static_cast<const T&>(*payload));
    call(copy);
  } else {
    call(T(static_cast<const T&>(*payload)));
  }
}

template <class T, class M>
void InvokeParamsMember(const ParamsTarget& t, const IEventParams* payload) {
  using Tr = MemberTraits<M>;
  auto* self = static_cast<typename Tr::Object*>(t.receiver);
  const M f = t.template GetFunction<M>();
  if constexpr (Tr::arity == 0) {
    (self->*f)();
  } else {
    if (!payload) return ReportMissingPayload(FullTypeName<T>());
    using A = std::tuple_element_t<0, typename Tr::Args>;
    CallWithCopy<T, A>(payload, [&](auto&& record) { (self->*f)(std::forward<A>(record)); });
  }
}

template <class T, class F>
void InvokeParamsFree(const ParamsTarget& t, const IEventParams* payload) {
  using Tr = FreeTraits<F>;
  const F f = t.template GetFunction<F>();
  if constexpr (Tr::arity == 0) {
    f();
  } else {
    if (!payload) return ReportMissingPayload(FullTypeName<T>());
    using A = std::tuple_element_t<0, typename Tr::Args>;
    CallWithCopy<T, A>(payload, [&](auto&& record) { f(std::forward<A>(record)); });
  }
}

template <class M>
concept MemberListener = MemberTraits<M>::valid;
template <class F>
concept FreeListener = FreeTraits<F>::valid;
template <class T>
concept EventRecord = std::is_base_of_v<IEventParams, T>;

}  // namespace detail

class EventDispatcher : public Singleton<EventDispatcher> {
 public:
  EventDispatcher() = default;

  // Both families, made on first use.
  rb::IntEventObserver& IntEventObserver();
  rb::ParamsEventObserver& ParamsEventObserver();

  // ---- integer keys ----

  // `function` is void () or void (const std::any&), const or not, of a base of R.
  template <class R, detail::MemberListener M>
  void AddListener(int key, R* receiver, M function) {
    using Tr = detail::MemberTraits<M>;
    static_assert(detail::TakesNothingOr<Tr, std::any>(),
                  "integer-key listeners take nothing or const std::any&");
    typename Tr::Object* self = receiver;
    detail::IntTarget target;
    target.invoke = &detail::InvokeIntMember<M>;
    target.receiver = detail::ReceiverPointer(self);
    target.SetFunction(function);
    AddInt(key, detail::MakeListenerId(self, function), target, nullptr);
  }
  template <class R, detail::MemberListener M>
  void RemoveListener(int key, R* receiver, M function) {
    typename detail::MemberTraits<M>::Object* self = receiver;
    RemoveInt(key, detail::MakeListenerId(self, function));
  }

  // Free and static functions: void () or void (const std::any&).
  template <detail::FreeListener F>
  void AddListener(int key, F function) {
    static_assert(detail::TakesNothingOr<detail::FreeTraits<F>, std::any>(),
                  "integer-key listeners take nothing or const std::any&");
    detail::IntTarget target;
    target.invoke = &detail::InvokeIntFree<F>;
    target.SetFunction(function);
    AddInt(key, detail::MakeListenerId(nullptr, function), target, nullptr);
  }
  template <detail::FreeListener F>
  void RemoveListener(int key, F function) {
    RemoveInt(key, detail::MakeListenerId(nullptr, function));
  }

  // Explicit identity (owner, functionTag), for lambdas and other callables; an empty callback
  // registers nothing.
  void AddListener(int key, const void* owner, int functionTag, std::function<void()> callback);
  void AddListener(int key, const void* owner, int functionTag,
                   std::function<void(const std::any&)> callback);
  void RemoveListener(int key, const void* owner, int functionTag);

  // Calls every listener of `key`; payload listeners all see the same `value` (empty = none).
  void Dispatch(int key, const std::any& value = std::any());

  size_t ListenerCount(int key);

  // ---- record types ----

  // `function` is void (), or takes T by value or reference, of a base of R.
  template <detail::EventRecord T, class R, detail::MemberListener M>
  void AddListener(R* receiver, M function) {
    using Tr = detail::MemberTraits<M>;
    static_assert(detail::TakesNothingOrRecord<Tr, T>(), "typed listeners take nothing or a T");
    typename Tr::Object* self = receiver;
    detail::ParamsTarget target;
    target.invoke = &detail::InvokeParamsMember<T, M>;
    target.receiver = detail::ReceiverPointer(self);
    target.SetFunction(function);
    AddParams<T>(detail::MakeListenerId(self, function), target, nullptr);
  }
  template <detail::EventRecord T, class R, detail::MemberListener M>
  void RemoveListener(R* receiver, M function) {
    typename detail::MemberTraits<M>::Object* self = receiver;
    RemoveParams<T>(detail::MakeListenerId(self, function));
  }

  template <detail::EventRecord T, detail::FreeListener F>
  void AddListener(F function) {
    static_assert(detail::TakesNothingOrRecord<detail::FreeTraits<F>, T>(),
                  "typed listeners take nothing or a T");
    detail::ParamsTarget target;
    target.invoke = &detail::InvokeParamsFree<T, F>;
    target.SetFunction(function);
    AddParams<T>(detail::MakeListenerId(nullptr, function), target, nullptr);
  }
  template <detail::EventRecord T, detail::FreeListener F>
  void RemoveListener(F function) {
    RemoveParams<T>(detail::MakeListenerId(nullptr, function));
  }

  // Explicit identity (owner, functionTag).
  template <detail::EventRecord T>
  void AddListener(const void* owner, int functionTag, std::function<void(T)> callback) {
    if (!callback) return;
    auto callable = std::make_unique<detail::ParamsTarget::Callable>(
        [callback = std::move(callback)](const IEventParams* payload) {
          if (!payload) return detail::ReportMissingPayload(FullTypeName<T>());
          callback(static_cast<const T&>(*payload));
        });
    AddParamsCallable<T>(owner, functionTag, std::move(callable));
  }
  template <detail::EventRecord T>
  void AddListener(const void* owner, int functionTag, std::function<void()> callback) {
    if (!callback) return;
    auto callable = std::make_unique<detail::ParamsTarget::Callable>(
        [callback = std::move(callback)](const IEventParams*) { callback(); });
    AddParamsCallable<T>(owner, functionTag, std::move(callable));
  }
  template <detail::EventRecord T>
  void RemoveListener(const void* owner, int functionTag) {
    RemoveParams<T>(detail::MakeExplicitListenerId(owner, functionTag));
  }

  // Every listener of T gets its own copy of `eventParams`.
  template <detail::EventRecord T>
  void Dispatch(const T& eventParams) {
    const T boxed = eventParams;
    SetParamsPrefix<T>();
    ParamsEventObserver().Dispatch(rb::ParamsEventObserver::KeyOf<T>(), &boxed);
  }
  // Without payload: for records whose listeners are all parameterless.
  template <detail::EventRecord T>
  void Dispatch() {
    SetParamsPrefix<T>();
    ParamsEventObserver().Dispatch(rb::ParamsEventObserver::KeyOf<T>(), nullptr);
  }

  template <detail::EventRecord T>
  size_t ListenerCount() {
    return ParamsEventObserver().ListenerCount(rb::ParamsEventObserver::KeyOf<T>());
  }

 private:
  void AddInt(int key, const detail::ListenerId& id, const detail::IntTarget& target,
              std::unique_ptr<detail::IntTarget::Callable> callable);
  void RemoveInt(int key, const detail::ListenerId& id);
  void SetIntPrefix(int key);

  template <class T>
  void SetParamsPrefix() {
    if (Logs::Settings::ObserverLogEnable)
      ParamsEventObserver().SetLogPrefix(std::string(FullTypeName<T>()));
  }
  template <class T>
  void AddParams(const detail::ListenerId& id, const detail::ParamsTarget& target,
                 std::unique_ptr<detail::ParamsTarget::Callable> callable) {
    SetParamsPrefix<T>();
    ParamsEventObserver().AddByHashCode(rb::ParamsEventObserver::KeyOf<T>(), id, target,
                                        std::move(callable));
  }
  template <class T>
  void AddParamsCallable(const void* owner, int functionTag,
                         std::unique_ptr<detail::ParamsTarget::Callable> callable) {
    detail::ParamsTarget target;
    target.invoke = &detail::InvokeParamsCallable;
    AddParams<T>(detail::MakeExplicitListenerId(owner, functionTag), target, std::move(callable));
  }
  template <class T>
  void RemoveParams(const detail::ListenerId& id) {
    SetParamsPrefix<T>();
    ParamsEventObserver().RemoveByHashCode(rb::ParamsEventObserver::KeyOf<T>(), id);
  }

  std::unique_ptr<rb::IntEventObserver> intEventObserver;
  std::unique_ptr<rb::ParamsEventObserver> paramsEventObserver;
};

}  // namespace rb
