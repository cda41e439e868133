// The root of a UI hierarchy. A screen-space canvas covers the screen (in canvas units, scaled
// by its CanvasScaler); a world-space canvas is a rectangle placed in the world by its object's
// transform (labels next to world objects). Overlay canvases draw over the world, by sorting
// order; camera and world-space canvases sort among the world renderers by layer and order.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/ui/RectTransform.h"

namespace rb {

class Camera;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas final : public Component {
  REBOUND_COMPONENT(Canvas)

 public:
  RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
  // The camera of a camera or world-space canvas; the main camera when unset. A camera canvas
  // without any camera draws as an overlay.
  Handle<Camera> worldCamera;
  int sortingOrder = 0;  // higher draws in front
  std::string sortingLayerName = "Default";
  // A nested canvas draws as a canvas of its own, with its own sorting order, when set.
  bool overrideSorting = false;
  // False lets the pointer pass through this canvas's graphics (decorative labels).
  bool receivesPointer = true;

  bool isRootCanvas() const;
  Canvas* rootCanvas() const;
  // The canvas whose sorting applies: this one when root or overriding, else the next one up
  // that is.
  const Canvas* sortingCanvas() const;
  // Laid out over the whole screen (overlay, or camera mode).
  bool IsScreenSpace() const { return renderMode != RenderMode::WorldSpace; }
  // Drawn after every world renderer.
  bool IsOverlay() const;
  // Screen pixels per canvas unit of a screen-space canvas (1 without a CanvasScaler).
  float scaleFactor() const;
  // The size of a screen-space canvas in canvas units.
  Vector2 size() const;
  // The camera that shows a world-space or camera canvas.
  Camera* camera() const;

  // The frame of this canvas as a root: the whole screen for screen-space canvases; the
  // object's own rectangle placed by its transform for world-space canvases (invalid when no
  // camera shows it).
  RectFrame RootFrame() const;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace rb
