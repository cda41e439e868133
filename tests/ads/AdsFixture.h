// A headless game with only the ad services in its scene: the simulated providers in a chosen
// mode, the report lines and notices collected, and the log captured.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "ads/AdsLogicManager.h"
#include "ads/AdsManager.h"
#include "ads/ApiBootstrap.h"
#include "ads/MediationAdsConfig.h"
#include "core/GameReport.h"
#include "core/LogCapture.h"
#include "platform/HeadlessRunner.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"
#include "platform/ads/VideoPresenter.h"
#include "scenes/InterfaceScene.h"

namespace rb::test {

// How one request for a video ended, and on which frame.
struct Outcome {
  int successes = 0, failures = 0;
  uint64_t frame = 0;
  std::function<void()> Success() {
    return [this] {
      ++successes;
      frame = Time::frameCount();
    };
  }
  std::function<void()> Failure() {
    return [this] {
      ++failures;
      frame = Time::frameCount();
    };
  }
  int Calls() const { return successes + failures; }
};

class AdsTest : public ::testing::Test {
 protected:
  void TearDown() override {
    runner.reset();
    VideoPresenter::Install(nullptr);
    GameReport::SetPrinter({});
    MediationAdsConfig::SetInstance(nullptr);
  }

  // Boots a scene holding the shared interface and the ad start-up; `tune` adjusts the
  // providers before it loads.
  void Boot(AdsMode mode = AdsMode::Ready, float frameDelta = 1.f / 60.f,
            const std::function<void(SimulatedAds&)>& tune = {}) {
    HeadlessConfig config;
    config.adsMode = mode;
    config.frameDelta = frameDelta;
    runner = std::make_unique<HeadlessRunner>(config, [] {
      SceneManager::Register(0, "ads", [] {
        EnsureInterface();
        GameObject::Create("Api Bootstrap")->AddComponent<ApiBootstrap>();
      });
    });
    // Loads take one frame here, so waits measure the retry delays alone.
    runner->ads().mediation().video().settings.loadSeconds = 0;
    runner->ads().video().video().settings.loadSeconds = 0;
    GameReport::SetPrinter([this](const Json& event) {
      if (event["event"] == "notice") notices.push_back(event["text"]);
      if (event["event"] == "video") reports.push_back(event);
      if (event["event"] == "frame") frames.push_back(event);
    });
    if (tune) tune(runner->ads());
    ASSERT_TRUE(runner->Boot());
  }

  // Uses `config` in place of the shipped one (before Boot).
  static std::shared_ptr<MediationAdsConfig> UseConfig(
      const std::function<void(MediationAdsConfig&)>& edit) {
    auto config = std::make_shared<MediationAdsConfig>(*MediationAdsConfig::Instance());
    edit(*config);
    MediationAdsConfig::SetInstance(config);
    return config;
  }

  void StepSeconds(double seconds) {
    runner->Step(static_cast<int>(std::lround(seconds / runner->config().frameDelta)));
  }
  bool StepUntil(const std::function<bool()>& done, double maxSeconds) {
    return runner->RunUntil(done, static_cast<int>(maxSeconds / runner->config().frameDelta));
  }
  // Steps until both providers hold a loaded video.
  void WaitUntilLoaded() {
    ASSERT_TRUE(StepUntil(
        [this] {
          return Sim().mediation().video().state() == SimulatedVideo::State::Ready &&
                 Sim().video().video().state() == SimulatedVideo::State::Ready;
        },
        10));
  }

  SimulatedAds& Sim() { return runner->ads(); }
  AdsManager* Manager() { return AdsManager::Instance(); }
  MediationAds* Mediation() { return MediationAds::instance(); }
  VideoAds* Video() { return VideoAds::instance(); }
  static double Now() { return Time::unscaledTime(); }

  LogCapture logs;
  std::unique_ptr<HeadlessRunner> runner;
  std::vector<Json> reports;         // the video lines
  std::vector<std::string> notices;  // the notices' texts
  std::vector<Json> frames;          // the frame lines
};

}  // namespace rb::test
