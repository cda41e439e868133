// Small device services the game reaches through the platform: haptics, opening an address,
// internet reachability and the advertising id. The headless and desktop builds fill them in.
#pragma once

#include <string>
#include <vector>

namespace rb {

enum class HapticKind { Light, Medium, Heavy, Selection, Success, Warning, Failure };

class Haptics {
 public:
  virtual ~Haptics() = default;
  virtual void Pulse(HapticKind kind) = 0;
};

class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual void OpenURL(const std::string& url) = 0;
};

enum class NetworkReachability { NotReachable, ReachableViaCarrier, ReachableViaLocalArea };

class Reachability {
 public:
  virtual ~Reachability() = default;
  virtual NetworkReachability Current() const = 0;
};

class AdvertisingId {
 public:
  virtual ~AdvertisingId() = default;
  virtual std::string Id() const = 0;
};

enum class RuntimePlatform { Desktop, Headless, Android, IPhone };

}  // namespace rb
