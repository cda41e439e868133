#include "platform/Object.h"

#include <vector>

#include "platform/World.h"

namespace rb {
namespace {

struct Slot {
  Object* object = nullptr;
  uint32_t generation = 0;
};

struct Registry {
  std::vector<Slot> slots;
  std::vector<uint32_t> free;
};

// Never destroyed: objects still alive at exit are torn down by other statics' destructors,
// which must still find the registry.
Registry& Objects() {
  static Registry* r = new Registry;
  return *r;
}

}  // namespace

Object::Object() {
  Registry& r = Objects();
  if (!r.free.empty()) {
    slot_ = r.free.back();
    r.free.pop_back();
  } else {
    slot_ = static_cast<uint32_t>(r.slots.size());
    r.slots.push_back({});
  }
  r.slots[slot_].object = this;
  generation_ = r.slots[slot_].generation;
}

Object::Object(const Object&) : Object() {}

Object::~Object() {
  Invalidate();
}

void Object::Invalidate() {
  if (invalidated_) return;
  invalidated_ = true;
  Registry& r = Objects();
  Slot& s = r.slots[slot_];
  if (s.object == this && s.generation == generation_) {
    s.object = nullptr;
    ++s.generation;  // every handle to this object now reads empty
    r.free.push_back(slot_);
  }
}

Object* Object::Resolve(uint32_t slot, uint32_t generation) {
  Registry& r = Objects();
  if (slot >= r.slots.size()) return nullptr;
  const Slot& s = r.slots[slot];
  return s.generation == generation ? s.object : nullptr;
}

void Object::Destroy(Object* object) {
  if (!object || object->invalidated_) return;
  if (World::InFrame())
    World::QueueDestroy(object);
  else
    object->DestroyNow();
}

void Object::DestroyImmediate(Object* object) {
  if (!object || object->invalidated_) return;
  object->DestroyNow();
}

}  // namespace rb
