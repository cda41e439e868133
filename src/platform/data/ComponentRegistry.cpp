/*
 * Stores what each component type lets data set, and turns a data line into a field's value.
 * SetField finds the setter for the line's key, and a setter made by Field calls the SetValue
 * overload for the member's type. That overload writes the value or returns an error text, where
 * "" means success. References to objects are instead looked up in steps given to Defer, so a bad
 * path is reported only when the step runs.
 */
#include "platform/data/ComponentRegistry.h"

namespace rb {
namespace {

// A std::map never moves its elements, so the TypeInfo pointers given out by Find and kept in base
// stay valid as more types register.
std::map<std::string, ComponentRegistry::TypeInfo>& Types() {
  static std::map<std::string, ComponentRegistry::TypeInfo> types;
  return types;
}

std::string NeedsNumbers(const DataNode& line, int count) {
  return line.Key() + " takes " + std::to_string(count) + (count == 1 ? " number" : " numbers");
}

// Token 0 is the key, so a line with two numbers has size 3. On failure `out` may be partly
// filled, which is why the readers of several numbers use a local array and assign only on
// success.
bool Numbers(const DataNode& line, float* out, int count) {
  if (static_cast<int>(line.Size()) != count + 1) return false;
  for (int i = 0; i < count; ++i) {
    auto v = line.Number(static_cast<size_t>(i) + 1);
    if (!v) return false;
    out[i] = static_cast<float>(*v);
  }
  return true;
}

}  // namespace

ComponentRegistry::TypeInfo& ComponentRegistry::Slot(const std::string& name) {
  // Creates the entry when the name is new, unlike Find, which never adds one.
  TypeInfo& info = Types()[name];
  info.name = name;
  return info;
}

const ComponentRegistry::TypeInfo* ComponentRegistry::Find(const std::string& typeName) {
  auto it = Types().find(typeName);
  return it == Types().end() ? nullptr : &it->second;
}

std::vector<std::string> ComponentRegistry::Names() {
  std::vector<std::string> out;
  for (auto& [name, info] : Types()) out.push_back(name);
  return out;
}

std::string ComponentRegistry::SetField(const TypeInfo& type, Component& target,
                                        const DataNode& line, FieldContext& context) {
  // The search runs from the type itself up its bases, so a field registered on the derived type
  // hides one of the same name on a base.
  for (const TypeInfo* t = &type; t; t = t->base) {
    auto it = t->fields.find(line.Key());
    if (it != t->fields.end()) return it->second(target, line, context);
  }
  return type.name + " has no field \"" + line.Key() + "\"";
}

std::string ComponentRegistry::SetValue(float& out, const DataNode& line, FieldContext&) {
  return Numbers(line, &out, 1) ? "" : NeedsNumbers(line, 1);
}

std::string ComponentRegistry::SetValue(int& out, const DataNode& line, FieldContext&) {
  auto v = line.Number(1);
  // The round trip through int rejects fractions: 3 comes back as 3, but 2.5 comes back as 2 and
  // differs.
  if (line.Size() != 2 || !v || *v != static_cast<double>(static_cast<int>(*v)))
    return line.Key() + " takes a whole number";
  out = static_cast<int>(*v);
  return "";
}

std::string ComponentRegistry::SetValue(bool& out, const DataNode& line, FieldContext&) {
  auto v = line.Flag(1);
  // A line without a value passes the size test, so Flag(1) alone decides whether it is accepted.
  if (line.Size() > 2 || !v) return line.Key() + " takes true or false";
  out = *v;
  return "";
}

std::string ComponentRegistry::SetValue(std::string& out, const DataNode& line, FieldContext&) {
  if (line.Size() != 2) return line.Key() + " takes one value (quote text with spaces)";
  out = line.Token(1);
  return "";
}

std::string ComponentRegistry::SetValue(Vector2& out, const DataNode& line, FieldContext&) {
  float v[2];
  if (!Numbers(line, v, 2)) return NeedsNumbers(line, 2);
  out = {v[0], v[1]};
  return "";
}

std::string ComponentRegistry::SetValue(Vector3& out, const DataNode& line, FieldContext&) {
  float v[3];
  // One number fills all three axes, so a value of 2 gives (2, 2, 2). Two numbers fail both reads
  // and give the error.
  if (Numbers(line, v, 1)) {
    out = {v[0], v[0], v[0]};
    return "";
  }
  if (!Numbers(line, v, 3)) return line.Key() + " takes one number or three";
  out = {v[0], v[1], v[2]};
  return "";
}

std::string ComponentRegistry::SetValue(Color& out, const DataNode& line, FieldContext& ctx) {
  if (line.Size() != 2) return line.Key() + " takes a colour name";
  auto c = ctx.NamedColor(line.Token(1));
  if (!c) return "unknown colour \"" + line.Token(1) + "\"";
  out = *c;
  return "";
}

std::string ComponentRegistry::SetValue(RectOffset& out, const DataNode& line, FieldContext&) {
  float v[4];
  if (!Numbers(line, v, 4)) return line.Key() + " takes four numbers (left right top bottom)";
  out = {v[0], v[1], v[2], v[3]};
  return "";
}

std::string ComponentRegistry::SetValue(Handle<GameObject>& out, const DataNode& line,
                                        FieldContext& ctx) {
  if (line.Size() != 2) return line.Key() + " takes a path";
  Handle<GameObject>* target = &out;
  // The step keeps the address of the field and a reference to the context, so both must still
  // exist when it runs. The path and key are copied, so the line need not outlive this call.
  ctx.Defer([target, path = line.Token(1), &ctx, key = line.Key()]() -> std::string {
    GameObject* g = ctx.Resolve(path);
    if (!g) return key + ": no node at \"" + path + "\"";
    *target = g;
    return "";
  });
  // Success here means only that the line is well formed; the path has not been looked up yet.
  return "";
}

std::string ComponentRegistry::SetValue(std::vector<Handle<GameObject>>& out, const DataNode& line,
                                        FieldContext& ctx) {
  if (line.Size() < 2) return line.Key() + " takes one path or more";
  out.clear();
  std::vector<Handle<GameObject>>* target = &out;
  std::vector<std::string> paths(line.Tokens().begin() + 1, line.Tokens().end());
  ctx.Defer([target, paths, &ctx, key = line.Key()]() -> std::string {
    // Cleared again when the step runs, so two lines for the same field do not add their objects
    // together.
    target->clear();
    for (const std::string& path : paths) {
      GameObject* g = ctx.Resolve(path);
      // The first path that cannot be found ends the step, leaving the objects found before it in
      // the list.
      if (!g) return key + ": no node at \"" + path + "\"";
      target->push_back(g);
    }
    return "";
  });
  return "";
}

}  // namespace rb
