// Shows exactly one of a list of child objects (a button's on and off looks, a row's states).
#pragma once

#include <vector>

#include "platform/Component.h"

namespace rb {

class ObjectsDisplay : public Component {
  REBOUND_COMPONENT(ObjectsDisplay)

 public:
  std::vector<Handle<GameObject>> lstGameObject;
  int indexSelect = 0;

  // Stores the index without showing anything.
  void Init(int index = 0) { indexSelect = index; }
  // The object at indexSelect shows, every other one hides; an index outside the list hides all.
  void Show();
  void SetIndexSelect(int index) {
    indexSelect = index;
    Show();
  }
};

}  // namespace rb
