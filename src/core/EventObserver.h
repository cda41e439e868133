// The listener tables behind the event bus: per key, a sequence of places holding one listener per
// identity (receiver, function). Dispatch visits the places in order.
#pragma once

#include <any>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "core/IEventParams.h"
#include "core/Logs.h"

namespace rb {
namespace detail {

// Who listens. Two callbacks of the same function on the same receiver compare equal; `kind`
// tells function types apart, so equal bytes of unrelated member pointers never collide.
struct ListenerId {
  static constexpr size_t kFunctionBytes = 2 * sizeof(void*);
  const void* receiver = nullptr;
  const void* kind = nullptr;
  alignas(void*) unsigned char function[kFunctionBytes] = {};

  bool operator==(const ListenerId& o) const {
    return receiver == o.receiver && kind == o.kind &&
           std::memcmp(function, o.function, kFunctionBytes) == 0;
  }
};

struct ListenerIdHash {
  size_t operator()(const ListenerId& id) const noexcept;
};

template <class F>
inline constexpr char kFunctionKind = 0;
inline constexpr char kExplicitKind = 0;

template <class F>
ListenerId MakeListenerId(const void* receiver, F function) {
  static_assert(sizeof(F) <= ListenerId::kFunctionBytes, "function pointer too large");
  ListenerId id;
  id.receiver = receiver;
  id.kind = &kFunctionKind<F>;
  std::memcpy(id.function, &function, sizeof(F));
  return id;
}

// The identity of the explicit (owner, tag) form used for lambdas.
ListenerId MakeExplicitListenerId(const void* owner, int functionTag);

// What one place calls. It is copied out of the table before each call, so the call stays valid
// whatever the listener does to the table.
template <class Payload>
struct ListenerTarget {
  using Invoke = void (*)(const ListenerTarget&, Payload);
  using Callable = std::function<void(Payload)>;
  Invoke invoke = nullptr;
  void* receiver = nullptr;
  alignas(void*) unsigned char function[ListenerId::kFunctionBytes] = {};
  const Callable* callable = nullptr;  // the explicit form's function, owned by the table

  template <class F>
  void SetFunction(F f) {
    std::memcpy(function, &f, sizeof(F));
  }
  template <class F>
  F GetFunction() const {
    F f;
    std::memcpy(&f, function, sizeof(F));
    return f;
  }
};

template <class Payload>
class ListenerTable {
 public:
  using Target = ListenerTarget<Payload>;
  using Callable = typename Target::Callable;

  // A new identity takes the most recently vacated place, else a new last place; a present
  // identity keeps its place and gets the new callback.
  void Add(const ListenerId& id, Target target, std::unique_ptr<Callable> callable);
  void Remove(const ListenerId& id);
  // Calls the listeners present when the dispatch began, in place order. Listeners added or
  // replaced during the dispatch wait for the next one; removed ones are not called.
  void Dispatch(Payload payload);
  size_t Count() const { return count_; }

 private:
  struct Place {
    Target target;  // invoke is null while the place is vacant
    std::unique_ptr<Callable> callable;
    uint64_t serial = 0;
  };
  void Retire(std::unique_ptr<Callable> callable);

  std::vector<Place> places_;
  std::vector<size_t> vacant_;  // back = most recently vacated
  std::unordered_map<ListenerId, size_t, ListenerIdHash> index_;
  // Explicit callables dropped during a dispatch; one of them may be the one running.
  std::vector<std::unique_ptr<Callable>> retired_;
  uint64_t serial_ = 0;
  int dispatching_ = 0;
  size_t count_ = 0;
};

// Key of the typed family: the record type's tag and its readable name.
struct ParamsKey {
  const void* type = nullptr;
  std::string_view name;
  bool operator==(const ParamsKey& o) const { return type == o.type; }
};
struct ParamsKeyHash {
  size_t operator()(const ParamsKey& k) const noexcept { return std::hash<const void*>()(k.type); }
};

template <class T>
inline constexpr char kParamsKeyTag = 0;

std::string KeyText(int key);
std::string KeyText(const ParamsKey& key);
// "5", "1.5", "true", the text itself, or the value's type name.
std::string PayloadText(int key, const std::any& payload);
std::string PayloadText(const ParamsKey& key, const IEventParams* payload);

}  // namespace detail

// One family of events: keys of type K, listeners taking Payload.
template <class K, class Payload, class Hash = std::hash<K>>
class EventObserver {
 public:
  using Target = detail::ListenerTarget<Payload>;
  using Callable = typename Target::Callable;

  EventObserver() = default;
  EventObserver(const EventObserver&) = delete;
  EventObserver& operator=(const EventObserver&) = delete;

  bool EnableDebugLog() const { return Logs::Settings::ObserverLogEnable; }
  // Put in front of the next debug line; emptied after it.
  void SetLogPrefix(std::string prefix) { LogPrefix = std::move(prefix); }

  void AddByHashCode(const K& key, const detail::ListenerId& id, Target target,
                     std::unique_ptr<Callable> callable = nullptr);
  void RemoveByHashCode(const K& key, const detail::ListenerId& id);
  void Dispatch(const K& key, Payload payload);
  // Listeners currently registered for `key`.
  size_t ListenerCount(const K& key) const;

 protected:
  void DebugLog(const std::string& msg);

  std::string LogPrefix;

 private:
  std::unordered_map<K, detail::ListenerTable<Payload>, Hash> observerDictionary;
};

extern template class detail::ListenerTable<const std::any&>;
extern template class detail::ListenerTable<const IEventParams*>;
extern template class EventObserver<int, const std::any&>;
extern template class EventObserver<detail::ParamsKey, const IEventParams*, detail::ParamsKeyHash>;

}  // namespace rb
