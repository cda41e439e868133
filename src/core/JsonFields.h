// Saved records as JSON objects: a record names its fields once, in declaration order, and the
// same list writes and reads it. Reading is forgiving: a missing or mistyped member keeps the
// record's default, and each mistyped member costs one log line naming where it sits.
//
//   struct LevelSave {
//     int lv = 0;
//     int s = -1;
//     template <class Self, class V>
//     static void Fields(Self& self, V& v) { v("lv", self.lv); v("s", self.s); }
//   };
#pragma once

#include <cstdint>
#include <deque>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Debug.h"
#include "platform/Json.h"

namespace rb {

namespace json_fields {

struct Writer;
struct Reader;

template <class T>
concept Record = requires(T& t, const T& c, Writer& w, Reader& r) {
  T::Fields(c, w);
  T::Fields(t, r);
};

// Lists: std::vector, or std::deque where callers keep references to entries while more are
// appended.
template <class T>
struct IsList : std::false_type {};
template <class E, class A>
struct IsList<std::vector<E, A>> : std::true_type {};
template <class E, class A>
struct IsList<std::deque<E, A>> : std::true_type {};

template <class T>
Json Write(const T& value);

template <class T>
bool Read(const Json& json, T& value, const std::string& where);

struct Writer {
  Json* out;
  template <class T>
  void operator()(const char* name, const T& value) {
    (*out)[name] = Write(value);
  }
};

struct Reader {
  const Json* in;
  const std::string* where;
  template <class T>
  void operator()(const char* name, T& value) {
    auto it = in->find(name);
    if (it == in->end()) return;  // missing: keeps its default
    Read(*it, value, *where + "." + name);
  }
};

inline void Mistyped(const std::string& where, const char* expected) {
  Debug::LogWarning("[Json] " + where + ": expected " + expected + "; keeping the default");
}

template <class T>
Json Write(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return Json(value);
  } else if constexpr (std::is_enum_v<T>) {
    return Json(static_cast<int64_t>(value));
  } else if constexpr (std::is_integral_v<T>) {
    return Json(static_cast<int64_t>(value));
  } else if constexpr (std::is_floating_point_v<T>) {
    return Json(static_cast<double>(value));
  } else if constexpr (std::is_same_v<T, std::string>) {
    return Json(value);
  } else if constexpr (IsList<T>::value) {
    Json array = Json::array();
    for (const auto& element : value) array.push_back(Write(element));
    return array;
  } else {
    static_assert(Record<T>, "a field must be a bool, number, enum, string, list or record");
    Json object = Json::object();
    Writer writer{&object};
    T::Fields(value, writer);
    return object;
  }
}

// Exact integer read: no double in between, and a value outside the field's range is refused.
template <class T>
bool ReadInteger(const Json& json, T& value) {
  if (json.is_number_unsigned()) {
    uint64_t v = json.get<uint64_t>();
    if (v > static_cast<uint64_t>(std::numeric_limits<T>::max())) return false;
    value = static_cast<T>(v);
    return true;
  }
  if (json.is_number_integer()) {
    int64_t v = json.get<int64_t>();
    if (v < static_cast<int64_t>(std::numeric_limits<T>::min()) ||
        v > static_cast<int64_t>(std::numeric_limits<T>::max()))
      return false;
    value = static_cast<T>(v);
    return true;
  }
  return false;
}

template <class T>
bool Read(const Json& json, T& value, const std::string& where) {
  if constexpr (std::is_same_v<T, bool>) {
    if (!json.is_boolean()) {
      Mistyped(where, "true or false");
      return false;
    }
    value = json.get<bool>();
  } else if constexpr (std::is_enum_v<T>) {
    std::underlying_type_t<T> raw{};
    if (!ReadInteger(json, raw)) {
      Mistyped(where, "an integer");
      return false;
    }
    value = static_cast<T>(raw);
  } else if constexpr (std::is_integral_v<T>) {
    if (!ReadInteger(json, value)) {
      Mistyped(where, "an integer in range");
      return false;
    }
  } else if constexpr (std::is_floating_point_v<T>) {
    if (!json.is_number()) {
      Mistyped(where, "a number");
      return false;
    }
    value = json.get<T>();
  } else if constexpr (std::is_same_v<T, std::string>) {
    if (!json.is_string()) {
      Mistyped(where, "a string");
      return false;
    }
    value = json.get<std::string>();
  } else if constexpr (IsList<T>::value) {
    if (!json.is_array()) {
      Mistyped(where, "a list");
      return false;
    }
    T list;
    for (size_t i = 0; i < json.size(); ++i) {
      typename T::value_type element{};
      // An unreadable entry is left out rather than kept half-filled.
      if (Read(json[i], element, where + "[" + std::to_string(i) + "]"))
        list.push_back(std::move(element));
    }
    value = std::move(list);
  } else {
    static_assert(Record<T>, "a field must be a bool, number, enum, string, list or record");
    if (!json.is_object()) {
      Mistyped(where, "an object");
      return false;
    }
    Reader reader{&json, &where};
    T::Fields(value, reader);
  }
  return true;
}

}  // namespace json_fields

// Where the nesting of arrays and objects in `text` first goes past `limit` levels (strings are
// skipped), or npos when it never does. A cheap scan without allocation, for refusing a text
// before a parse and a recursive read would pay for its depth.
inline size_t JsonNestingPast(std::string_view text, int limit) {
  int depth = 0;
  bool inString = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if (c == '[' || c == '{') {
      if (++depth > limit) return i;
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
  return std::string_view::npos;
}

// The record as a JSON object with its fields in declaration order.
template <class T>
Json ToJson(const T& record) {
  return json_fields::Write(record);
}

// Fills `record` from `json`; `where` names the document in log lines ("playInfo"). Returns
// false when `json` is not an object (the record is then unchanged).
template <class T>
bool FromJson(const Json& json, T& record, const std::string& where) {
  return json_fields::Read(json, record, where);
}

}  // namespace rb
