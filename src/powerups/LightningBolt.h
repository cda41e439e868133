// Lightning drawn as jagged polylines: a bolt runs from one point to another through points
// shaken a little off the straight line, drawn anew on every call; a line holds a few bolts
// over each other (a thin core in a wider glow) and can clear itself a moment later.
#pragma once

#include <vector>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/render/LineRenderer.h"

namespace rb {

class LightningBolt {
 public:
  Handle<LineRenderer> lineRenderer;
  float segmentLength = 0.45f;
  Vector2 randomStrength{0.16f, 0.16f};  // the jitter range on x and on y, world units
  float startWidth = 0.08f;

  void DrawLightning(Vector3 start, Vector3 end);
  // One run per consecutive pair, in one polyline; fewer than two points draw nothing.
  void DrawLightning(const std::vector<Vector3>& points);
  void Clear();
  void SetActive(bool active);
  void SetStartWidthMultiple(float value);
  void AutoClear() { Clear(); }
  // The points of a run from `start` to `end`, without drawing.
  std::vector<Vector3> Points(Vector3 start, Vector3 end) const;
};

class LightningLineBolt : public Component {
  REBOUND_COMPONENT(LightningLineBolt)

 public:
  static constexpr float kClearAfter = 0.1f;  // real seconds

  std::vector<LightningBolt> lightningBolts;
  Vector3 startPoint;
  Vector3 endPoint;

  void SetStartPoint(Vector3 point) { startPoint = point; }
  void SetEndPoint(Vector3 point) { endPoint = point; }
  void Draw() { Draw(startPoint, endPoint); }
  void Draw(Vector3 start, Vector3 end, bool autoClear = false);

  // A hidden line of a core and a glow bolt under `parent`, drawn at `order`.
  static LightningLineBolt* Build(GameObject* parent, int order);
};

}  // namespace rb
