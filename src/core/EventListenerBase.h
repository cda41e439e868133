// Ties a bus registration to the life of a scene object: SetListener stores how to add and remove
// the registration and adds it at once; the subclasses call listener(true/false) at their moments.
#pragma once

#include <functional>

#include "core/EventDispatcher.h"
#include "platform/Component.h"

namespace rb {

class EventListenerBase : public Component {
 public:
  // Called with true to register, false to remove; unset until SetListener.
  std::function<void(bool)> listener;

  // Integer key, member listener (void () or void (const std::any&)).
  template <class R, detail::MemberListener M>
  void SetListener(int key, R* receiver, M function) {
    Bind([key, receiver, function](bool on) {
      auto& bus = EventDispatcher::Instance();
      if (on) {
        bus.AddListener(key, receiver, function);
      } else {
        bus.RemoveListener(key, receiver, function);
      }
    });
  }
  // Integer key, explicit identity (owner, functionTag).
  template <class Callback>
  void SetListener(int key, const void* owner, int functionTag, Callback callback) {
    Bind([key, owner, functionTag, callback](bool on) {
      auto& bus = EventDispatcher::Instance();
      if (on) {
        bus.AddListener(key, owner, functionTag, callback);
      } else {
        bus.RemoveListener(key, owner, functionTag);
      }
    });
  }
  // Record type T, member listener.
  template <detail::EventRecord T, class R, detail::MemberListener M>
  void SetListener(R* receiver, M function) {
    Bind([receiver, function](bool on) {
      auto& bus = EventDispatcher::Instance();
      if (on) {
        bus.AddListener<T>(receiver, function);
      } else {
        bus.RemoveListener<T>(receiver, function);
      }
    });
  }
  // Record type T, explicit identity; `callback` takes a T or nothing.
  template <detail::EventRecord T, class Callback>
  void SetListener(const void* owner, int functionTag, Callback callback) {
    Bind([owner, functionTag, callback](bool on) {
      auto& bus = EventDispatcher::Instance();
      if (on) {
        if constexpr (std::is_invocable_v<Callback, T>) {
          bus.AddListener<T>(owner, functionTag, std::function<void(T)>(callback));
        } else {
          bus.AddListener<T>(owner, functionTag, std::function<void()>(callback));
        }
      } else {
        bus.RemoveListener<T>(owner, functionTag);
      }
    });
  }

 protected:
  void Call(bool on) {
    if (listener) listener(on);
  }

 private:
  void Bind(std::function<void(bool)> f) {
    listener = std::move(f);
    listener(true);
  }
};

// Registered from creation to destruction.
class EventDestroyListener : public EventListenerBase {
  REBOUND_COMPONENT(EventDestroyListener)

 protected:
  void Awake() override { Call(true); }
  void OnDestroy() override { Call(false); }
};

// Registered while enabled.
class EvenDisableListener : public EventListenerBase {
  REBOUND_COMPONENT(EvenDisableListener)

 protected:
  void OnEnable() override { Call(true); }
  void OnDisable() override { Call(false); }
};

}  // namespace rb
