// The local stand-in for an ad network that both simulated SDKs share: one rewarded slot that
// loads (or finds no fill) after a short wait, shows a full-screen video with a countdown in
// real time, and ends either completed (the countdown ran out: the reward is earned) or closed
// early. Nothing leaves the machine. The SDK around it turns what happens into its own events,
// which it posts here; they are delivered between frames, never inside the caller's call.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace rb {

struct SimulatedVideoSettings {
  bool fills = true;          // loads find a video; false: every load reports no fill
  float loadSeconds = 0.5f;   // real seconds a load takes
  float videoSeconds = 5.f;   // real seconds of video before the reward
  float closeEarlyAt = -1.f;  // >= 0: the viewer closes the video after this many seconds
  bool failToShow = false;    // a ready video cannot be displayed
  float rewardLateBy = -1.f;  // >= 0: the reward event comes this long after the close event
};

class SimulatedVideo {
 public:
  enum class State { Idle, Loading, Ready, Showing };

  // What the SDK around the video hears, at the moment it happens.
  struct Hooks {
    std::function<void(bool filled)> loadDone;
    std::function<void()> started;
    std::function<void()> completed;  // the countdown ran out: the reward is earned
    std::function<void(bool completed)> closed;
  };

  explicit SimulatedVideo(std::string provider) : provider_(std::move(provider)) {}

  SimulatedVideoSettings settings;
  Hooks hooks;

  // Starts a load of `unit` when idle; false (nothing started) otherwise.
  bool Load(const std::string& unit);
  bool IsReady(const std::string& unit) const;
  // Shows the ready video of `unit` on the installed presenter; false when none is ready, the
  // screen already shows a video, or the settings say it cannot be displayed.
  bool Show(const std::string& unit);
  // The viewer presses close: the video ends now, without the reward.
  void Close();

  // Runs the load wait and the countdown; called once a frame with the real delta. Most frames
  // nothing loads, shows or waits: those return at once.
  void Advance(float realSeconds) {
    if (!outbox_.empty() || state_ == State::Loading || state_ == State::Showing) Run(realSeconds);
  }
  // An event for the game, delivered by DeliverEvents once `afterSeconds` of real time passed.
  void Post(std::function<void()> event, float afterSeconds = 0);
  void DeliverEvents() {
    if (!outbox_.empty()) DeliverDue();
  }
  // Back to idle with nothing pending (the world was reset).
  void Reset();

  State state() const { return state_; }
  const std::string& unit() const { return unit_; }
  float secondsLeft() const { return secondsLeft_; }
  const std::string& provider() const { return provider_; }

 private:
  struct Pending {
    std::function<void()> event;
    float wait;
  };
  void Run(float realSeconds);
  void DeliverDue();
  void End(bool completed);

  std::string provider_;
  State state_ = State::Idle;
  std::string unit_;
  float loadLeft_ = 0;
  float watched_ = 0;
  float secondsLeft_ = 0;
  std::vector<Pending> outbox_;
};

}  // namespace rb
