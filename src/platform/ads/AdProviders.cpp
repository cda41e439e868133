// The installed SDKs, each falling back to one that never loads a video.
#include "platform/ads/AdProviders.h"

#include "platform/ads/VideoPresenter.h"

namespace rb {
namespace {

// Keeps one process-wide record of the two ad SDKs and the presenter, and hands them out on
// request. Each getter reads the record anew, so a provider set later is seen at the next call,
// while a reference kept from before still names the old one. With no SDK set, the caller gets a
// do-nothing object that is never ready and reports no events. The presenter has no such
// substitute.
class NoMediationSdk final : public MediationSdk {
 public:
  void SetSdkKey(const std::string&) override {}
  void SetVerboseLogging(bool) override {}
  void SetTestDeviceAdvertisingIds(const std::vector<std::string>&) override {}
  void InitializeSdk() override {}  // never reports initialised, so nothing is ever loaded
  void LoadRewardedAd(const std::string&) override {}
  bool IsRewardedAdReady(const std::string&) const override { return false; }
  void ShowRewardedAd(const std::string&) override {}
  std::string Version() const override { return "none"; }
};

// Drops the listener it is given, so no callback ever follows Load or Show.
class NoVideoAdSdk final : public VideoAdSdk {
 public:
  void SetListener(VideoAdListener*) override {}
  void Initialize(const std::string&, bool, bool) override {}
  bool IsInitialized() const override { return false; }
  void Load(const std::string&) override {}
  bool IsReady(const std::string&) const override { return false; }
  void Show(const std::string&) override {}
  std::string Version() const override { return "none"; }
};

struct Installed {
  MediationSdk* mediation = nullptr;
  VideoAdSdk* video = nullptr;
  VideoPresenter* presenter = nullptr;
};

Installed& InstalledProviders() {
  static Installed installed;
  return installed;
}

}  // namespace

MediationSdk& AdProviders::Mediation() {
  static NoMediationSdk* none = new NoMediationSdk();  // never destroyed: safe at exit
  return InstalledProviders().mediation ? *InstalledProviders().mediation : *none;
}

VideoAdSdk& AdProviders::Video() {
  // Built on the first call even when a real SDK is installed.
  static NoVideoAdSdk* none = new NoVideoAdSdk();
  return InstalledProviders().video ? *InstalledProviders().video : *none;
}

void AdProviders::SetMediation(MediationSdk* sdk) {
  InstalledProviders().mediation = sdk;
}

void AdProviders::SetVideo(VideoAdSdk* sdk) {
  InstalledProviders().video = sdk;
}

VideoPresenter* VideoPresenter::Current() {
  // Null when no presenter is installed, so callers must test it.
  return InstalledProviders().presenter;
}

void VideoPresenter::Install(VideoPresenter* presenter) {
  InstalledProviders().presenter = presenter;
}

}  // namespace rb
