/*
 * Makes the sort mode's panel, popups and level items known to the component registry, so that
 * layout data can create them by name.
 */
#include "sort/SortScreens.h"

#include "platform/data/ComponentRegistry.h"
#include "sort/SortCombatPanel.h"
#include "sort/SortGroupLevelItem.h"
#include "sort/SortLevelItem.h"
#include "sort/SortLevelPopup.h"
#include "sort/SortPausePopup.h"
#include "sort/SortResultPopup.h"
#include "ui/layout/UiComponents.h"

namespace rb {

void RegisterSortScreens() {
  // Goes first: the Inherits<TweenFrame> calls below need TweenFrame registered.
  UiComponents::RegisterAll();
  using R = ComponentRegistry;
  R::Register<SortCombatPanel>().Inherits<TweenFrame>();
  R::Register<SortPausePopup>().Inherits<TweenFrame>();
  R::Register<SortResultPopup>().Inherits<TweenFrame>();
  R::Register<SortLevelPopup>().Inherits<TweenFrame>();
  R::Register<SortGroupLevelItem>();
  R::Register<SortLevelItem>();
}

}  // namespace rb
