// The service getters: harmless stand-ins until the app installs its own, and back again.
#include "platform/Services.h"

#include <gtest/gtest.h>

#include "platform/HeadlessDevices.h"
#include "platform/MemoryStore.h"
#include "platform/store/LogCapture.h"

namespace rb {
namespace {

// Checks the service getters in two states: with nothing installed, and with test doubles
// installed and then cleared. The services are process-wide, so both tests share them, and the
// first passes only while no other test has left its own installed. The second therefore has to
// undo every setter it calls before its locals die.
TEST(ServicesTest, StandInsAreSafeAndQuiet) {
  EXPECT_NE(dynamic_cast<MemoryStore*>(&Services::Store()), nullptr);
  EXPECT_NE(dynamic_cast<const SystemClock*>(&Services::GetClock()), nullptr);
  EXPECT_EQ(Services::GetReachability().Current(), NetworkReachability::ReachableViaLocalArea);
  EXPECT_EQ(Services::GetAdvertisingId().Id(), "");
  EXPECT_EQ(Services::Platform(), RuntimePlatform::Headless);

  auto* haptics = dynamic_cast<RecordingHaptics*>(&Services::GetHaptics());
  ASSERT_NE(haptics, nullptr);
  const int before = haptics->Count();
  Services::GetHaptics().Pulse(HapticKind::Medium);
  EXPECT_EQ(haptics->Count(), before + 1);

  // The capture has to exist before the call, since it collects only lines logged while it lives.
  LogCapture log;
  Services::GetUrlOpener().OpenURL("https://example.org/rate");
  EXPECT_TRUE(log.Contains("https://example.org/rate"));
}

TEST(ServicesTest, InstalledServicesAreUsedUntilCleared) {
  // The setters take plain addresses of these locals. The checks below are EXPECT, not ASSERT, so
  // a failure still reaches the clearing calls and leaves no dangling pointer installed.
  MemoryStore store;
  FixedClock clock(630822816000000000);
  RecordingHaptics haptics;
  RecordingUrlOpener opener;
  FixedReachability offline(NetworkReachability::NotReachable);
  FixedAdvertisingId id("device-1");
  Services::SetStore(&store);
  Services::SetClock(&clock);
  Services::SetHaptics(&haptics);
  Services::SetUrlOpener(&opener);
  Services::SetReachability(&offline);
  Services::SetAdvertisingId(&id);
  Services::SetPlatform(RuntimePlatform::Desktop);

  Services::Store().SetInt("Vibration", 1);
  Services::GetHaptics().Pulse(HapticKind::Warning);
  Services::GetUrlOpener().OpenURL("store://rebound");
  EXPECT_EQ(store.GetInt("Vibration"), 1);
  EXPECT_EQ(Services::GetClock().NowTicks(), 630822816000000000);
  EXPECT_EQ(haptics.Pulses(), std::vector<HapticKind>{HapticKind::Warning});
  EXPECT_EQ(opener.Opened(), std::vector<std::string>{"store://rebound"});
  EXPECT_EQ(Services::GetReachability().Current(), NetworkReachability::NotReachable);
  EXPECT_EQ(Services::GetAdvertisingId().Id(), "device-1");
  EXPECT_EQ(Services::Platform(), RuntimePlatform::Desktop);

  Services::SetStore(nullptr);
  Services::SetClock(nullptr);
  Services::SetHaptics(nullptr);
  Services::SetUrlOpener(nullptr);
  Services::SetReachability(nullptr);
  Services::SetAdvertisingId(nullptr);
  Services::SetPlatform(RuntimePlatform::Headless);
  EXPECT_NE(&Services::Store(), &store);
  EXPECT_FALSE(Services::Store().HasKey("Vibration"));
  EXPECT_NE(&Services::GetClock(), &clock);
  EXPECT_NE(&Services::GetHaptics(), &haptics);
  EXPECT_EQ(Services::GetReachability().Current(), NetworkReachability::ReachableViaLocalArea);
}

}  // namespace
}  // namespace rb
