// Makes the tutorial's components known to the layout builder (data/ui/TutorialUI.txt,
// data/ui/FeatureIntroductionPopup.txt).
#pragma once

namespace rb {

void RegisterTutorialComponents();

}  // namespace rb
