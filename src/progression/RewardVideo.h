// The progression's way to a rewarded video (a new mission, the doubled gift).
#pragma once

#include <functional>
#include <string>

namespace rb {

// Shows a video; `onSuccess` runs once it was watched to the end. A video that fails or is
// closed early changes nothing (the video service tells the player when none can be shown).
// `placement` names the place in the video service's reports.
void ShowRewardVideo(std::function<void()> onSuccess, const std::string& placement);

}  // namespace rb
