// Provider set-up and fallback.
#include "ads/AdsManager.h"

#include "ads/MediationAdsConfig.h"
#include "core/GameReport.h"

namespace rb {
namespace {

// {"event":"video","placement":..,"completed":..,"provider":..}
void ReportVideo(const std::string& placement, const char* provider, bool completed) {
  // With reporting off, return before any JSON is built.
  if (!GameReport::IsOn()) return;
  Json event = Json::object();
  event["event"] = "video";
  event["placement"] = placement;
  event["completed"] = completed;
  event["provider"] = provider;
  GameReport::Emit(event);
}

// The caller's actions, with the video's report line first.
template <class Provider>
void ShowReported(Provider& provider, const char* providerName, const std::string& placement,
                  std::function<void()> onSuccess, std::function<void()> onFailed) {
  // Each lambda keeps its own copy of the placement and its action, because the provider calls
  // back on a later frame, when the caller's string may be gone. providerName is kept as a bare
  // pointer, so pass a string literal.
  provider.ShowRewardVideo(
      [placement, providerName, onSuccess = std::move(onSuccess)] {
        ReportVideo(placement, providerName, true);
        if (onSuccess) onSuccess();
      },
      [placement, providerName, onFailed = std::move(onFailed)] {
        ReportVideo(placement, providerName, false);
        if (onFailed) onFailed();
      });
}

}  // namespace

void AdsManager::OnAwake() {
  // Without mediation the backup is switched off too: both handles stay empty and HasRewardVideo()
  // answers false.
  if (!useMediation) {
    useVideoAdsBackup = false;
    return;
  }
  mediationAds = gameObject()->AddComponent<MediationAds>();
  const MediationAdsConfig* config = MediationAdsConfig::Instance();
  // Overwrites the scene's value: the backup needs a configuration that asks for it. Past the
  // return below, config is therefore not null, which the Preload call relies on.
  useVideoAdsBackup = config && config->IsUseVideoAdsBackup();
  if (!useVideoAdsBackup) return;
  VideoAds* video = gameObject()->AddComponent<VideoAds>();
  videoAds = video;
  video->Preload(config->VideoAdsAppID(), config->EnableLog(), config->UseTestID());
}

bool AdsManager::HasRewardVideo() {
  if (useMediation)
    if (MediationAds* m = mediationAds.get(); m && m->HasRewardVideo()) return true;
  // Reached only when mediation has no video, so the backup is not asked, and starts no load,
  // while mediation can serve.
  if (useVideoAdsBackup)
    if (VideoAds* v = videoAds.get(); v && v->HasRewardVideo()) return true;
  return false;
}

void AdsManager::ShowRewardVideo(std::function<void()> onSuccess, std::function<void()> onFailed,
                                 const std::string& placement) {
  if (useMediation) {
    if (MediationAds* m = mediationAds.get(); m && m->HasRewardVideo()) {
      ShowReported(*m, "MediationAds", placement, std::move(onSuccess), std::move(onFailed));
      return;
    }
  }
  if (useVideoAdsBackup) {
    if (VideoAds* v = videoAds.get(); v && v->HasRewardVideo()) {
      ShowReported(*v, "VideoAds", placement, std::move(onSuccess), std::move(onFailed));
      return;
    }
  }
  // Neither provider had a video, so none was called and no report line is written; onFailed runs
  // before this call returns.
  if (onFailed) onFailed();
}

void AdsManager::Preload(Transform* parent) {
  AdsManager* manager = Instance();
  if (manager && parent) manager->transform().SetParent(parent, false);
}

}  // namespace rb
