// The mediation wrapper: start-up, loading with back-off, showing and the close delay.
#include "ads/MediationAds.h"

#include "ads/MediationAdsConfig.h"
#include "core/Format.h"
#include "core/Logs.h"
#include "platform/Services.h"
#include "platform/ads/AdProviders.h"

namespace rb {
namespace {

// A reward event may come just after the close event; a close without it waits this long.
constexpr float kCloseCallbackDelay = 0.2f;

// An SDK event for the wrapper, dropped when the wrapper is gone.
template <class... A>
std::function<void(A...)> ToWrapper(MediationAds* self, void (MediationAds::*method)(A...)) {
  return [h = Handle<MediationAds>(self), method](A... args) {
    if (MediationAds* m = h.get()) (m->*method)(args...);
  };
}

}  // namespace

MediationSdk& MediationAds::Sdk() {
  return AdProviders::Mediation();
}

// Empty without a configuration, and also while rewarded videos are switched off there.
std::string MediationAds::RewardID() const {
  const MediationAdsConfig* config = MediationAdsConfig::Instance();
  return config ? config->RewardID() : std::string();
}

// Passes on the configuration's log switch; a missing configuration counts as off. LogError passes
// true whatever the switch says.
void MediationAds::Log(const std::string& message) const {
  const MediationAdsConfig* config = MediationAdsConfig::Instance();
  Logs::Log(kTag + message, config && config->EnableLog());
}

void MediationAds::LogError(const std::string& message) const {
  Logs::LogError(kTag + message, true);
}

// A second wrapper destroys its own game object and returns before touching instance_, so the
// first one stays registered and the SDK is started once.
void MediationAds::Awake() {
  if (MediationAds* first = instance_.get(); first && first != this) {
    LogError("Initialize multiple times!");
    Object::DestroyImmediate(gameObject());
    return;
  }
  instance_ = this;
  GameObject::DontDestroyOnLoad(gameObject());
  InitializeSdk();
}

void MediationAds::OnDestroy() {
  // A rejected duplicate ends here too; going on would clear the events and the registration of
  // the wrapper still in use.
  if (instance_.get() != this) return;
  if (rewardedSetUp_ || Sdk().events.onSdkInitialized) Sdk().events = {};
  instance_.Reset();
}

// Order matters: the initialised event is hooked and the test device, key and logging are set
// before the SDK starts, so it starts with all of them and its completion is heard even if
// reported from inside the call.
void MediationAds::InitializeSdk() {
  const MediationAdsConfig* config = MediationAdsConfig::Instance();
  if (!config) return;  // the config's own error line says why
  // This only logs. The SDK still starts, and SetUpRewarded checks the id again and stops there.
  if (config->UseRewardAd() && config->RewardID().empty())
    LogError("Rewarded Video id was not config!");
  Log("Initialize SDK start...");
  MediationSdk& sdk = Sdk();
  sdk.events.onSdkInitialized = [h = Handle<MediationAds>(this)] {
    if (MediationAds* m = h.get()) m->SetUpRewarded();
  };
  if (config->UseTestID()) {
    // The id is the platform's stand-in on this machine; it is handed to the SDK only.
    const std::string id = Services::GetAdvertisingId().Id();
    if (!id.empty()) sdk.SetTestDeviceAdvertisingIds({id});
  }
  sdk.SetSdkKey(config->SdkKey);
  sdk.SetVerboseLogging(config->EnableLog());
  sdk.InitializeSdk();
}

// Runs on the SDK's initialised event. When it returns early, rewardedSetUp_ stays false, and then
// HasRewardVideo reports no video and RequestRewardedVideo does nothing.
void MediationAds::SetUpRewarded() {
  const MediationAdsConfig* config = MediationAdsConfig::Instance();
  if (!config || !config->UseRewardAd()) return;
  if (config->RewardID().empty()) {
    LogError("Your Game use Rewarded Video but RewardedVideoID is empty!");
    return;
  }
  MediationSdk::Events& events = Sdk().events;
  events.onRewardedAdLoaded = ToWrapper(this, &MediationAds::OnRewardedAdLoaded);
  events.onRewardedAdLoadFailed = ToWrapper(this, &MediationAds::OnRewardedAdLoadFailed);
  events.onRewardedAdDisplayed = ToWrapper(this, &MediationAds::OnRewardedAdDisplayed);
  events.onRewardedAdFailedToDisplay = ToWrapper(this, &MediationAds::OnRewardedAdFailedToDisplay);
  events.onRewardedAdReceivedReward = ToWrapper(this, &MediationAds::OnRewardedAdReceivedReward);
  events.onRewardedAdHidden = ToWrapper(this, &MediationAds::OnRewardedAdHidden);
  // Must be set before the request below, which returns at once without it.
  rewardedSetUp_ = true;
  RequestRewardedVideo();
}

void MediationAds::RequestRewardedVideo() {
  // Without the rewarded set-up there is nothing to load; while a video shows, its callbacks
  // must outlive any load (a load clears them), so the close starts the next one.
  if (!rewardedSetUp_ || isRequestingRewardVideo || showing_) return;
  // Past the end of the table the count starts over: with the 13 default entries, the 13th failure
  // in a row makes it 13, which becomes 0, and the wait drops from 600 s back to 2 s.
  if (retryRewardVideoCount < 0 || retryRewardVideoCount >= static_cast<int>(retryTimes.size()))
    retryRewardVideoCount = 0;
  // With the default table the first load waits 2 s, and the one after a single failure 5 s. An
  // empty table means no wait.
  const int delay = retryTimes.empty() ? 0 : retryTimes[retryRewardVideoCount];
  // Set before the load starts, because the result events clear it; set afterwards, it could stay
  // true after an answer given inside the call and block later loads.
  isRequestingRewardVideo = true;
  Log(Format("RequestRewardVideo id={0} after {1}s, retry={2}", RewardID(), delay,
             retryRewardVideoCount));
  if (delay <= 0)
    LoadRewardedVideo();
  else
    StartCoroutine(LoadAfter(static_cast<float>(delay)));
}

Routine MediationAds::LoadAfter(float seconds) {
  co_await WaitForSecondsRealtime{seconds};
  LoadRewardedVideo();
}

// Drops the actions of the previous showing. Code that still needs them must have queued or copied
// them before asking for a load.
void MediationAds::LoadRewardedVideo() {
  onRewardVideoSuccess = nullptr;
  onRewardVideoFailed = nullptr;
  Sdk().LoadRewardedAd(RewardID());
}

// Asking has a side effect: a "no" also requests a load, which the guards in RequestRewardedVideo
// turn into nothing when one is pending.
bool MediationAds::HasRewardVideo() {
  if (rewardedSetUp_ && Sdk().IsRewardedAdReady(RewardID())) return true;
  RequestRewardedVideo();
  return false;
}

void MediationAds::ShowRewardVideo(std::function<void()> onSuccess,
                                   std::function<void()> onFailed) {
  if (HasRewardVideo()) {
    Log("ShowRewardVideo Start...");
    // The actions and flags are in place before the SDK is told to show, since its events read
    // them and may arrive during the call.
    onRewardVideoSuccess = std::move(onSuccess);
    onRewardVideoFailed = std::move(onFailed);
    earnedRewardVideo = false;
    showing_ = true;
    Sdk().ShowRewardedAd(RewardID());
    return;
  }
  Log("ShowRewardVideo Failed: Ad not ready. Do invoke onFailed callback.");
  // Uses the parameter, not the member: HasRewardVideo has just asked for a load, which may have
  // cleared the members. The action runs inside this call, not through the queue.
  if (onFailed) onFailed();
  // Does nothing while the load requested by HasRewardVideo is still pending.
  RequestRewardedVideo();
}

void MediationAds::Update() {
  safeCallback.RunAll();
}

// Resetting the count makes the next load use the first delay again.
void MediationAds::OnRewardedAdLoaded(const std::string& id) {
  retryRewardVideoCount = 0;
  isRequestingRewardVideo = false;
  Log("OnRewardVideoAdLoaded: id = " + id);
}

// The pending flag has to fall before the new request, or that request would return at once. The
// count rises first too, so the request picks the next longer delay.
void MediationAds::OnRewardedAdLoadFailed(const std::string& id, int errorCode) {
  LogError(Format("OnRewardVideoAdFailedToLoad: id = {0}, errorCode = {1}", id, errorCode));
  isRequestingRewardVideo = false;
  ++retryRewardVideoCount;
  RequestRewardedVideo();
}

void MediationAds::OnRewardedAdDisplayed(const std::string& id) {
  Log("OnRewardVideoAdOpened: id = " + id);
}

void MediationAds::OnRewardedAdFailedToDisplay(const std::string& id, int errorCode) {
  LogError(Format("OnRewardVideoAdFailedToShow: id = {0}, errorCode = {1}.", id, errorCode));
  // The request below is refused while a video counts as showing.
  showing_ = false;
  // The queue gets its own copy, taken before the request, because a load without delay clears the
  // member straight away.
  safeCallback.Enqueue(onRewardVideoFailed);
  RequestRewardedVideo();
}

// Only notes the reward; the success action is queued when the video closes, or shortly after.
void MediationAds::OnRewardedAdReceivedReward(const std::string& id) {
  Log("OnRewardVideoEarnedReward: id = " + id);
  earnedRewardVideo = true;
}

void MediationAds::OnRewardedAdHidden(const std::string&) {
  showing_ = false;
  if (earnedRewardVideo) {
    Log("OnRewardVideoAdClosed: earnedRewardVideo=true");
    safeCallback.Enqueue(onRewardVideoSuccess);
    return;  // the next availability question starts the next load
  }
  Log("OnRewardVideoAdClosed: delayCallback after 0.2s");
  // The actions are passed by value, so they outlive a load that clears the members during the
  // wait.
  StartCoroutine(
      CloseCallbackAfter(kCloseCallbackDelay, onRewardVideoSuccess, onRewardVideoFailed));
}

// Decides after the wait, not before: a reward event 0.1 s after the close still leads to
// onSuccess, while none within 0.2 s leads to onFailed. Either way one action is queued for Update
// to run, and the next load is requested.
Routine MediationAds::CloseCallbackAfter(float seconds, std::function<void()> onSuccess,
                                         std::function<void()> onFailed) {
  co_await WaitForSecondsRealtime{seconds};
  Log(Format("OnRewardVideoAdClosed callback with earnedRewardVideo={0}.", earnedRewardVideo));
  safeCallback.Enqueue(earnedRewardVideo ? std::move(onSuccess) : std::move(onFailed));
  RequestRewardedVideo();
}

}  // namespace rb
