// Device services for the headless runner and tests: nothing leaves the process, and what the
// game asked for is kept so a test can look at it.
#pragma once

#include <string>
#include <vector>

#include "platform/DeviceServices.h"

namespace rb {

// Feels nothing; keeps every pulse in order.
class RecordingHaptics final : public Haptics {
 public:
  void Pulse(HapticKind kind) override { pulses_.push_back(kind); }
  const std::vector<HapticKind>& Pulses() const { return pulses_; }
  int Count() const { return static_cast<int>(pulses_.size()); }
  void Clear() { pulses_.clear(); }

 private:
  std::vector<HapticKind> pulses_;
};

// Opens nothing: logs the address and keeps it.
class RecordingUrlOpener final : public UrlOpener {
 public:
  void OpenURL(const std::string& url) override;
  const std::vector<std::string>& Opened() const { return opened_; }
  void Clear() { opened_.clear(); }

 private:
  std::vector<std::string> opened_;
};

class FixedReachability final : public Reachability {
 public:
  explicit FixedReachability(NetworkReachability value = NetworkReachability::ReachableViaLocalArea)
      : value_(value) {}
  NetworkReachability Current() const override { return value_; }
  void Set(NetworkReachability value) { value_ = value; }

 private:
  NetworkReachability value_;
};

class FixedAdvertisingId final : public AdvertisingId {
 public:
  explicit FixedAdvertisingId(std::string id = "") : id_(std::move(id)) {}
  std::string Id() const override { return id_; }
  void Set(std::string id) { id_ = std::move(id); }

 private:
  std::string id_;
};

}  // namespace rb
