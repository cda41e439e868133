// --show-frame NAME: opens one of the popups at start with sample content (or the player's own
// progress), so a layout can be looked at (and screenshotted) without playing up to it.
#pragma once

#include <string>

namespace rb::app {

bool IsPreviewFrame(const std::string& frameName);
// "ConfirmPopup, RewardPopup, ..." for messages.
std::string PreviewFrameNames();
void ShowFramePreview(const std::string& frameName);

}  // namespace rb::app
