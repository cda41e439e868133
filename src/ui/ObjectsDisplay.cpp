/*
 * Activates the object at the selected index, hides the others and skips empty handles.
 */
#include "ui/ObjectsDisplay.h"

namespace rb {

void ObjectsDisplay::Show() {
  for (size_t i = 0; i < lstGameObject.size(); ++i)
    if (GameObject* g = lstGameObject[i].get()) g->SetActive(static_cast<int>(i) == indexSelect);
}

}  // namespace rb
