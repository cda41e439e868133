// Runs the game without a window: boots a scene on a memory store, a fixed clock and a seeded
// random source, steps frames at a fixed delta and replays a pointer script, so a test or a tool
// reproduces a play exactly. One runner at a time: the world and the services are global.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/Clock.h"
#include "platform/HeadlessDevices.h"
#include "platform/MemoryStore.h"
#include "platform/ads/SimulatedAds.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/input/InputScript.h"

namespace rb {

struct HeadlessConfig {
  uint64_t seed = 0;
  int64_t nowTicks = 0;  // the fixed clock's reading (local time ticks)
  float frameDelta = 1.f / 60.f;
  int bootScene = 0;
  PreferenceStore* store = nullptr;  // nullptr: a memory store the runner owns
  std::string inputScript;           // the text of an input script (see InputScript.h)
  AdsMode adsMode = AdsMode::Ready;  // how the simulated rewarded-video providers behave
};

class HeadlessRunner {
 public:
  // `registerScenes` (optional) registers the game's scenes; it runs at every Boot after the
  // scene registry was cleared. Without it the registry is left as it is.
  explicit HeadlessRunner(HeadlessConfig config, std::function<void()> registerScenes = {});
  ~HeadlessRunner();  // tears the world down and takes its services back
  HeadlessRunner(const HeadlessRunner&) = delete;
  HeadlessRunner& operator=(const HeadlessRunner&) = delete;

  // Resets the world and input, installs the services (store, fixed clock, seeded random
  // source, recording haptics, address opener and audio, the simulated ad providers in the
  // config's mode, a network reachable unless that mode is offline, 1080 × 2160 screen) and
  // loads the boot scene. False, with the reason logged, when the input script is
  // refused (nothing is booted then) or the boot scene is not registered (the world is
  // booted empty).
  bool Boot();
  // Steps `n` frames of frameDelta seconds, queueing the script's events of each frame first.
  void Step(int n = 1);
  // Steps until `predicate` holds after a frame, at most `maxFrames` frames; whether it held.
  // A predicate that already holds returns true without stepping.
  bool RunUntil(const std::function<bool()>& predicate, int maxFrames);
  // Frames stepped since Boot: the index of the next frame.
  uint64_t Frame() const { return frame_; }
  // Sends application quit (the game saves) and flushes nothing itself.
  void Shutdown();

  bool booted() const { return booted_; }
  const HeadlessConfig& config() const { return config_; }
  PreferenceStore& store();
  // The runner's own store; nullptr when the config brought one.
  MemoryStore* memoryStore() { return ownedStore_.get(); }
  FixedClock& clock() { return clock_; }
  RecordingHaptics& haptics() { return haptics_; }
  RecordingUrlOpener& urlOpener() { return urlOpener_; }
  FixedReachability& reachability() { return reachability_; }
  RecordingAudioBackend& audio() { return audio_; }
  // The rewarded-video providers; their videos run on the runner's real-time clock.
  SimulatedAds& ads() { return ads_; }
  const InputScript* script() const { return script_ ? &*script_ : nullptr; }

 private:
  void InstallServices();
  void UninstallServices();

  HeadlessConfig config_;
  std::function<void()> registerScenes_;
  std::unique_ptr<MemoryStore> ownedStore_;
  FixedClock clock_;
  RecordingHaptics haptics_;
  RecordingUrlOpener urlOpener_;
  FixedReachability reachability_;
  FixedAdvertisingId advertisingId_;
  RecordingAudioBackend audio_;
  SimulatedAds ads_;
  std::optional<InputScript> script_;
  uint64_t frame_ = 0;
  bool booted_ = false;
  bool servicesInstalled_ = false;
};

}  // namespace rb
