// The base of every scene object and component, and non-owning handles to them. A handle carries
// a generation count, so it reads empty once its target is destroyed, even if the slot is reused.
#pragma once

#include <cstdint>
#include <string>

namespace rb {

class Object {
 public:
  Object();
  Object(const Object&);  // a copy is a new object with its own slot
  Object& operator=(const Object&) { return *this; }
  virtual ~Object();

  uint32_t objectSlot() const { return slot_; }
  uint32_t objectGeneration() const { return generation_; }
  // A number unique to this object for the whole run (slot and generation together).
  uint64_t InstanceId() const { return (uint64_t{generation_} << 32) | slot_; }

  // Destroys at the end of the current frame (at once outside a frame).
  static void Destroy(Object* object);
  // Destroys now. Safe on an object already destroyed through a handle that reads empty.
  static void DestroyImmediate(Object* object);

  // The live object in `slot` with `generation`, or nullptr.
  static Object* Resolve(uint32_t slot, uint32_t generation);
  // Objects made since the program started: with warm pools, play leaves it still.
  static uint64_t CreatedCount();

 protected:
  // Runs the destruction hooks; GameObject and Component implement it.
  virtual void DestroyNow() = 0;
  // Frees the slot at once, so handles read empty while the memory lives on until frame end.
  void Invalidate();
  bool IsInvalidated() const { return invalidated_; }
  friend class World;

 private:
  uint32_t slot_;
  uint32_t generation_;
  bool invalidated_ = false;
};

template <class T>
class Handle {
 public:
  Handle() = default;
  Handle(std::nullptr_t) {}  // NOLINT
  Handle(T* target) {        // NOLINT: handles stand in for references
    if (target) {
      slot_ = target->objectSlot();
      generation_ = target->objectGeneration();
    }
  }
  template <class U>
  Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.get())) {}  // NOLINT

  T* get() const {
    if (slot_ == kNone) return nullptr;
    return static_cast<T*>(Object::Resolve(slot_, generation_));
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  operator T*() const { return get(); }  // NOLINT

  // True when the handle names no object at all (never set), unlike an expired handle.
  bool IsUnset() const { return slot_ == kNone; }
  void Reset() {
    slot_ = kNone;
    generation_ = 0;
  }
  uint64_t Key() const { return (uint64_t{generation_} << 32) | slot_; }
  bool operator==(const Handle& o) const {
    return slot_ == o.slot_ && generation_ == o.generation_;
  }

 private:
  static constexpr uint32_t kNone = 0xFFFFFFFFu;
  uint32_t slot_ = kNone;
  uint32_t generation_ = 0;
};

}  // namespace rb
