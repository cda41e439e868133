// The video-ad wrapper: start-up, loading with back-off and showing.
#include "ads/VideoAds.h"

#include "ads/MediationAdsConfig.h"
#include "core/Format.h"
#include "core/Logs.h"
#include "platform/ads/AdProviders.h"

namespace rb {

VideoAdSdk& VideoAds::Sdk() {
  return AdProviders::Video();
}

std::string VideoAds::AppID() const {
  return MediationAdsConfig::IsAndroid() ? appID_android : appID_iOS;
}

void VideoAds::Log(const std::string& message) const {
  Logs::Log(kTag + message, enableLog);
}

void VideoAds::LogError(const std::string& message) const {
  Logs::LogError(kTag + message, true);
}

// As in MediationAds, a second instance removes itself before registering. The first starts the
// SDK here only in test mode or with an id already set; otherwise the start waits for Preload or
// Init.
void VideoAds::Awake() {
  if (VideoAds* first = instance_.get(); first && first != this) {
    LogError("Initialize multiple times!");
    Object::DestroyImmediate(gameObject());
    return;
  }
  instance_ = this;
  GameObject::DontDestroyOnLoad(gameObject());
  if (useTestMode || !AppID().empty()) {
    Log("Initialize on Awake");
    Init();
  }
}

void VideoAds::OnDestroy() {
  if (instance_.get() != this) return;
  // The SDK was given a plain pointer to this object, so it has to be taken back before the object
  // goes.
  if (listening_) Sdk().SetListener(nullptr);
  instance_.Reset();
}

// Once initialised, a further call still stores the new values, but Init returns at once and the
// SDK keeps those it was started with.
void VideoAds::Preload(const std::string& appID, bool enableLog_, bool useTestMode_) {
  (MediationAdsConfig::IsAndroid() ? appID_android : appID_iOS) = appID;
  enableLog = enableLog_;
  useTestMode = useTestMode_;
  Init();
}

// Without an app id, even in test mode, this logs an error and leaves initialized false, so a
// later call with an id can still succeed.
void VideoAds::Init() {
  if (initialized) return;
  if (AppID().empty()) {
    LogError("AppID is empty!");
    return;
  }
  VideoAdSdk& sdk = Sdk();
  sdk.SetListener(this);
  listening_ = true;
  sdk.Initialize(AppID(), useTestMode, true);
  Log("Initialized SDK version=" + sdk.Version() + ", appID=" + AppID());
  initialized = true;  // before the first request, which waits for it
  RequestRewardVideo();
}

void VideoAds::RequestRewardVideo() {
  // While a video shows, its callbacks must outlive any load (a load clears them); the end of
  // the showing starts the next one.
  if (!useRewardVideoAd || !initialized || isRequestingRewardVideo || showing_) return;
  // The default table has 14 entries starting with 0: the first load is immediate, the first
  // failure waits 2 s, and the 14th in a row wraps to index 0, so that load is immediate again.
  if (retryRewardVideo < 0 || retryRewardVideo >= static_cast<int>(retryTimes.size()))
    retryRewardVideo = 0;
  const int delay = retryTimes.empty() ? 0 : retryTimes[retryRewardVideo];
  // Set before loading, because OnVideoAdReady and OnVideoAdError ignore reports that come while
  // no request is pending.
  isRequestingRewardVideo = true;
  Log(Format("RequestRewardVideo after {0}s, retry={1}", delay, retryRewardVideo));
  if (delay <= 0)
    LoadRewardVideo();
  else
    StartCoroutine(LoadAfter(static_cast<float>(delay)));
}

Routine VideoAds::LoadAfter(float seconds) {
  co_await WaitForSecondsRealtime{seconds};
  LoadRewardVideo();
}

// Clears the actions of the last showing, so they must be queued before a load is requested.
void VideoAds::LoadRewardVideo() {
  onRewardSuccess = nullptr;
  onRewardFailed = nullptr;
  Sdk().Load(RewardVideoPlacementID);
}

bool VideoAds::HasRewardVideo() {
  if (initialized && Sdk().IsReady(RewardVideoPlacementID)) return true;
  RequestRewardVideo();
  return false;
}

void VideoAds::ShowRewardVideo(std::function<void()> onSuccess, std::function<void()> onFailed) {
  if (HasRewardVideo()) {
    // Everything OnVideoAdFinish reads is set before Show, in case the SDK reports during the
    // call.
    onRewardSuccess = std::move(onSuccess);
    onRewardFailed = std::move(onFailed);
    getRewardSuccess = false;
    Log("ShowRewardVideo..");
    showing_ = true;
    Sdk().Show(RewardVideoPlacementID);
    return;
  }
  Log("ShowRewardVideo failed: Ads not ready.");
  // Called directly through the parameter, as the request made by HasRewardVideo may already have
  // loaded and cleared the members.
  if (onFailed) onFailed();
  RequestRewardVideo();
}

void VideoAds::Update() {
  safeCallback.RunAll();
}

// A report for another placement, or one that comes with no load pending, must not reset the delay
// count.
void VideoAds::OnVideoAdReady(const std::string& placementId) {
  if (placementId != RewardVideoPlacementID || !isRequestingRewardVideo) return;
  retryRewardVideo = 0;
  isRequestingRewardVideo = false;
  Log("OnRewardVideoLoaded.");
}

// The error names no placement, so it's taken as a failed load only while one is pending. The flag
// is cleared and the count raised before the new request, which depends on both.
void VideoAds::OnVideoAdError(const std::string& message) {
  if (!isRequestingRewardVideo) return;
  LogError("OnRewardVideoFailedToLoad: " + message);
  isRequestingRewardVideo = false;
  ++retryRewardVideo;
  RequestRewardVideo();
}

void VideoAds::OnVideoAdStart(const std::string& placementId) {
  if (placementId == RewardVideoPlacementID) Log("OnRewardVideoOpening");
}

void VideoAds::OnVideoAdFinish(const std::string& placementId, ShowResult result) {
  if (placementId != RewardVideoPlacementID) return;
  Log(Format("OnRewardVideoAdFinish: showResult = {0}-{1}", static_cast<int>(result),
             ShowResultName(result)));
  if (result == ShowResult::Finished) {
    getRewardSuccess = true;
    Log("OnRewardVideoEarnedReward");
  }
  // Cleared before the request at the end, which is refused during a showing.
  showing_ = false;
  Log(Format("OnRewardVideoClosed: getRewardSuccess={0}", getRewardSuccess));
  // Any result but Finished leaves the flag false and queues the failure action. The copy must be
  // made before the request: after a successful load the count is 0, so with the default table the
  // next load starts at once and clears both members.
  safeCallback.Enqueue(getRewardSuccess ? onRewardSuccess : onRewardFailed);
  RequestRewardVideo();
}

}  // namespace rb
