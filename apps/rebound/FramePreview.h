// --show-frame NAME: opens one of the shared popups at start with sample content, or plays a
// rewarded video in the video frame, so a layout can be looked at (and screenshotted) without
// playing up to it.
#pragma once

#include <string>

namespace rb::app {

void ShowFramePreview(const std::string& frameName);

}  // namespace rb::app
