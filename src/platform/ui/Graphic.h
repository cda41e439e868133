// The base of drawn UI elements: a colour, a material, and whether the element catches the
// pointer. It fills its RectTransform's rectangle.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/render/Material.h"

namespace rb {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  Color color = Color::white();
  Material material;
  bool raycastTarget = true;  // false: the pointer passes through this element

  RectTransform* rectTransform() const;
  Canvas* canvas() const;  // the root canvas, or nullptr when not under one

 protected:
  // Subclasses that override these call them.
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace rb
