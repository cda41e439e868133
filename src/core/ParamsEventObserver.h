// The type-keyed family of the event bus: the key is a record type nested in EventKey, the
// payload a copy of that record (or none for the parameterless records).
#pragma once

#include <string_view>
#include <type_traits>

#include "core/EventObserver.h"
#include "core/IEventParams.h"
#include "core/TypeName.h"

namespace rb {

class ParamsEventObserver
    : public EventObserver<detail::ParamsKey, const IEventParams*, detail::ParamsKeyHash> {
 public:
  // The key of record type T; its name ("rb::EventKey::InventoryChanged") is the log prefix.
  template <class T>
  static detail::ParamsKey KeyOf() {
    static_assert(std::is_base_of_v<IEventParams, T>, "event records derive from IEventParams");
    // Worked out by the compiler: every dispatch asks for the key.
    constexpr std::string_view name = FullTypeName<T>();
    return {&detail::kParamsKeyTag<T>, name};
  }
};

}  // namespace rb
