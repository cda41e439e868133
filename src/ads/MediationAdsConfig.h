// The rewarded-video configuration: which providers are used, their ids per platform, the test
// device setting and the log switch. A data asset read once, on first use, from
// data/ads/MediationAdsConfig.json; the defaults are those of a new asset.
#pragma once

#include <memory>
#include <string>

#include "platform/Json.h"

namespace rb {

class MediationAdsConfig {
 public:
  static constexpr const char* kResourcePath = "ads/MediationAdsConfig";

  // The configuration, or nullptr after an error line when the file is missing or unreadable.
  static const MediationAdsConfig* Instance();
  // Puts a configuration in place (tests); nullptr makes the next Instance() read the file.
  static void SetInstance(std::shared_ptr<const MediationAdsConfig> config);
  // Reads the asset at `path`; nullptr with an error line when it is missing or unreadable.
  static std::shared_ptr<const MediationAdsConfig> Load(const std::string& path);
  // Fills the fields present in `json`; a member of the wrong type keeps its default with a
  // warning naming `source` and the member.
  void LoadAsset(const Json& json, const std::string& source);

  bool enableLog = false;  // verbose SDK logging and the wrappers' own log lines
  bool useTestID = true;   // register this device as a test device with the mediation SDK
  // The mediation SDK's key. The simulated providers need none, so the shipped asset leaves it
  // empty; a build that talks to a real network sets it in its own copy of the asset.
  std::string SdkKey;
  bool useRewardVideoAd = true;
  std::string rewardID_android, rewardID_iOS;  // rewarded ad unit ids
  bool useVideoAdsBackup = true;               // set up the video-ad SDK as backup
  std::string videoAdsAppID_android, videoAdsAppID_iOS;

  bool EnableLog() const { return enableLog; }
  bool UseTestID() const { return useTestID; }
  bool UseRewardAd() const { return useRewardVideoAd; }
  bool IsUseVideoAdsBackup() const { return useVideoAdsBackup; }
  // Android, or the desktop and headless builds, which stand in for the editor.
  static bool IsAndroid();
  // The platform's rewarded unit id; empty when rewarded videos are off.
  std::string RewardID() const;
  std::string VideoAdsAppID() const;
};

}  // namespace rb
