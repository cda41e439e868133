// Where game code finds the services of the machine it runs on. The app or the headless runner
// installs them at boot; every getter has a safe stand-in until then.
#pragma once

#include "platform/Clock.h"
#include "platform/DeviceServices.h"
#include "platform/PreferenceStore.h"

namespace rb {

class Services {
 public:
  static PreferenceStore& Store();
  static const Clock& GetClock();
  static Haptics& GetHaptics();
  static UrlOpener& GetUrlOpener();
  static Reachability& GetReachability();
  static AdvertisingId& GetAdvertisingId();
  static RuntimePlatform Platform();

  // Not owned; nullptr puts the stand-in back.
  static void SetStore(PreferenceStore* store);
  static void SetClock(const Clock* clock);
  static void SetHaptics(Haptics* haptics);
  static void SetUrlOpener(UrlOpener* opener);
  static void SetReachability(Reachability* reachability);
  static void SetAdvertisingId(AdvertisingId* id);
  static void SetPlatform(RuntimePlatform platform);
};

}  // namespace rb
