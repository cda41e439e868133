// Linked into every test program: a programmer error (Check::Fail) fails the running test, and so
// does a call of an empty slot that the test did not allow (Slots::AllowEmpty, Slot::ExpectEmpty).
#include <gtest/gtest.h>

#include "core/Check.h"
#include "core/Slot.h"

namespace {

class StrictChecks : public ::testing::Environment {
 public:
  void SetUp() override {
    rb::Slots::SetStrict(true);
    rb::Check::SetHandler(
        [](const std::string& message) { ADD_FAILURE() << "[Check] " << message; });
  }
  void TearDown() override {
    rb::Check::SetHandler({});
    rb::Slots::SetStrict(false);
  }
};

const auto* const kStrictChecks = ::testing::AddGlobalTestEnvironment(new StrictChecks);

}  // namespace
