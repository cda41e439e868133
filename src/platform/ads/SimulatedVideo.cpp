// The simulated rewarded slot: loading, ready, showing with its countdown, and its two endings.
#include "platform/ads/SimulatedVideo.h"

#include <algorithm>

#include "platform/ads/VideoPresenter.h"

namespace rb {
namespace {

// The screen shows one full-screen video at a time, whichever provider shows it.
const SimulatedVideo*& OnScreen() {
  // One pointer shared by all slots, null while the screen is free; callers both test and assign
  // it through the reference.
  static const SimulatedVideo* showing = nullptr;
  return showing;
}

}  // namespace

bool SimulatedVideo::Load(const std::string& unit) {
  // One slot holds one unit, so a load is refused while another loads, is ready or is showing.
  if (state_ != State::Idle) return false;
  state_ = State::Loading;
  unit_ = unit;
  loadLeft_ = settings.loadSeconds;
  return true;
}

bool SimulatedVideo::IsReady(const std::string& unit) const {
  return state_ == State::Ready && unit_ == unit;
}

bool SimulatedVideo::Show(const std::string& unit) {
  // A refusal changes nothing: a ready video stays ready and can be shown later.
  if (!IsReady(unit) || OnScreen() || settings.failToShow) return false;
  state_ = State::Showing;
  OnScreen() = this;
  watched_ = 0;
  secondsLeft_ = settings.videoSeconds;
  if (VideoPresenter* presenter = VideoPresenter::Current())
    presenter->OpenVideo({provider_, unit_, settings.videoSeconds}, [this] { Close(); });
  if (hooks.started) hooks.started();
  return true;
}

void SimulatedVideo::Close() {
  if (state_ == State::Showing) End(false);
}

// Frees the state and the screen before the hooks run, so a hook finds the slot idle and may load
// again. The closed hook follows both endings, after completed when there is one.
void SimulatedVideo::End(bool completed) {
  state_ = State::Idle;
  if (OnScreen() == this) OnScreen() = nullptr;
  if (VideoPresenter* presenter = VideoPresenter::Current()) presenter->CloseVideo(completed);
  if (completed && hooks.completed) hooks.completed();
  if (hooks.closed) hooks.closed(completed);
}

void SimulatedVideo::Run(float realSeconds) {
  // Counted down before the state advances, so an event posted by a hook below keeps its full
  // delay until the next Run.
  for (Pending& p : outbox_) p.wait -= realSeconds;
  switch (state_) {
    case State::Loading:
      loadLeft_ -= realSeconds;
      if (loadLeft_ > 0) return;
      // Without a fill the slot goes back to Idle, which lets Load be tried again.
      state_ = settings.fills ? State::Ready : State::Idle;
      if (hooks.loadDone) hooks.loadDone(settings.fills);
      return;
    case State::Showing: {
      watched_ += realSeconds;
      // With closeEarlyAt 2 and a 5 second video, a step from 1.9 to 2.1 closes it early; a step
      // from 1.9 to 5.2 passes the end and counts as completed.
      if (settings.closeEarlyAt >= 0 && watched_ >= settings.closeEarlyAt &&
          watched_ < settings.videoSeconds) {
        End(false);
        return;
      }
      secondsLeft_ = std::max(0.f, settings.videoSeconds - watched_);
      if (secondsLeft_ <= 0) {
        End(true);
        return;
      }
      if (VideoPresenter* presenter = VideoPresenter::Current())
        presenter->UpdateVideo(secondsLeft_);
      return;
    }
    case State::Idle:
    case State::Ready:
      return;
  }
}

void SimulatedVideo::Post(std::function<void()> event, float afterSeconds) {
  outbox_.push_back({std::move(event), afterSeconds});
}

void SimulatedVideo::DeliverDue() {
  // Events posted while delivering wait for the next delivery.
  std::vector<Pending> due;
  // Stable, so due events keep the order they were posted in: waits of 0, 1.5 and -0.1 deliver the
  // first and third, and the second stays.
  auto firstLater = std::stable_partition(outbox_.begin(), outbox_.end(),
                                          [](const Pending& p) { return p.wait <= 0; });
  due.assign(std::make_move_iterator(outbox_.begin()), std::make_move_iterator(firstLater));
  // Must come before the calls, since an event may post and so change outbox_.
  outbox_.erase(outbox_.begin(), firstLater);
  for (Pending& p : due)
    if (p.event) p.event();
}

// Calls no hooks and drops undelivered events; settings and hooks stay as they were.
void SimulatedVideo::Reset() {
  if (OnScreen() == this) OnScreen() = nullptr;
  state_ = State::Idle;
  unit_.clear();
  loadLeft_ = watched_ = secondsLeft_ = 0;
  outbox_.clear();
}

}  // namespace rb
