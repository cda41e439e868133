// What a simulated rewarded video looks like on screen. The game's interface installs one (a
// full-screen video frame); without one a video still runs its course, unseen, as it does in
// the headless runner.
#pragma once

#include <functional>
#include <string>

namespace rb {

struct VideoShowing {
  std::string provider;   // which SDK shows it
  std::string placement;  // the ad unit or placement shown
  float seconds = 0;      // the length of the video in real seconds
};

class VideoPresenter {
 public:
  virtual ~VideoPresenter() = default;

  // A video starts; the close button calls `closePressed` (an early close forfeits the reward).
  virtual void OpenVideo(const VideoShowing& showing, std::function<void()> closePressed) = 0;
  // Every frame while the video plays.
  virtual void UpdateVideo(float secondsLeft) = 0;
  // The video is over: watched to its end (`completed`) or closed early.
  virtual void CloseVideo(bool completed) = 0;

  // The installed presenter, or nullptr. Not owned; nullptr removes it.
  static VideoPresenter* Current();
  static void Install(VideoPresenter* presenter);
};

}  // namespace rb
