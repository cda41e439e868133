// The base of every scene object and component, and non-owning handles to them. A handle carries
// a generation count, so it reads empty once its target is destroyed, even if the slot is reused.
#pragma once

#include <cstdint>
#include <string>
#include <unordered_set>

namespace rb {

class Object;

namespace detail {
// One entry of the object registry: the slot's object and its current generation. Outside the
// class, so that no component sees the name.
struct ObjectSlot {
  Object* object = nullptr;
  uint32_t generation = 0;
};
}  // namespace detail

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

  // The live object in `slot` with `generation`, or nullptr. Inline: every handle read comes
  // through here.
  static Object* Resolve(uint32_t slot, uint32_t generation) {
    if (slot >= slotCount_) return nullptr;
    const detail::ObjectSlot& s = slots_[slot];
    return s.generation == generation ? s.object : nullptr;
  }

 protected:
  // Runs the destruction hooks; GameObject and Component implement it.
  virtual void DestroyNow() = 0;
  // Frees the slot at once, so handles read empty while the memory lives on until frame end.
  void Invalidate();
  bool IsInvalidated() const { return invalidated_; }
  friend class World;

 private:
  // The registry's slots as Resolve reads them, kept by Object.cpp beside its slot list.
  // Constant-initialised, so objects made while statics start up find it in order.
  static inline const detail::ObjectSlot* slots_ = nullptr;
  static inline uint32_t slotCount_ = 0;

  uint32_t slot_;
  uint32_t generation_;
  bool invalidated_ = false;
};

// The untyped part of every handle. While Instantiate copies components, every handle that is
// made is noted (and forgotten again when it dies), so the copy's handles can all be pointed at
// the copied objects afterwards: a component needs no code of its own for that.
class HandleBase {
 public:
  HandleBase() { Note(); }
  HandleBase(const HandleBase& o) : slot_(o.slot_), generation_(o.generation_) { Note(); }
  HandleBase& operator=(const HandleBase&) = default;
  ~HandleBase() {
    if (noted_) [[unlikely]]
      UnnoteFrom(noted_);
  }

  // Starts noting new handles (Instantiate does it around the copying of components).
  static void BeginNoting(std::unordered_set<HandleBase*>* into) { noted_ = into; }
  static void EndNoting() { noted_ = nullptr; }
  Object* Target() const { return slot_ == kNone ? nullptr : Object::Resolve(slot_, generation_); }
  void Retarget(const Object* target) {
    slot_ = target ? target->objectSlot() : kNone;
    generation_ = target ? target->objectGeneration() : 0;
  }

 protected:
  static constexpr uint32_t kNone = 0xFFFFFFFFu;
  uint32_t slot_ = kNone;
  uint32_t generation_ = 0;

 private:
  // Inline and small: every handle made or copied comes through here, and noting is rare.
  void Note() {
    if (noted_) [[unlikely]]
      NoteInto(noted_);
  }
  void NoteInto(std::unordered_set<HandleBase*>* into);
  void UnnoteFrom(std::unordered_set<HandleBase*>* from);
  static inline std::unordered_set<HandleBase*>* noted_ = nullptr;
};

template <class T>
class Handle : public HandleBase {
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
};

}  // namespace rb
