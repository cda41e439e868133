// A UI slider: a value between two bounds, set by pressing and dragging along its rectangle,
// shown by stretching a fill rectangle and moving a handle. Listeners hear every change.
#pragma once

#include <functional>
#include <map>

#include "platform/Component.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"

namespace rb {

class Slider final : public Component,
                     public IPointerDownHandler,
                     public IInitializePotentialDragHandler,
                     public IDragHandler {
  REBOUND_COMPONENT(Slider)

 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  // Listeners of value changes, called in the order they were added.
  class ValueChangedEvent {
   public:
    int AddListener(std::function<void(float)> listener);
    void RemoveListener(int id);
    void RemoveAllListeners() { listeners_.clear(); }
    void Invoke(float value);
    int Count() const { return int(listeners_.size()); }

   private:
    std::map<int, std::function<void(float)>> listeners_;
    int next_ = 1;
  };

  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Direction direction = Direction::LeftToRight;
  bool interactable = true;
  Handle<RectTransform> fillRect;    // stretched from the start to the value
  Handle<RectTransform> handleRect;  // placed at the value
  ValueChangedEvent onValueChanged;

  float value() const { return value_; }
  // Clamped to the bounds (and rounded with wholeNumbers); listeners hear real changes only.
  void SetValue(float value);
  void SetValueWithoutNotify(float value);
  float normalizedValue() const;
  void SetNormalizedValue(float t);

  void OnPointerDown(PointerEventData& eventData) override;
  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;

 protected:
  void OnEnable() override { UpdateVisuals(); }

 private:
  float Constrain(float value) const;
  void Set(float value, bool notify);
  void UpdateVisuals();
  void SetFromPointer(Vector2 screenPosition);

  float value_ = 0;
};

}  // namespace rb
