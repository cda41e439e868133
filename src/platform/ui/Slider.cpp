/*
 * Holds a value between two bounds and keeps the fill and handle rectangles in step with it. A
 * press or drag is turned into a fraction of the sliding area, the fraction into a value, and
 * every value change passes through Set, which constrains, stores, redraws and then notifies. The
 * visuals are made by moving anchors, so they follow a resized slider without new calls.
 */
#include "platform/ui/Slider.h"

#include <cmath>

namespace rb {

int Slider::ValueChangedEvent::AddListener(std::function<void(float)> listener) {
  int id = next_++;
  listeners_.emplace(id, std::move(listener));
  return id;
}

void Slider::ValueChangedEvent::RemoveListener(int id) {
  listeners_.erase(id);
}

void Slider::ValueChangedEvent::Invoke(float value) {
  // Since the pass runs on the copy, a listener removed by an earlier one is still called this
  // time.
  auto listeners = listeners_;  // a listener may remove itself
  for (auto& [id, f] : listeners)
    if (f) f(value);
}

float Slider::Constrain(float v) const {
  float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
  // NaN differs even from itself, so storing it would make every later Set look like a change.
  if (std::isnan(v)) v = lo;
  v = Mathf::Clamp(v, lo, hi);
  return wholeNumbers ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
  v = Constrain(v);
  bool changed = v != value_;
  // Stored before the listeners run, so they read the new value from value(). The visuals are
  // redrawn even for an equal value, as the bounds may have changed since.
  value_ = v;
  UpdateVisuals();
  if (changed && notify) onValueChanged.Invoke(v);
}

void Slider::SetValue(float v) {
  Set(v, true);
}
void Slider::SetValueWithoutNotify(float v) {
  Set(v, false);
}

float Slider::normalizedValue() const {
  if (minValue == maxValue) return 0;
  // Also right for swapped bounds: from 10 down to 0, a value of 2.5 gives -7.5 / -10 = 0.75.
  return Mathf::Clamp01((value_ - minValue) / (maxValue - minValue));
}

void Slider::SetNormalizedValue(float t) {
  SetValue(Mathf::LerpUnclamped(minValue, maxValue, Mathf::Clamp01(t)));
}

void Slider::UpdateVisuals() {
  float t = normalizedValue();
  // Reversed directions mirror the anchors: at 0.25 from right to left the fill spans 0.75 to 1
  // and the handle sits at 0.75. The other axis is not touched.
  bool reverse = direction == Direction::RightToLeft || direction == Direction::TopToBottom;
  int axis = (direction == Direction::LeftToRight || direction == Direction::RightToLeft) ? 0 : 1;
  auto set = [axis](Vector2& v, float x) { (axis == 0 ? v.x : v.y) = x; };
  if (RectTransform* fill = fillRect.get()) {
    set(fill->anchorMin, reverse ? 1 - t : 0);
    set(fill->anchorMax, reverse ? 1 : t);
  }
  if (RectTransform* handle = handleRect.get()) {
    set(handle->anchorMin, reverse ? 1 - t : t);
    set(handle->anchorMax, reverse ? 1 - t : t);
  }
}

void Slider::SetFromPointer(Vector2 screenPosition) {
  // Measured along the area the handle (or else the fill) slides in, like the art shows it.
  GameObject* area = gameObject();
  // The parent stays put while the handle or fill itself moves with the value, so it gives a
  // steady scale.
  if (RectTransform* h = handleRect.get(); h && h->gameObject()->parent())
    area = h->gameObject()->parent();
  else if (RectTransform* f = fillRect.get(); f && f->gameObject()->parent())
    area = f->gameObject()->parent();
  RectFrame frame = RectTransform::FrameOf(area);
  Matrix2D inverse;
  if (!frame.toScreen.Invert(inverse)) return;
  Vector2 local = inverse.Apply(screenPosition);
  bool horizontal = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  float span = horizontal ? frame.rect.width : frame.rect.height;
  if (span <= 0) return;
  // With the rectangle from -100 to 100, a local x of 50 gives 0.75, or 0.25 from right to left.
  // Points outside are clamped by SetNormalizedValue.
  float t = horizontal ? (local.x - frame.rect.x) / span : (local.y - frame.rect.y) / span;
  if (direction == Direction::RightToLeft || direction == Direction::TopToBottom) t = 1 - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
  if (interactable) SetFromPointer(eventData.position);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
  eventData.useDragThreshold = false;  // the value follows the finger from the first pixel
}

void Slider::OnDrag(PointerEventData& eventData) {
  if (interactable) SetFromPointer(eventData.position);
}

}  // namespace rb
