/*
 * Moves a content rectangle inside a view by drag, wheel, fling or a normalized position. Each
 * input proposes a content position, OutOfBounds tells how far that position must be corrected,
 * and SetContentPosition applies it and tells the listeners. Bounds are compared in the view's
 * local space, while the moves are made on the content's anchoredPosition. A drag runs from
 * OnBeginDrag to OnEndDrag, and LateUpdate measures its speed meanwhile, then uses that speed for
 * the fling and the spring back.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>

#include "platform/Time.h"

namespace rb {
namespace {

float Rubber(float overStretch, float viewSize) {
  // The visible pull grows ever more slowly and stays below viewSize: 100 units past the edge of a
  // 200 unit view show as about 43. The sign of overStretch is kept.
  return (1 - 1 / (std::fabs(overStretch) * 0.55f / viewSize + 1)) * viewSize *
         (overStretch < 0 ? -1.f : 1.f);
}

// Critically damped spring towards `target`, over about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime, x = omega * dt;
  float e = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  if ((target - current > 0) == (out > target)) {  // never past the target
    out = target;
    velocity = 0;
  }
  return out;
}

}  // namespace

int ScrollRect::AddListener(std::function<void(Vector2)> listener) {
  int id = nextListener_++;
  listeners_.emplace(id, std::move(listener));
  return id;
}

void ScrollRect::RemoveListener(int id) {
  listeners_.erase(id);
}

void ScrollRect::Notify() {
  // Without listeners the bounds need not be computed at all.
  if (listeners_.empty()) return;
  Vector2 at = normalizedPosition();
  auto copy = listeners_;  // a listener may remove itself
  for (auto& [id, f] : copy)
    if (f) f(at);
}

RectTransform* ScrollRect::View() const {
  if (RectTransform* v = viewport.get()) return v;
  return GetComponent<RectTransform>();
}

Rect ScrollRect::ViewBounds() const {
  RectTransform* v = View();
  return v ? v->rect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
  RectTransform* c = content.get();
  RectTransform* v = View();
  if (!c || !v) return {};
  RectFrame cf = c->frame(), vf = v->frame();
  Matrix2D toView;
  // A view scaled to zero has no inverse, and the content then counts as an empty box.
  if (!vf.toCanvas.Invert(toView)) return {};
  return RectTransform::Bounds(RectTransform::Corners(cf.rect, toView * cf.toCanvas));
}

// Tests the content as if it had already moved by `delta`, so callers can correct a position
// before applying it. An axis that cannot scroll reports 0.
Vector2 ScrollRect::OutOfBounds(Vector2 delta) const {
  Rect c = ContentBounds(), v = ViewBounds();
  c.x += delta.x;
  c.y += delta.y;
  Vector2 offset;
  auto axis = [](float cMin, float cSize, float vMin, float vSize) {
    // Content smaller than the view rests at the view's left edge.
    if (cSize <= vSize) return vMin - cMin;
    // In a view from 0 to 200, a content from -150 to 150 leaves 50 uncovered at the far end, so
    // the answer is 50; one from -50 to 250 covers the view and gives 0.
    if (cMin > vMin) return vMin - cMin;
    if (cMin + cSize < vMin + vSize) return vMin + vSize - (cMin + cSize);
    return 0.f;
  };
  if (horizontal) offset.x = axis(c.x, c.width, v.x, v.width);
  if (vertical) {
    // Vertical lists start at the top: a short content rests against the top edge.
    if (c.height <= v.height)
      offset.y = (v.y + v.height) - (c.y + c.height);
    else
      offset.y = axis(c.y, c.height, v.y, v.height);
  }
  return offset;
}

Vector2 ScrollRect::normalizedPosition() const {
  Rect c = ContentBounds(), v = ViewBounds();
  auto axis = [](float cMin, float cSize, float vMin, float vSize) {
    // Nothing to scroll on this axis: the answer is one of the two ends, and the division below
    // never meets a zero range.
    if (cSize <= vSize) return cMin > vMin ? 1.f : 0.f;
    return (vMin - cMin) / (cSize - vSize);
  };
  return {axis(c.x, c.width, v.x, v.width), axis(c.y, c.height, v.y, v.height)};
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
  RectTransform* c = content.get();
  if (!c) return;
  Rect cb = ContentBounds(), v = ViewBounds();
  Vector2 move;
  // The inverse of normalizedPosition: finds where the content's low edge belongs and moves by the
  // difference. An axis whose content fits the view is left alone.
  if (horizontal && cb.width > v.width)
    move.x = (v.x - Mathf::Clamp01(p.x) * (cb.width - v.width)) - cb.x;
  if (vertical && cb.height > v.height)
    move.y = (v.y - Mathf::Clamp01(p.y) * (cb.height - v.height)) - cb.y;
  // View units equal content parent units unless the view is scaled against the content.
  SetContentPosition(c->anchoredPosition + move);
  rt_.velocity = {};
}

void ScrollRect::SetVerticalNormalizedPosition(float y) {
  SetNormalizedPosition({normalizedPosition().x, y});
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) {
  SetNormalizedPosition({x, normalizedPosition().y});
}

void ScrollRect::SetContentPosition(Vector2 position) {
  RectTransform* c = content.get();
  if (!c) return;
  // A locked axis keeps its present value whatever the caller asks, so drag and wheel code need
  // not filter their moves. Listeners hear nothing if no move is left.
  if (!horizontal) position.x = c->anchoredPosition.x;
  if (!vertical) position.y = c->anchoredPosition.y;
  if (position == c->anchoredPosition) return;
  c->anchoredPosition = position;
  Notify();
}

bool ScrollRect::PointerInView(Vector2 screen, Vector2& local) const {
  RectTransform* v = View();
  // Converts the point to the view's local units; no test against the view's rectangle is made
  // here.
  return v && v->ScreenToLocalPoint(screen, local);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
  rt_.velocity = {};
}

void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
  RectTransform* c = content.get();
  // When the point cannot be converted, dragging stays false and the OnDrag calls that follow do
  // nothing.
  if (!c || !PointerInView(eventData.position, rt_.pointerStart)) return;
  rt_.contentStart = c->anchoredPosition;
  rt_.dragging = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
  RectTransform* c = content.get();
  Vector2 local;
  if (!rt_.dragging || !c || !PointerInView(eventData.position, local)) return;
  // Measured from the start of the drag and not from the last event, so pulling past an edge and
  // back returns the content to the same place.
  Vector2 position = rt_.contentStart + (local - rt_.pointerStart);
  Vector2 offset = OutOfBounds(position - c->anchoredPosition);
  // This puts the content exactly at its edge, which is the Clamped result. Elastic then gives
  // back the softened part of the overshoot, and Unrestricted gives back all of it.
  position = position + offset;
  if (movementType == MovementType::Elastic) {
    Rect v = ViewBounds();
    if (offset.x != 0) position.x -= Rubber(offset.x, v.width);
    if (offset.y != 0) position.y -= Rubber(offset.y, v.height);
  } else if (movementType == MovementType::Unrestricted) {
    position = position - offset;
  }
  SetContentPosition(position);
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
  RectTransform* c = content.get();
  // The next OnDrag would overwrite a wheel move, as it counts from contentStart.
  if (!c || rt_.dragging) return;
  Vector2 turns = eventData.scrollDelta;
  // A vertical list takes a sideways wheel too, and the other way round.
  if (vertical && !horizontal && turns.y == 0) turns.y = turns.x;
  if (horizontal && !vertical && turns.x == 0) turns.x = turns.y;
  // Turning away from the user shows what lies above: the content moves down.
  Vector2 position = c->anchoredPosition + Vector2{turns.x, -turns.y} * scrollSensitivity;
  // Elastic is held at the edges here too, so the wheel does not overshoot and spring back.
  if (movementType != MovementType::Unrestricted)
    position = position + OutOfBounds(position - c->anchoredPosition);
  rt_.velocity = {};
  SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
  // The velocity is kept: LateUpdate turns it into the fling.
  rt_.dragging = false;
}

void ScrollRect::OnDisable() {
  rt_.dragging = false;
  rt_.velocity = {};
  // The content may move while disabled, and that jump must not be read as drag speed later.
  rt_.hasPrevious = false;
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content.get();
  if (!c) return;
  float dt = Time::unscaledDeltaTime();
  Vector2 offset = OutOfBounds({0, 0});
  if (!rt_.dragging && dt > 0 &&
      (offset.x != 0 || offset.y != 0 || rt_.velocity.x != 0 || rt_.velocity.y != 0)) {
    Vector2 position = c->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
      float& p = axis == 0 ? position.x : position.y;
      float& v = axis == 0 ? rt_.velocity.x : rt_.velocity.y;
      float off = axis == 0 ? offset.x : offset.y;
      // Past an edge the spring takes over from inertia on that axis and starts with the fling's
      // speed.
      if (movementType == MovementType::Elastic && off != 0) {
        p = SmoothDamp(p, p + off, v, elasticity, dt);
        if (std::fabs(v) < 1) v = 0;
      } else if (inertia) {
        // Raising to dt makes the slowdown independent of the frame rate: with 0.135, half a
        // second leaves about 0.37 of the speed. The decay alone would not reach zero, hence the
        // cut-off below 1.
        v *= std::pow(decelerationRate, dt);
        if (std::fabs(v) < 1) v = 0;
        p += v * dt;
      } else {
        v = 0;
      }
    }
    if (movementType == MovementType::Clamped) {
      Vector2 fix = OutOfBounds(position - c->anchoredPosition);
      position = position + fix;
      // An axis that hit its edge loses its speed, or it would keep pushing against the edge.
      if (fix.x != 0) rt_.velocity.x = 0;
      if (fix.y != 0) rt_.velocity.y = 0;
    }
    SetContentPosition(position);
  }
  if (rt_.dragging && inertia && dt > 0 && rt_.hasPrevious) {
    Vector2 now = (c->anchoredPosition - rt_.previous) / dt;
    // Blends the speed over several frames, a sixth of the new value at 60 frames per second, so
    // one uneven frame does not decide the fling and holding still lets it fade.
    rt_.velocity = Vector2::Lerp(rt_.velocity, now, std::min(1.f, dt * 10));
  }
  // Taken after this frame's own moves, so the next difference holds just what happens from here
  // on.
  rt_.previous = c->anchoredPosition;
  rt_.hasPrevious = true;
}

}  // namespace rb
