// Lets a component send a record from its own code: EventDispatcherExtension::Dispatch(this, e).
#pragma once

#include "core/EventDispatcher.h"

namespace rb {

class Component;

struct EventDispatcherExtension {
  // The component is not used; the record goes through the global bus like Dispatch<T>(para).
  template <detail::EventRecord T>
  static void Dispatch(const Component* /*component*/, const T& para) {
    EventDispatcher::Instance().Dispatch(para);
  }
};

}  // namespace rb
