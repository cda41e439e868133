/*
 * Builds jagged runs of points and hands them to line renderers. Points makes one run, and both
 * DrawLightning overloads draw from it. LightningLineBolt draws its bolts between the same two
 * ends, each with its own random shape, and can empty them after a delay. Build makes such a line
 * with two bolts.
 */
#include "powerups/LightningBolt.h"

#include <cmath>

#include "platform/Random.h"
#include "platform/tween/Tweens.h"

namespace rb {

std::vector<Vector3> LightningBolt::Points(Vector3 start, Vector3 end) const {
  const float d = Vector3::Distance(start, end);
  // A distance of 2 at segment length 0.45 gives 4 + 2 = 6 points; a distance of 0.45 or less
  // gives 4, so even a short run has two inner points to shake. The segment length must be above
  // zero.
  const int n = d <= segmentLength ? 4 : static_cast<int>(std::floor(d / segmentLength)) + 2;
  std::vector<Vector3> points(n);
  // Both ends stay exact and only the points between them are shaken, so the bolt touches its
  // targets.
  points[0] = start;
  points[n - 1] = end;
  for (int k = 1; k < n - 1; ++k) {
    const float t = static_cast<float>(k) / static_cast<float>(n);
    Vector3 p = start + (end - start) * t;
    // Each point gets its own offset on x and y; z stays on the straight line.
    p.x += Random::Range(-randomStrength.x, randomStrength.x);
    p.y += Random::Range(-randomStrength.y, randomStrength.y);
    points[k] = p;
  }
  return points;
}

void LightningBolt::DrawLightning(Vector3 start, Vector3 end) {
  if (LineRenderer* line = lineRenderer.get()) line->SetPositions(Points(start, end));
}

// Three points give two runs. The middle point is in the list twice, unshaken both times, so the
// runs meet there.
void LightningBolt::DrawLightning(const std::vector<Vector3>& points) {
  if (points.size() < 2) return;
  std::vector<Vector3> all;
  for (size_t i = 0; i + 1 < points.size(); ++i) {
    const std::vector<Vector3> run = Points(points[i], points[i + 1]);
    all.insert(all.end(), run.begin(), run.end());
  }
  if (LineRenderer* line = lineRenderer.get()) line->SetPositions(all);
}

void LightningBolt::Clear() {
  if (LineRenderer* line = lineRenderer.get()) line->SetPositionCount(0);
}

void LightningBolt::SetActive(bool active) {
  if (LineRenderer* line = lineRenderer.get()) line->gameObject()->SetActive(active);
}

// Scales the bolt's stored width, not the renderer's current one, so repeated calls do not add up:
// 0.08 x 2 is 0.16 every time. The end width stays as it was.
void LightningBolt::SetStartWidthMultiple(float value) {
  if (LineRenderer* line = lineRenderer.get()) line->startWidth = startWidth * value;
}

void LightningLineBolt::Draw(Vector3 start, Vector3 end, bool autoClear) {
  // The ends are kept so that Draw() without arguments can repeat the line in a new shape.
  startPoint = start;
  endPoint = end;
  for (LightningBolt& bolt : lightningBolts) bolt.DrawLightning(start, end);
  // An inactive line sets no timer and keeps its points.
  if (!autoClear || !gameObject()->activeInHierarchy()) return;
  Handle<LightningLineBolt> self = this;
  Tweens::DelayedCall(kClearAfter, [self] {
    if (LightningLineBolt* line = self.get())
      for (LightningBolt& bolt : line->lightningBolts) bolt.AutoClear();
  }).SetTarget(gameObject());
}

LightningLineBolt* LightningLineBolt::Build(GameObject* parent, int order) {
  GameObject* go = GameObject::Create("Lightning", parent);
  // The line stays hidden until a caller activates it; drawing alone does not show it.
  go->SetActive(false);
  auto* line = go->AddComponent<LightningLineBolt>();
  struct Look {
    const char* name;
    float width;
    Color color;
    Vector2 jitter;
  };
  for (const Look& look : {Look{"Glow", 0.26f, Color::FromRGBA(0x7A8CFF80), {0.12f, 0.12f}},
                           Look{"Core", 0.07f, Color::FromRGBA(0xF4F7FFFF), {0.18f, 0.18f}}}) {
    GameObject* boltObject = GameObject::Create(look.name, go);
    auto* renderer = boltObject->AddComponent<LineRenderer>();
    // The points are world positions, so the parent's own position does not shift the bolt.
    renderer->useWorldSpace = true;
    renderer->startWidth = renderer->endWidth = look.width;
    renderer->startColor = renderer->endColor = look.color;
    renderer->material.style = Material::Additive;
    renderer->sortingOrder = order;
    LightningBolt bolt;
    bolt.lineRenderer = renderer;
    bolt.startWidth = look.width;
    bolt.randomStrength = look.jitter;
    line->lightningBolts.push_back(bolt);
  }
  return line;
}

}  // namespace rb
