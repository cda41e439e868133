/*
 * Works out, for layout, drawing and input, which canvas is the root, whose sorting applies, how
 * many pixels a unit covers and where the root rectangle lies. No result is kept: each query walks
 * up the parents again, so a change to the hierarchy shows at the next call. The overlay test and
 * the scale go by the root canvas, while camera() and RootFrame() use this canvas's own mode.
 */
#include "platform/ui/Canvas.h"

#include "platform/Screen.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawIndex.h"
#include "platform/ui/CanvasScaler.h"

namespace rb {

void Canvas::Awake() {
  DrawIndex::Add(this);
}
void Canvas::OnDestroy() {
  DrawIndex::Remove(this);
}

bool Canvas::isRootCanvas() const {
  return rootCanvas() == this;
}

Canvas* Canvas::rootCanvas() const {
  Canvas* root = const_cast<Canvas*>(this);
  // Goes on to the top instead of stopping at the first canvas found, so the outermost one wins.
  for (const GameObject* g = gameObject() ? gameObject()->parent() : nullptr; g; g = g->parent())
    if (auto* c = g->GetComponent<Canvas>()) root = c;
  return root;
}

const Canvas* Canvas::sortingCanvas() const {
  for (const GameObject* g = gameObject(); g; g = g->parent())
    if (auto* c = g->GetComponent<Canvas>())
      if (c->overrideSorting || c->isRootCanvas()) return c;
  return this;
}

bool Canvas::IsOverlay() const {
  const Canvas* root = rootCanvas();
  if (root->renderMode == RenderMode::ScreenSpaceOverlay) return true;
  // camera() already falls back to the main camera, so this holds only when that is missing too.
  return root->renderMode == RenderMode::ScreenSpaceCamera && !root->camera();
}

float Canvas::scaleFactor() const {
  const Canvas* root = rootCanvas();
  auto* scaler = root->GetComponent<CanvasScaler>();
  return scaler && scaler->IsEnabled() ? scaler->ComputeScaleFactor() : 1.f;
}

Vector2 Canvas::size() const {
  float s = scaleFactor();
  // The factor is finite and above 0, as ComputeScaleFactor falls back to 1, so the division
  // holds: 1920 pixels at 1.5 are 1280 units.
  return {Screen::width() / s, Screen::height() / s};
}

Camera* Canvas::camera() const {
  // An assigned camera that is inactive or disabled is passed over as if unset.
  if (Camera* c = worldCamera.get(); c && c->IsActiveAndEnabled()) return c;
  return renderMode == RenderMode::ScreenSpaceOverlay ? nullptr : Camera::main();
}

RectFrame Canvas::RootFrame() const {
  RectFrame f;
  if (IsScreenSpace()) {
    float s = scaleFactor();
    f.rect = {0, 0, Screen::width() / s, Screen::height() / s};
    f.toScreen = Matrix2D::Scale({s, s});
    f.toWorld = RectTransform::ScreenToWorldMatrix(this) * f.toScreen;
    f.valid = true;
    return f;
  }
  // Without a RectTransform the canvas is the default 100 × 100 square around its origin.
  const RectTransform* rt = GetComponent<RectTransform>();
  Vector2 size = rt ? rt->sizeDelta : Vector2{100, 100};
  Vector2 pivot = rt ? rt->pivot : Vector2{0.5f, 0.5f};
  // The pivot lies on the object's origin: a size of 100 with a pivot of 0.5 runs from -50 to 50.
  f.rect = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
  Camera* cam = camera();
  f.toWorld = Matrix2D::FromTransform(transform());
  f.toScreen = (cam ? cam->WorldToScreenMatrix() : Matrix2D{}) * f.toWorld;
  // Without a camera toScreen holds no real screen mapping, so callers must check this first.
  f.valid = cam != nullptr;
  return f;
}

}  // namespace rb
