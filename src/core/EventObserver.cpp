// Listener tables of the event bus, instantiated for its two families.
#include "core/EventObserver.h"

#include <string>

#include "core/Format.h"
#include "core/TypeName.h"

namespace rb {
namespace detail {

// Stores the listeners of each key and calls them in slot order when the key is dispatched.
// EventObserver finds the ListenerTable of a key; the table maps each identity to a slot in
// places_, where the target and its callable live. Listeners may add, remove or dispatch while a
// dispatch is running: serial numbers keep newcomers out of it, and retired callables stay alive
// until the outermost dispatch of that table ends.
size_t ListenerIdHash::operator()(const ListenerId& id) const noexcept {
  // FNV-1a over the identity's bytes.
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](const void* data, size_t size) {
    auto* bytes = static_cast<const unsigned char*>(data);
    for (size_t i = 0; i < size; ++i) {
      h ^= bytes[i];
      h *= 1099511628211ull;
    }
  };
  mix(&id.receiver, sizeof id.receiver);
  mix(&id.kind, sizeof id.kind);
  // The whole buffer is hashed, so equal identities must also agree in the bytes their function
  // value does not fill.
  mix(id.function, sizeof id.function);
  return static_cast<size_t>(h);
}

ListenerId MakeExplicitListenerId(const void* owner, int functionTag) {
  ListenerId id;
  id.receiver = owner;
  // The kind keeps an explicit identity apart from a member function registered for the same
  // receiver.
  id.kind = &kExplicitKind;
  std::memcpy(id.function, &functionTag, sizeof functionTag);
  return id;
}

// A listener may remove or replace itself while its own std::function is running. During a
// dispatch the callable is therefore parked in retired_; otherwise it is destroyed on return.
template <class Payload>
void ListenerTable<Payload>::Retire(std::unique_ptr<Callable> callable) {
  if (!callable) return;
  if (dispatching_ > 0) retired_.push_back(std::move(callable));
}

// A known identity keeps its slot; a new one takes the most recently vacated slot before the list
// grows. With A, B, C in slots 0, 1, 2, removing B and adding D puts D in slot 1, so it is called
// between A and C.
template <class Payload>
void ListenerTable<Payload>::Add(const ListenerId& id, Target target,
                                 std::unique_ptr<Callable> callable) {
  size_t slot;
  if (auto it = index_.find(id); it != index_.end()) {
    slot = it->second;
    Retire(std::move(places_[slot].callable));
  } else {
    if (!vacant_.empty()) {
      slot = vacant_.back();
      vacant_.pop_back();
    } else {
      slot = places_.size();
      places_.emplace_back();
    }
    index_.emplace(id, slot);
    ++count_;
  }
  Place& place = places_[slot];
  place.target = target;
  place.callable = std::move(callable);
  // Points at the heap object, not into the Place, so it stays valid when places_ grows.
  place.target.callable = place.callable.get();
  // Replacement also gets a new serial, so a listener replaced before its turn in a running
  // dispatch is first called by the next one.
  place.serial = ++serial_;
}

template <class Payload>
void ListenerTable<Payload>::Remove(const ListenerId& id) {
  auto it = index_.find(id);
  if (it == index_.end()) return;
  size_t slot = it->second;
  index_.erase(it);
  Place& place = places_[slot];
  Retire(std::move(place.callable));
  place.callable.reset();
  // The slot is emptied rather than erased, because index_ and a running dispatch refer to places
  // by number; Dispatch skips a target without invoke.
  place.target = Target{};
  vacant_.push_back(slot);
  --count_;
}

template <class Payload>
void ListenerTable<Payload>::Dispatch(Payload payload) {
  const size_t end = places_.size();
  // If the stamp is 3, a listener added during this dispatch gets serial 4 and is skipped, even in
  // a reused slot below end. A nested dispatch takes a later stamp and does reach it.
  const uint64_t stamp = serial_;
  struct Depth {
    ListenerTable& table;
    explicit Depth(ListenerTable& t) : table(t) { ++table.dispatching_; }
    // Being a destructor, this restores the depth even when a listener throws.
    ~Depth() {
      if (--table.dispatching_ == 0) table.retired_.clear();
    }
  } depth(*this);
  for (size_t i = 0; i < end; ++i) {
    const Place& place = places_[i];
    if (!place.target.invoke || place.serial > stamp) continue;
    const Target target = place.target;  // the call may grow places_ and move this place
    target.invoke(target, payload);
  }
}

// The member definitions are visible only in this source file, so another payload type needs its
// own instantiation here.
template class ListenerTable<const std::any&>;
template class ListenerTable<const IEventParams*>;

std::string KeyText(int key) {
  return std::to_string(key);
}
std::string KeyText(const ParamsKey& key) {
  return std::string(key.name);
}

// Types are compared exactly, without conversion: an int is printed as its value, while a short
// falls through to its type name.
std::string PayloadText(int /*key*/, const std::any& payload) {
  if (!payload.has_value()) return {};
  const std::type_info& t = payload.type();
  if (t == typeid(int)) return ToText(std::any_cast<int>(payload));
  if (t == typeid(long)) return ToText(std::any_cast<long>(payload));
  if (t == typeid(long long)) return ToText(std::any_cast<long long>(payload));
  if (t == typeid(unsigned)) return ToText(std::any_cast<unsigned>(payload));
  if (t == typeid(float)) return ToText(std::any_cast<float>(payload));
  if (t == typeid(double)) return ToText(std::any_cast<double>(payload));
  if (t == typeid(bool)) return ToText(std::any_cast<bool>(payload));
  if (t == typeid(std::string)) return std::any_cast<const std::string&>(payload);
  if (t == typeid(const char*)) return ToText(std::any_cast<const char*>(payload));
  if (t == typeid(std::string_view)) return std::string(std::any_cast<std::string_view>(payload));
  return DemangledName(t);
}

std::string PayloadText(const ParamsKey& key, const IEventParams* payload) {
  return payload ? std::string(key.name) : std::string();
}

}  // namespace detail

// Uses up the prefix, so each operation can print one line per prefix set.
template <class K, class Payload, class Hash>
void EventObserver<K, Payload, Hash>::DebugLog(const std::string& msg) {
  if (!EnableDebugLog()) return;
  Logs::Log("[EventDispatcher][" + LogPrefix + "] " + msg, true, Logs::Color::Magenta);
  LogPrefix.clear();
}

template <class K, class Payload, class Hash>
void EventObserver<K, Payload, Hash>::AddByHashCode(const K& key, const detail::ListenerId& id,
                                                    Target target,
                                                    std::unique_ptr<Callable> callable) {
  if (EnableDebugLog()) DebugLog(Format("Register Key: {0}", detail::KeyText(key)));
  observerDictionary[key].Add(id, target, std::move(callable));
}

template <class K, class Payload, class Hash>
void EventObserver<K, Payload, Hash>::RemoveByHashCode(const K& key, const detail::ListenerId& id) {
  if (EnableDebugLog()) DebugLog(Format("UnRegister Key: {0}", detail::KeyText(key)));
  // An emptied table stays in the map, so a later dispatch logs total_events=0 instead of "No
  // dispatch to send".
  if (auto it = observerDictionary.find(key); it != observerDictionary.end()) it->second.Remove(id);
}

template <class K, class Payload, class Hash>
void EventObserver<K, Payload, Hash>::Dispatch(const K& key, Payload payload) {
  auto it = observerDictionary.find(key);
  if (it == observerDictionary.end()) {
    if (EnableDebugLog()) {
      DebugLog(Format("No dispatch to send: (key:{0}, action:{1})", detail::KeyText(key),
                      detail::PayloadText(key, payload)));
    }
    return;
  }
  // Logged before any listener runs, since a listener that uses the bus may overwrite or clear
  // LogPrefix.
  if (EnableDebugLog()) {
    DebugLog(Format("Dispatch total_events={0}, key={1}, action=[{2}])", it->second.Count(),
                    detail::KeyText(key), detail::PayloadText(key, payload)));
  }
  // Tables live in map nodes, which stay put when other keys are added during the dispatch.
  it->second.Dispatch(payload);
}

template <class K, class Payload, class Hash>
size_t EventObserver<K, Payload, Hash>::ListenerCount(const K& key) const {
  auto it = observerDictionary.find(key);
  return it == observerDictionary.end() ? 0 : it->second.Count();
}

template class EventObserver<int, const std::any&>;
template class EventObserver<detail::ParamsKey, const IEventParams*, detail::ParamsKeyHash>;

}  // namespace rb
