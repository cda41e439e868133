/*
 * Registers the tutorial's components, with the members that data may set by name.
 */
#include "tutorial/TutorialComponents.h"

#include "platform/data/ComponentRegistry.h"
#include "tutorial/FeatureIntroductionPopup.h"
#include "tutorial/TutorialPointer.h"
#include "tutorial/TutorialSystem.h"
#include "tutorial/TutorialUI.h"
#include "ui/layout/UiComponents.h"

namespace rb {

void RegisterTutorialComponents() {
  UiComponents::RegisterAll();  // TweenFrame first: the popup inherits its fields
  using R = ComponentRegistry;
  R::Register<TutorialUI>().Field("timeActiveCanvas", &TutorialUI::timeActiveCanvas);
  // The quoted names are the ones data uses and may differ from the members, as "efx" does from
  // efxObject; changing one breaks the data that names it.
  R::Register<TutorialPointer>()
      .Field("secondsForOneLength", &TutorialPointer::secondsForOneLength)
      .Field("distance", &TutorialPointer::distance)
      .Field("baseAngle", &TutorialPointer::baseAngle)
      .Field("multiDistance", &TutorialPointer::multiDistance)
      .Field("efx", &TutorialPointer::efxObject)
      .Field("descriptionText", &TutorialPointer::descriptionText);
  R::Register<TutorialSystem>();
  // Its own handles are connected in BindFields, so no fields are listed here.
  R::Register<FeatureIntroductionPopup>().Inherits<TweenFrame>();
}

}  // namespace rb
