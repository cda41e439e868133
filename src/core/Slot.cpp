/*
 * A process-wide strict flag and a count of live AllowEmpty scopes decide whether an empty call
 * fails: strict must be on and both allowances zero.
 */
#include "core/Slot.h"

namespace rb {
namespace {

bool strictSlots = false;
int allowAll = 0;

}  // namespace

void Slots::SetStrict(bool strict) {
  strictSlots = strict;
}

bool Slots::IsStrict() {
  return strictSlots;
}

SlotScope Slots::AllowEmpty() {
  ++allowAll;
  return SlotScope([] { --allowAll; });
}

void Slots::EmptyCall(const char* slotName, int slotAllowance) {
  if (!strictSlots || allowAll > 0 || slotAllowance > 0) return;
  Check::Fail(std::string("empty slot ") + slotName + " called");
}

}  // namespace rb
