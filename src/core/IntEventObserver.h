// The integer-keyed family of the event bus: keys from EventKey, payload an optional std::any.
#pragma once

#include <any>

#include "core/EventObserver.h"

namespace rb {

class IntEventObserver : public EventObserver<int, const std::any&> {};

}  // namespace rb
