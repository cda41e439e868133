/*
 * Keeps graphics in the DrawIndex from Awake to OnDestroy and looks up their layout and canvas on
 * demand.
 */
#include "platform/ui/Graphic.h"

#include "platform/render/DrawIndex.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace rb {

void Graphic::Awake() {
  DrawIndex::Add(this);
}
void Graphic::OnDestroy() {
  DrawIndex::Remove(this);
}

RectTransform* Graphic::rectTransform() const {
  return GetComponent<RectTransform>();
}

Canvas* Graphic::canvas() const {
  Canvas* root = nullptr;
  // No early exit: the last canvas found is the outermost.
  for (const GameObject* g = gameObject(); g; g = g->parent())
    if (auto* c = g->GetComponent<Canvas>()) root = c;
  return root;
}

}  // namespace rb
