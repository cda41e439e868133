// The video frame and the presenter that opens it for each simulated video.
#include "ads/VideoFrame.h"

#include <cmath>

#include "platform/data/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"
#include "ui/CommonHUD.h"
#include "ui/layout/LayoutBuilder.h"

namespace rb {

// The base class binds its own fields first; the names here must match the node names of the
// layout.
void VideoFrame::BindFields(NodeBinder& b) {
  TweenFrame::BindFields(b);
  b.Bind("titleText", titleText)
      .Bind("countdownText", countdownText)
      .Bind("rewardText", rewardText)
      .Bind("closeButton", closeButton);
}

void VideoFrame::OnInitialize(HUDBase* owner) {
  TweenFrame::OnInitialize(owner);
  if (ButtonBase* close = closeButton.get())
    close->AddListener(this, &VideoFrame::OnCloseClicked, true);
}

// The small tolerance keeps float error from adding a second: 4.2 gives 5, and 5.00005 gives 5
// instead of 6. Zero or less gives 0.
int VideoFrame::CountdownSeconds(float secondsLeft) {
  return secondsLeft > 0 ? static_cast<int>(std::ceil(secondsLeft - 1e-4f)) : 0;
}

// Replaces the close action of an earlier video and shows the full length at once, without waiting
// for the first UpdateVideo.
void VideoFrame::Play(const VideoShowing& showing, std::function<void()> closePressed) {
  closePressed_ = std::move(closePressed);
  if (Text* t = rewardText.get()) t->text = kRewardNote;
  SetSecondsLeft(showing.seconds);
}

void VideoFrame::SetSecondsLeft(float secondsLeft) {
  if (Text* t = countdownText.get()) t->text = std::to_string(CountdownSeconds(secondsLeft));
}

void VideoFrame::OnCloseClicked() {
  // The provider ends the video and then closes this frame through the presenter.
  if (auto close = std::exchange(closePressed_, {})) close();
}

void VideoFramePresenter::Awake() {
  VideoPresenter::Install(this);
}

void VideoFramePresenter::OnDestroy() {
  // Uninstalls only itself; a presenter installed later stays in place.
  if (VideoPresenter::Current() == this) VideoPresenter::Install(nullptr);
}

void VideoFramePresenter::OpenVideo(const VideoShowing& showing,
                                    std::function<void()> closePressed) {
  CommonHUD* hud = GetComponent<CommonHUD>();
  VideoFrame* frame = hud ? hud->GetFrame<VideoFrame>() : nullptr;
  if (!frame) return;  // the video still runs its course, unseen
  // Kept as a handle, so UpdateVideo and CloseVideo find null if the frame is destroyed while the
  // video runs.
  frame_ = frame;
  hud->Show(frame, {}, false);
  frame->Play(showing, std::move(closePressed));
}

void VideoFramePresenter::UpdateVideo(float secondsLeft) {
  if (VideoFrame* frame = frame_.get()) frame->SetSecondsLeft(secondsLeft);
}

// The result makes no difference here: completed or not, the frame is hidden if it's still
// showing.
void VideoFramePresenter::CloseVideo(bool) {
  VideoFrame* frame = frame_.get();
  CommonHUD* hud = GetComponent<CommonHUD>();
  if (frame && hud && frame->Showed()) hud->Hide(frame, {}, true);
}

void VideoFramePresenter::AddTo(GameObject& commonLayer) {
  CommonHUD* hud = commonLayer.GetComponent<CommonHUD>();
  if (!hud) return;
  if (auto* frame = LayoutBuilder::BuildFrame<VideoFrame>("VideoFrame", &commonLayer)) {
    if (auto* rt = frame->GetComponent<RectTransform>()) rt->Stretch();
    hud->frames.push_back(frame);
  }
  // Added even when the frame could not be built; OpenVideo returns early if it finds no frame.
  commonLayer.AddComponent<VideoFramePresenter>();
}

void VideoFramePresenter::RegisterComponents() {
  ComponentRegistry::Register<VideoFrame>().Inherits<TweenFrame>();
}

}  // namespace rb
