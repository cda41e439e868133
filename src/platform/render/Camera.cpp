/*
 * Keeps a list of the enabled cameras and turns world points into screen pixels, viewport
 * fractions and back. OnEnable and OnDisable maintain the list that main and allCameras search.
 * Each conversion goes through WorldToScreenMatrix, which is rebuilt on every call from the
 * transform, the screen size and PixelsPerUnit, so no cached matrix can go stale.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/Screen.h"

namespace rb {
namespace {

std::vector<Handle<Camera>>& Enabled() {
  static std::vector<Handle<Camera>> cameras;
  return cameras;
}

}  // namespace

void Camera::OnEnable() {
  Enabled().push_back(this);
}

void Camera::OnDisable() {
  auto& list = Enabled();
  // Handles whose camera is gone are dropped in the same pass.
  list.erase(std::remove_if(list.begin(), list.end(),
                            [this](const Handle<Camera>& h) { return !h || h.get() == this; }),
             list.end());
}

Camera* Camera::main() {
  Camera* first = nullptr;
  for (auto& h : Enabled()) {
    Camera* c = h.get();
    if (!c || !c->IsActiveAndEnabled()) continue;
    if (c->gameObject()->CompareTag("MainCamera")) return c;
    if (!first) first = c;
  }
  return first;
}

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  for (auto& h : Enabled())
    if (Camera* c = h.get(); c && c->IsActiveAndEnabled()) out.push_back(c);
  return out;
}

float Camera::aspect() const {
  return float(Screen::width()) / float(Screen::height());
}
int Camera::pixelWidth() const {
  return Screen::width();
}
int Camera::pixelHeight() const {
  return Screen::height();
}

// Zero, negative, NaN and infinite sizes all become 1e-4, so PixelsPerUnit never divides by zero.
float Camera::SafeSize() const {
  return (std::isfinite(orthographicSize) && orthographicSize > 1e-4f) ? orthographicSize : 1e-4f;
}

// With size 5 on a screen 1080 pixels high the view spans 10 units, giving 108 pixels per unit.
float Camera::PixelsPerUnit() const {
  return Screen::height() / (2 * SafeSize());
}

Matrix2D Camera::WorldToScreenMatrix() const {
  Vector3 p = transform().position();
  float k = PixelsPerUnit();
  // Applied from right to left: move the camera to the origin, undo its rotation, scale to pixels,
  // then shift to the middle of the screen.
  return Matrix2D::Translate({Screen::width() / 2.f, Screen::height() / 2.f}) *
         Matrix2D::Scale({k, k}) * Matrix2D::Rotate(-transform().eulerZ()) *
         Matrix2D::Translate({-p.x, -p.y});
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
  Vector2 s = WorldToScreenMatrix().Apply(world);
  return {s.x, s.y, world.z - transform().position().z};
}

Vector3 Camera::ScreenToWorldPoint(Vector3 screen) const {
  Matrix2D inverse;
  WorldToScreenMatrix().Invert(inverse);  // never flat: the scale is kept above zero
  Vector2 w = inverse.Apply(screen);
  return {w.x, w.y, transform().position().z + screen.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
  Vector3 s = WorldToScreenPoint(world);
  return {s.x / Screen::width(), s.y / Screen::height(), s.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
  return ScreenToWorldPoint(
      {viewport.x * Screen::width(), viewport.y * Screen::height(), viewport.z});
}

}  // namespace rb
