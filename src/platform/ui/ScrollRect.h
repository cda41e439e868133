// A scroll view: the content moves inside the viewport with the pointer's drag, flings on with
// inertia when let go, and stops at (or springs back to) the content's edges; a mouse wheel
// scrolls it too. Put a Mask on the
// viewport so what scrolls out is neither drawn nor pressed. A press on a button inside that
// turns into a drag scrolls instead of clicking.
#pragma once

#include <functional>
#include <map>

#include "platform/Component.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"

namespace rb {

class ScrollRect final : public Component,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
  REBOUND_COMPONENT(ScrollRect)

 public:
  enum class MovementType {
    Unrestricted,  // the content goes wherever it is dragged
    Elastic,       // it may be pulled past its edges and springs back
    Clamped,       // it stops at its edges
  };

  Handle<RectTransform> content;   // moved by its anchoredPosition
  Handle<RectTransform> viewport;  // unset: this object's own rectangle
  bool horizontal = false;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  // seconds to spring back
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the speed left after one second
  float scrollSensitivity = 60;     // canvas units a wheel turn moves the content

  // Listeners of every move of the content, with the normalized position.
  int AddListener(std::function<void(Vector2)> listener);
  void RemoveListener(int id);

  // 0 at the left and bottom edge, 1 at the right and top (per axis that can scroll).
  Vector2 normalizedPosition() const;
  void SetNormalizedPosition(Vector2 position);
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  void SetVerticalNormalizedPosition(float y);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float x);
  // Canvas units per second the content moves by itself (after a fling).
  Vector2 velocity() const { return rt_.velocity; }
  void StopMovement() { rt_.velocity = {}; }
  bool dragging() const { return rt_.dragging; }
  // The content's box in the viewport's local units, and the viewport's.
  Rect ContentBounds() const;
  Rect ViewBounds() const;

  void OnInitializePotentialDrag(PointerEventData& eventData) override;
  void OnBeginDrag(PointerEventData& eventData) override;
  void OnDrag(PointerEventData& eventData) override;
  void OnEndDrag(PointerEventData& eventData) override;
  void OnScroll(PointerEventData& eventData) override;

 protected:
  void LateUpdate() override;
  void OnDisable() override;

 private:
  struct Runtime {
    Runtime() = default;
    Runtime(const Runtime&) {}
    Runtime& operator=(const Runtime&) { return *this; }
    bool dragging = false;
    Vector2 pointerStart;  // in the viewport's local units
    Vector2 contentStart;
    Vector2 previous;  // content position at the last frame
    bool hasPrevious = false;
    Vector2 velocity;
  };
  RectTransform* View() const;
  bool PointerInView(Vector2 screen, Vector2& local) const;
  // How far the content must move so it covers the view along each free axis.
  Vector2 OutOfBounds(Vector2 delta) const;
  void SetContentPosition(Vector2 position);
  void Notify();

  std::map<int, std::function<void(Vector2)>> listeners_;
  int nextListener_ = 1;
  Runtime rt_;
};

}  // namespace rb
