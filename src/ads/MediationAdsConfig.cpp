// Reading the rewarded-video configuration asset.
#include "ads/MediationAdsConfig.h"

#include <type_traits>

#include "core/Logs.h"
#include "platform/Assets.h"
#include "platform/Services.h"

namespace rb {
namespace {

// The flag is kept apart from the pointer so that a failed load is remembered as well: config
// stays null with loaded true, and later calls neither read the file nor log the error again.
struct Cached {
  bool loaded = false;
  std::shared_ptr<const MediationAdsConfig> config;
};

Cached& Cache() {
  static Cached cache;
  return cache;
}

// Handles bool and text members only. An absent member keeps its default silently; one of the
// wrong type does so with a warning, so "useTestID": "yes" leaves useTestID true.
template <class T>
void ReadMember(const Json& json, const char* name, T& field, const std::string& source) {
  auto it = json.find(name);
  if (it == json.end()) return;
  const bool fits = std::is_same_v<T, bool> ? it->is_boolean() : it->is_string();
  if (!fits) {
    Logs::LogWarning(source + ": " + name + ": expected " +
                     (std::is_same_v<T, bool> ? "true or false" : "a text") +
                     "; keeping the default");
    return;
  }
  field = it->template get<T>();
}

}  // namespace

const MediationAdsConfig* MediationAdsConfig::Instance() {
  Cached& cache = Cache();
  if (!cache.loaded) {
    cache.config = Load(kResourcePath);
    cache.loaded = true;
  }
  return cache.config.get();
}

// The cache gives up its share of the old configuration, so a raw pointer from an earlier
// Instance() stays valid only while something else owns that configuration.
void MediationAdsConfig::SetInstance(std::shared_ptr<const MediationAdsConfig> config) {
  Cache().config = std::move(config);
  Cache().loaded = Cache().config != nullptr;
}

std::shared_ptr<const MediationAdsConfig> MediationAdsConfig::Load(const std::string& path) {
  if (!Assets::Exists(path)) {
    Logs::LogError("[MediationAdsConfig] Configuration file was not found at path: " + path, true);
    return nullptr;
  }
  auto text = Assets::LoadText(path);
  if (!text) return nullptr;  // logged by Assets
  // Messages name the resolved file, or the asset path when it can't be resolved.
  const std::string source = Assets::Resolve(path).value_or(path);
  auto json = ParseJson(*text, source);
  if (!json) return nullptr;  // logged where it failed
  if (!json->is_object()) {
    Logs::LogError("[MediationAdsConfig] " + source + ": expected an object", true);
    return nullptr;
  }
  // Starts from the member defaults, so an empty object is a valid file and gives the
  // configuration of a new asset.
  auto config = std::make_shared<MediationAdsConfig>();
  config->LoadAsset(*json, source);
  return config;
}

void MediationAdsConfig::LoadAsset(const Json& json, const std::string& source) {
  ReadMember(json, "enableLog", enableLog, source);
  ReadMember(json, "useTestID", useTestID, source);
  ReadMember(json, "SdkKey", SdkKey, source);
  ReadMember(json, "useRewardVideoAd", useRewardVideoAd, source);
  ReadMember(json, "rewardID_android", rewardID_android, source);
  ReadMember(json, "rewardID_iOS", rewardID_iOS, source);
  ReadMember(json, "useVideoAdsBackup", useVideoAdsBackup, source);
  ReadMember(json, "videoAdsAppID_android", videoAdsAppID_android, source);
  ReadMember(json, "videoAdsAppID_iOS", videoAdsAppID_iOS, source);
}

bool MediationAdsConfig::IsAndroid() {
  return Services::Platform() != RuntimePlatform::IPhone;
}

std::string MediationAdsConfig::RewardID() const {
  if (!useRewardVideoAd) return "";
  return IsAndroid() ? rewardID_android : rewardID_iOS;
}

// Unlike RewardID, this isn't tied to a switch: the id is returned even while useVideoAdsBackup is
// false.
std::string MediationAdsConfig::VideoAdsAppID() const {
  return IsAndroid() ? videoAdsAppID_android : videoAdsAppID_iOS;
}

}  // namespace rb
