// A place where a later layer plugs into a lower one (the combat panel into the rules, the
// popups into the state machine). A slot holds one implementation of an interface together
// with its registrant: it reads empty as soon as the registrant is destroyed, so no layer clears
// it by hand and no test resets it. Calling an empty slot does nothing in the game; under test
// (Slots::SetStrict) it fails the test unless the test said the slot may be empty.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <type_traits>
#include <utility>

#include "core/Check.h"
#include "platform/Object.h"

namespace rb {

// Ends a scoped fill (or an allowance to call an empty slot) when it goes out of scope.
class SlotScope {
 public:
  SlotScope() = default;
  explicit SlotScope(std::function<void()> end) : end_(std::move(end)) {}
  SlotScope(SlotScope&& o) noexcept : end_(std::exchange(o.end_, {})) {}
  SlotScope& operator=(SlotScope&& o) noexcept {
    if (this != &o) {
      Reset();
      end_ = std::exchange(o.end_, {});
    }
    return *this;
  }
  SlotScope(const SlotScope&) = delete;
  SlotScope& operator=(const SlotScope&) = delete;
  ~SlotScope() { Reset(); }
  void Reset() {
    if (auto end = std::exchange(end_, {})) end();
  }

 private:
  std::function<void()> end_;
};

class Slots {
 public:
  // Under test: a call of an empty slot is a Check failure unless allowed.
  static void SetStrict(bool strict);
  static bool IsStrict();
  // Lets every slot be called empty while the scope lives (a test that runs the rules without
  // the screens on top of them).
  [[nodiscard]] static SlotScope AllowEmpty();
  // Called by a slot that was called empty.
  static void EmptyCall(const char* slotName, int slotAllowance);
};

template <class I>
class Slot {
 public:
  explicit constexpr Slot(const char* name) : name_(name) {}
  Slot(const Slot&) = delete;
  Slot& operator=(const Slot&) = delete;

  const char* name() const { return name_; }

  // Fills the slot with `impl` for as long as `owner` (usually the registering component) lives.
  // Filling a slot that another live registrant holds is a programmer error; the newcomer then
  // replaces it.
  void Fill(I* impl, const Object* owner) {
    if (!owner) Check::Fail(std::string("slot ") + name_ + " filled without a registrant");
    Set(impl, owner, false);
  }
  // Fills the slot until the returned scope ends (test fakes, objects that are not scene objects).
  [[nodiscard]] SlotScope Scoped(I* impl) {
    Set(impl, nullptr, true);
    return SlotScope([this, impl] { Clear(impl); });
  }
  // Empties the slot when `impl` holds it.
  void Clear(const I* impl) {
    if (impl_ == impl) {
      impl_ = nullptr;
      scoped_ = false;
    }
  }

  // The implementation, or nullptr when empty or its registrant is gone. Asking is never an
  // error; calling through Call is.
  I* get() const {
    if (!impl_) return nullptr;
    if (scoped_) return impl_;
    if (ownerSlot_ == kNoOwner || !Object::Resolve(ownerSlot_, ownerGeneration_)) return nullptr;
    return impl_;
  }
  bool IsFilled() const { return get() != nullptr; }
  explicit operator bool() const { return IsFilled(); }

  // Runs `method` on the implementation; an empty slot gives R{} (see Slots::SetStrict).
  template <class R, class... P, class... A>
  R Call(R (I::*method)(P...), A&&... args) const {
    if (I* i = get()) return (i->*method)(std::forward<A>(args)...);
    Slots::EmptyCall(name_, allowEmpty_);
    if constexpr (!std::is_void_v<R>) return R{};
  }

  // Lets this slot be called empty while the scope lives.
  [[nodiscard]] SlotScope ExpectEmpty() const {
    ++allowEmpty_;
    return SlotScope([this] { --allowEmpty_; });
  }

 private:
  static constexpr uint32_t kNoOwner = 0xFFFFFFFFu;
  void Set(I* impl, const Object* owner, bool scoped) {
    if (I* held = get(); held && held != impl)
      Check::Fail(std::string("slot ") + name_ + " filled twice");
    impl_ = impl;
    scoped_ = scoped;
    ownerSlot_ = owner ? owner->objectSlot() : kNoOwner;
    ownerGeneration_ = owner ? owner->objectGeneration() : 0;
  }
  const char* name_;
  I* impl_ = nullptr;
  bool scoped_ = false;
  uint32_t ownerSlot_ = kNoOwner;
  uint32_t ownerGeneration_ = 0;
  mutable int allowEmpty_ = 0;
};

}  // namespace rb
