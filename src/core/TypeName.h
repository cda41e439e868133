// Readable C++ type names for log lines ("rb::EventKey::InventoryChanged", "Gun") without RTTI
// where the type is known at compile time, and demangled RTTI names where it is not.
#pragma once

#include <string>
#include <string_view>
#include <typeinfo>

namespace rb {

namespace detail {
template <class T>
constexpr std::string_view RawTypeName() {
  // g++: "... [with T = rb::Gun; std::string_view = ...]", clang: "... [T = rb::Gun]".
  std::string_view pretty = __PRETTY_FUNCTION__;
  auto start = pretty.find("T = ");
  if (start == std::string_view::npos) return pretty;
  start += 4;
  auto end = pretty.find_first_of(";]", start);
  return pretty.substr(start, end - start);
}
}  // namespace detail

// The qualified name, e.g. "rb::EventKey::InventoryChanged". Not called TypeName: inside a
// component that name is Component::TypeName(), which would hide a free function.
template <class T>
constexpr std::string_view FullTypeName() {
  return detail::RawTypeName<T>();
}

// The name without namespaces or enclosing classes, e.g. "Gun".
template <class T>
constexpr std::string_view ShortTypeName() {
  std::string_view full = FullTypeName<T>();
  // Template arguments may contain "::" themselves, so only look before the first '<'.
  auto angle = full.find('<');
  auto head = full.substr(0, angle);
  auto colon = head.rfind("::");
  return colon == std::string_view::npos ? full : full.substr(colon + 2);
}

// The demangled name behind a type_info, for values whose type is only known at run time.
std::string DemangledName(const std::type_info& type);

}  // namespace rb
