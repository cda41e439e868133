// Components made from their type names, with their fields set from content: the way a layout
// file says "this node carries a ButtonBase with clickScale 0.9". Each type registers once with
// the fields data may set; references to other objects are paths resolved after the whole tree
// is built, so a field may name a node that comes later in the file.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Math.h"
#include "platform/data/DataNode.h"
#include "platform/ui/LayoutGroup.h"

namespace rb {

// What a field setter may ask of the builder that calls it.
class FieldContext {
 public:
  virtual ~FieldContext() = default;
  // The object at `path` (names separated by '/', from the layout's root; "." is the node
  // itself), or nullptr. Valid only inside a deferred step.
  virtual GameObject* Resolve(const std::string& path) = 0;
  // Runs `step` once every node of the layout exists; it returns "" or an error.
  virtual void Defer(std::function<std::string()> step) = 0;
  // A named colour (the palette), or nullopt.
  virtual std::optional<Color> NamedColor(const std::string& name) = 0;
};

class ComponentRegistry {
 public:
  // Sets one field from a line `name value...`; returns "" or an error (without place).
  using Setter =
      std::function<std::string(Component& target, const DataNode& line, FieldContext& context)>;

  struct TypeInfo {
    std::string name;
    std::function<Component*(GameObject&)> add;
    std::map<std::string, Setter> fields;
    const TypeInfo* base = nullptr;  // fields of the base type apply too
  };

  template <class T>
  class Entry {
   public:
    using Type = T;
    explicit Entry(TypeInfo& info) : info_(info) {}
    // The fields registered for `Base` apply to T too.
    template <class Base>
    Entry& Inherits() {
      info_.base = ComponentRegistry::Find(TypeNameOf<Base>());
      return *this;
    }
    template <class V, class C>
    Entry& Field(const std::string& name, V C::*member) {
      static_assert(std::is_base_of_v<C, T>);
      info_.fields[name] = [member](Component& c, const DataNode& line, FieldContext& ctx) {
        return ComponentRegistry::SetValue(static_cast<T&>(c).*member, line, ctx);
      };
      return *this;
    }
    // An enumeration field, written as one of `choices`.
    template <class E, class C>
    Entry& Enum(const std::string& name, E C::*member, std::map<std::string, E> choices) {
      info_.fields[name] = [member, choices](Component& c, const DataNode& line, FieldContext&) {
        auto it = choices.find(line.Token(1));
        if (it == choices.end()) return "unknown " + line.Key() + " \"" + line.Token(1) + "\"";
        static_cast<T&>(c).*member = it->second;
        return std::string();
      };
      return *this;
    }

   private:
    TypeInfo& info_;
  };

  // Registers T under its type name (the REBOUND_COMPONENT name); a second registration of the
  // same name replaces the first.
  template <class T>
  static Entry<T> Register() {
    static_assert(std::is_base_of_v<Component, T>);
    TypeInfo& info = Slot(TypeNameOf<T>());
    info.add = [](GameObject& object) -> Component* { return object.AddComponent<T>(); };
    return Entry<T>(info);
  }

  static const TypeInfo* Find(const std::string& typeName);
  static std::vector<std::string> Names();
  // Sets the field of `line.Key()` on `target` (a `typeName`): "" or an error without place.
  static std::string SetField(const TypeInfo& type, Component& target, const DataNode& line,
                              FieldContext& context);

  // Value readers, one per field type data may set.
  static std::string SetValue(float& out, const DataNode& line, FieldContext& ctx);
  static std::string SetValue(int& out, const DataNode& line, FieldContext& ctx);
  static std::string SetValue(bool& out, const DataNode& line, FieldContext& ctx);
  static std::string SetValue(std::string& out, const DataNode& line, FieldContext& ctx);
  static std::string SetValue(Vector2& out, const DataNode& line, FieldContext& ctx);
  static std::string SetValue(Vector3& out, const DataNode& line, FieldContext& ctx);
  static std::string SetValue(Color& out, const DataNode& line, FieldContext& ctx);
  // left right top bottom
  static std::string SetValue(RectOffset& out, const DataNode& line, FieldContext& ctx);
  static std::string SetValue(Handle<GameObject>& out, const DataNode& line, FieldContext& ctx);
  static std::string SetValue(std::vector<Handle<GameObject>>& out, const DataNode& line,
                              FieldContext& ctx);
  template <class C>
  requires std::is_base_of_v<Component, C>
  static std::string SetValue(Handle<C>& out, const DataNode& line, FieldContext& ctx) {
    const std::string path = line.Token(1);
    if (path.empty()) return line.Key() + " needs a path";
    Handle<C>* target = &out;
    ctx.Defer([target, path, &ctx, key = line.Key()]() -> std::string {
      GameObject* g = ctx.Resolve(path);
      if (!g) return key + ": no node at \"" + path + "\"";
      C* c = g->GetComponent<C>();
      if (!c) return key + ": \"" + path + "\" has no " + TypeNameOf<C>();
      *target = c;
      return "";
    });
    return "";
  }

  // The class name without namespaces: the name REBOUND_COMPONENT gives the type.
  template <class T>
  static std::string TypeNameOf() {
    std::string_view pretty = __PRETTY_FUNCTION__;  // "... [with T = rb::ButtonBase; ...]"
    auto start = pretty.find("T = ");
    if (start == std::string_view::npos) return std::string(pretty);
    start += 4;
    auto end = pretty.find_first_of(";]", start);
    std::string_view full = pretty.substr(start, end - start);
    auto colon = full.substr(0, full.find('<')).rfind("::");
    return std::string(colon == std::string_view::npos ? full : full.substr(colon + 2));
  }

 private:
  static TypeInfo& Slot(const std::string& name);
};

}  // namespace rb
