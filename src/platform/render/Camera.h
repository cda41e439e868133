// The orthographic camera of the 2D world: what part of the world fills the screen, and the
// conversions between world, screen pixels (origin bottom-left) and viewport (0..1) points.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/render/Matrix2D.h"

namespace rb {

class Camera final : public Component {
  REBOUND_COMPONENT(Camera)

 public:
  // Half the height of the view in world units; the width follows the screen's aspect.
  float orthographicSize = 5;
  Color backgroundColor = Color::black();

  // The first enabled camera tagged "MainCamera", else the first enabled camera, else nullptr.
  static Camera* main();
  // Enabled cameras in the order they were enabled.
  static std::vector<Camera*> allCameras();

  float aspect() const;  // width / height of the screen
  int pixelWidth() const;
  int pixelHeight() const;
  float PixelsPerUnit() const;  // screen pixels per world unit
  // World (x, y) to screen pixels; the camera's position and rotation about z apply.
  Matrix2D WorldToScreenMatrix() const;

  // z: the screen point's z is the distance in front of the camera, as world z − camera z.
  Vector3 WorldToScreenPoint(Vector3 world) const;
  Vector3 ScreenToWorldPoint(Vector3 screen) const;
  Vector3 WorldToViewportPoint(Vector3 world) const;
  Vector3 ViewportToWorldPoint(Vector3 viewport) const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float SafeSize() const;
};

}  // namespace rb
