// The base of world renderers: which sorting layer they draw in and their order inside it.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/render/DrawIndex.h"

namespace rb {

class Renderer : public Component {
 public:
  std::string sortingLayerName = "Default";
  int sortingOrder = 0;  // higher draws in front within the layer

 protected:
  // Subclasses that override these call them.
  void Awake() override { DrawIndex::Add(this); }
  void OnDestroy() override { DrawIndex::Remove(this); }
};

}  // namespace rb
