/*
 * Runs the game without a display by installing recording or fixed device services and advancing
 * the world by a constant time step. Boot checks the input script, resets the world, installs the
 * services and loads the first scene; Step then feeds scripted input and advances frame by frame.
 * The services point at members of the runner, so it must outlive their use, and its destructor
 * takes them out again.
 */
#include "platform/HeadlessRunner.h"

#include "platform/Debug.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "platform/Services.h"
#include "platform/World.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioListener.h"
#include "platform/input/Input.h"

namespace rb {

HeadlessRunner::HeadlessRunner(HeadlessConfig config, std::function<void()> registerScenes)
    : config_(std::move(config)), registerScenes_(std::move(registerScenes)) {
  // Written as a negated test so that NaN is rejected along with zero and negative values.
  if (!(config_.frameDelta > 0) || config_.frameDelta > 1) {
    Debug::LogError("[HeadlessRunner] Frame delta " + std::to_string(config_.frameDelta) +
                    " s is outside (0, 1]; using 1/60 s");
    config_.frameDelta = 1.f / 60.f;
  }
  // Boot does not clear this store, so saved values carry over to a second Boot of the same
  // runner.
  if (!config_.store) ownedStore_ = std::make_unique<MemoryStore>();
}

HeadlessRunner::~HeadlessRunner() {
  if (servicesInstalled_) {
    World::Reset();  // objects may still reach the services while they are destroyed
    UninstallServices();
  }
}

PreferenceStore& HeadlessRunner::store() {
  return config_.store ? *config_.store : *ownedStore_;
}

void HeadlessRunner::InstallServices() {
  clock_.Set(config_.nowTicks);
  Services::SetStore(&store());
  Services::SetClock(&clock_);
  Services::SetHaptics(&haptics_);
  Services::SetUrlOpener(&urlOpener_);
  ads_.SetMode(config_.adsMode);
  ads_.Install();
  // Derived from the ads mode, so it has to follow SetMode above.
  reachability_.Set(ads_.IsReachable() ? NetworkReachability::ReachableViaLocalArea
                                       : NetworkReachability::NotReachable);
  Services::SetReachability(&reachability_);
  Services::SetAdvertisingId(&advertisingId_);
  Services::SetPlatform(RuntimePlatform::Headless);
  AudioBackend::Install(&audio_);
  Random::Seed(config_.seed);
  Screen::Reset();
  AudioListener::Reset();
  servicesInstalled_ = true;
}

void HeadlessRunner::UninstallServices() {
  Services::SetStore(nullptr);
  Services::SetClock(nullptr);
  Services::SetHaptics(nullptr);
  Services::SetUrlOpener(nullptr);
  Services::SetReachability(nullptr);
  Services::SetAdvertisingId(nullptr);
  AudioBackend::Install(nullptr);
  ads_.Uninstall();
  servicesInstalled_ = false;
}

bool HeadlessRunner::Boot() {
  // Parsed before anything is reset: a bad script leaves the current world and services as they
  // were.
  std::string error;
  std::optional<InputScript> script = InputScript::Parse(config_.inputScript, &error);
  if (!script) {
    Debug::LogError(error);
    return false;
  }
  script_ = std::move(script);
  World::Reset();
  Input::Reset();
  haptics_.Clear();
  urlOpener_.Clear();
  audio_.Clear();
  InstallServices();
  Application::ClearQuitRequest();
  frame_ = 0;
  // Set before the scene check, so Step still works on the empty world after Boot returns false
  // for an unregistered scene.
  booted_ = true;
  if (registerScenes_) {
    SceneManager::ClearRegistry();
    registerScenes_();
  }
  if (!SceneManager::IsValidIndex(config_.bootScene)) {
    Debug::LogError("[HeadlessRunner] Boot scene " + std::to_string(config_.bootScene) +
                    " is not registered; running an empty world");
    return false;
  }
  SceneManager::LoadScene(config_.bootScene);
  return true;
}

void HeadlessRunner::Step(int n) {
  if (!booted_) {
    Debug::LogError("[HeadlessRunner] Step before Boot; ignored");
    return;
  }
  for (int i = 0; i < n; ++i) {
    // Input for this frame is queued before the world steps; the first step after Boot uses frame
    // 0.
    if (script_) script_->QueueUpTo(frame_);
    World::Step(config_.frameDelta);
    ++frame_;
  }
}

// The predicate is tested once before any step: with maxFrames 3 it runs at most four times around
// three steps, and with 0 just once.
bool HeadlessRunner::RunUntil(const std::function<bool()>& predicate, int maxFrames) {
  if (predicate()) return true;
  for (int i = 0; i < maxFrames && booted_; ++i) {
    Step();
    if (predicate()) return true;
  }
  return false;
}

void HeadlessRunner::Shutdown() {
  if (!booted_) return;
  Application::Quit();
}

}  // namespace rb
