// The installed services, each falling back to a harmless stand-in while none is set.
#include "platform/Services.h"

#include "platform/HeadlessDevices.h"
#include "platform/MemoryStore.h"

namespace rb {
namespace {

// The pointers are borrowed, so whoever installs a service must keep it alive until it is replaced
// and no reference from a getter is in use.
struct Installed {
  PreferenceStore* store = nullptr;
  const Clock* clock = nullptr;
  Haptics* haptics = nullptr;
  UrlOpener* urlOpener = nullptr;
  Reachability* reachability = nullptr;
  AdvertisingId* advertisingId = nullptr;
  RuntimePlatform platform = RuntimePlatform::Headless;
};

Installed& Current() {
  static Installed installed;
  return installed;
}

// Built on first use and never destroyed, so nothing dangles while statics shut down.
template <class T>
T& StandIn() {
  static T* standIn = new T();
  return *standIn;
}

}  // namespace

PreferenceStore& Services::Store() {
  auto* store = Current().store;
  return store ? *store : StandIn<MemoryStore>();
}

const Clock& Services::GetClock() {
  auto* clock = Current().clock;
  return clock ? *clock : StandIn<SystemClock>();
}

Haptics& Services::GetHaptics() {
  auto* haptics = Current().haptics;
  return haptics ? *haptics : StandIn<RecordingHaptics>();
}

UrlOpener& Services::GetUrlOpener() {
  auto* opener = Current().urlOpener;
  return opener ? *opener : StandIn<RecordingUrlOpener>();
}

Reachability& Services::GetReachability() {
  auto* reachability = Current().reachability;
  return reachability ? *reachability : StandIn<FixedReachability>();
}

AdvertisingId& Services::GetAdvertisingId() {
  auto* id = Current().advertisingId;
  return id ? *id : StandIn<FixedAdvertisingId>();
}

RuntimePlatform Services::Platform() {
  return Current().platform;
}

void Services::SetStore(PreferenceStore* store) {
  // Takes effect from the next Store() call; a reference fetched earlier still names the previous
  // store. The other service setters work the same way.
  Current().store = store;
}
void Services::SetClock(const Clock* clock) {
  Current().clock = clock;
}
void Services::SetHaptics(Haptics* haptics) {
  Current().haptics = haptics;
}
void Services::SetUrlOpener(UrlOpener* opener) {
  Current().urlOpener = opener;
}
void Services::SetReachability(Reachability* reachability) {
  Current().reachability = reachability;
}
void Services::SetAdvertisingId(AdvertisingId* id) {
  Current().advertisingId = id;
}
void Services::SetPlatform(RuntimePlatform platform) {
  // Changes only the reported platform; the installed services stay as they are.
  Current().platform = platform;
}

}  // namespace rb
