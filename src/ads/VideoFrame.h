// The full-screen frame of a simulated rewarded video, on the common layer over every popup: a
// dark backdrop, the "Video" title, a large countdown, the reward note and a close button.
// Closing before the countdown ends forfeits the reward; the back key does not skip a video.
#pragma once

#include <functional>

#include "platform/ads/VideoPresenter.h"
#include "platform/ui/Text.h"
#include "ui/ButtonBase.h"
#include "ui/TweenFrame.h"

namespace rb {

class VideoFrame : public TweenFrame {
  REBOUND_COMPONENT(VideoFrame)

 public:
  static constexpr const char* kRewardNote = "Watch to the end to earn your reward";

  Handle<Text> titleText;
  Handle<Text> countdownText;
  Handle<Text> rewardText;
  Handle<ButtonBase> closeButton;

  // Readies the frame for `showing`; the close button then calls `closePressed`.
  void Play(const VideoShowing& showing, std::function<void()> closePressed);
  void SetSecondsLeft(float secondsLeft);
  // Whole seconds shown by the countdown (rounded up, so it reads 5 at the start).
  static int CountdownSeconds(float secondsLeft);

  Frame* OnBack() override { return this; }
  void BindFields(NodeBinder& b) override;
  void OnInitialize(HUDBase* owner) override;

 private:
  void OnCloseClicked();
  std::function<void()> closePressed_;
};

// Shows the simulated providers' videos in the VideoFrame of the common layer: installed as the
// video presenter while it lives.
class VideoFramePresenter final : public Component, public VideoPresenter {
  REBOUND_COMPONENT(VideoFramePresenter)

 public:
  void OpenVideo(const VideoShowing& showing, std::function<void()> closePressed) override;
  void UpdateVideo(float secondsLeft) override;
  void CloseVideo(bool completed) override;

  // Gives the common layer the video frame's template and its presenter.
  static void AddTo(GameObject& commonLayer);
  // Makes VideoFrame known to the layout builder.
  static void RegisterComponents();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  Handle<VideoFrame> frame_;
};

}  // namespace rb
