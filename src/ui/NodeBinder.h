// Binds a component's fields to the nodes of its layout by name. A class lists its fields once,
// in BindFields: after a layout is built, each field takes the component of the descendant node
// with the field's name (breadth first), and a missing node or a node of the wrong kind is an
// error. (Copies need nothing: Instantiate points every handle into the copy.)
#pragma once

#include <string>
#include <type_traits>
#include <vector>

#include "platform/Component.h"
#include "platform/GameObject.h"

namespace rb {

class NodeBinder;

// Implemented by components whose fields name nodes of their layout.
class IBindsNodes {
 public:
  virtual ~IBindsNodes() = default;
  virtual void BindFields(NodeBinder& binder) = 0;
};

class NodeBinder {
 public:
  virtual ~NodeBinder() = default;

  // A field that must be bound to the node named `name`.
  template <class T>
  NodeBinder& Bind(const char* name, Handle<T>& field) {
    return BindNamed(name, field, true);
  }
  // A field bound when the node exists (an element the layout may leave out).
  template <class T>
  NodeBinder& Optional(const char* name, Handle<T>& field) {
    return BindNamed(name, field, false);
  }
  // Binds `target`'s fields under `root` outside a layout build; errors go to the log.
  static void BindInCode(IBindsNodes& target, GameObject& root, const std::string& owner);

 protected:
  // Binding mode under `root`; `owner` names the class in errors ("SettingPopup").
  NodeBinder(GameObject* root, std::string owner) : root_(root), owner_(std::move(owner)) {}

  // A binding error at `node` (the root when no node matched).
  virtual void Error(GameObject* node, const std::string& message) = 0;
  // The node took a binding (buttons that nobody binds are reported by the builder).
  virtual void Claim(GameObject* /*node*/) {}

  GameObject* FindNode(const std::string& name) const;

 private:
  template <class T>
  NodeBinder& BindNamed(const char* name, Handle<T>& field, bool required) {
    GameObject* node = FindNode(name);
    if (!node) {
      if (required)
        Error(nullptr, "no node \"" + std::string(name) + "\" for " + owner_ + "." + name);
      return *this;
    }
    if constexpr (std::is_same_v<T, GameObject>) {
      field = node;
    } else {
      T* c = node->GetComponent<T>();
      if (!c) {
        Error(node,
              std::string(name) + " is not a " + KindName<T>() + " (" + owner_ + "." + name + ")");
        return *this;
      }
      field = c;
    }
    Claim(node);
    return *this;
  }

  template <class T>
  static std::string KindName() {
    std::string_view pretty = __PRETTY_FUNCTION__;
    auto start = pretty.find("T = ");
    if (start == std::string_view::npos) return "component of that kind";
    start += 4;
    auto end = pretty.find_first_of(";]", start);
    std::string_view full = pretty.substr(start, end - start);
    auto colon = full.rfind("::");
    return std::string(colon == std::string_view::npos ? full : full.substr(colon + 2));
  }

  GameObject* root_ = nullptr;
  std::string owner_;
};

}  // namespace rb
