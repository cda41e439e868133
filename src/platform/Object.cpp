#include "platform/Object.h"

#include <vector>

#include "platform/World.h"

namespace rb {
namespace {

struct Registry {
  std::vector<detail::ObjectSlot> slots;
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
    slots_ = r.slots.data();
    slotCount_ = static_cast<uint32_t>(r.slots.size());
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
  detail::ObjectSlot& s = r.slots[slot_];
  if (s.object == this && s.generation == generation_) {
    s.object = nullptr;
    ++s.generation;  // every handle to this object now reads empty
    r.free.push_back(slot_);
  }
}

void Object::Destroy(Object* object) {
  if (!object || object->invalidated_) return;
  if (World::InFrame())
    World::QueueDestroy(object);
  else
    object->DestroyNow();
}

void HandleBase::NoteInto(std::unordered_set<HandleBase*>* into) {
  into->insert(this);
}

void HandleBase::UnnoteFrom(std::unordered_set<HandleBase*>* from) {
  from->erase(this);
}

void Object::DestroyImmediate(Object* object) {
  if (!object || object->invalidated_) return;
  object->DestroyNow();
}

}  // namespace rb
