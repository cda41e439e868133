// --show-frame NAME: opens one of the popups at start with sample content (the progression's
// with the player's own progress), or plays a rewarded video in the video frame, so a layout
// can be looked at (and screenshotted) without playing up to it.
#pragma once

#include <string>

namespace rb::app {

bool IsPreviewFrame(const std::string& frameName);
// "ConfirmPopup, RewardPopup, ..." for messages.
std::string PreviewFrameNames();
void ShowFramePreview(const std::string& frameName);

}  // namespace rb::app
