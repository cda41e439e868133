// The tutorial's pointer: a hand that swings back and forth at the object the player must touch,
// a particle ring on that object and a short caption that fades in above the hand. It works in
// the world units of its canvas (camera units: about a brick), on real time, so it moves while
// the game is paused.
#pragma once

#include <string>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Text.h"
#include "tutorial/TutorialInfor.h"

namespace rb {

enum class MoveType { PingPong = 0, None = 1 };

class TutorialPointer : public Component {
  REBOUND_COMPONENT(TutorialPointer)

 public:
  // Canvas units of ring size per unit of `sizeEffect` (10, the features' value, rings a
  // powerup button).
  static constexpr float kRingUnit = 24;

  float secondsForOneLength = 20;  // seconds of one sweep from front to back
  float distance = 1;              // half the length of the sweep
  rb::PointerPos pointDir = rb::PointerPos::TopRight;
  MoveType pointMoveType = MoveType::PingPong;
  Handle<ParticleSystem> efx;        // the ring on the target (made on efxObject)
  Handle<GameObject> efxObject;      // where the ring is drawn; set by the layout
  Handle<Text> descriptionText;      // the caption
  Handle<GameObject> tutorialGroup;  // the hand, the ring and the caption
  Vector2 rootPos, front, back;      // world points
  float baseAngle = 225;             // degrees
  Handle<GameObject> target;
  float multiDistance = 1;  // from the target to the sweep's centre
  float offsetX = 0;        // the caption's horizontal offset, canvas units

  // The ring, made on the "efx" node of the layout when it has none yet.
  ParticleSystem* Ring();
  Handle<ParticleSystem> Efx() const { return efx; }
  // The group the pointer belongs to: its parent unless the layout names another.
  Handle<GameObject> TutorialGroup() const {
    return tutorialGroup ? tutorialGroup : Handle<GameObject>(gameObject()->parent());
  }

  void SetData(float scale, float distanceValue, const std::string& description, float sizeEffect,
               float captionOffsetX);
  // Points at `targetObject` (a UI element or a world object) from `pointerPos`.
  void SetRootPos(rb::PointerPos pointerPos, GameObject* targetObject);
  // Points at a fixed world point; only TopRight and BottomLeft place the root.
  void SetRootPos(rb::PointerPos pointerPos, Vector2 point);
  // Shows or hides the hand, the ring and the caption together; the caption fades in.
  void Active(bool active);
  void Deactive() { Active(false); }
  void SetScale(float scale);
  void SetMultiDistance(float value) { multiDistance = value; }
  void SetEffectSize(float multi = 1);
  void SetDescription(const std::string& text);
  // The root, front and back from the target and the direction.
  void Calculate();
  // Places the hand on its sweep for the current real time.
  void DoMove();

 protected:
  void Awake() override;
  void LateUpdate() override;

 private:
  // The world point of the target as this pointer's canvas sees it.
  bool TargetPoint(Vector2& out) const;
  void Place(Vector2 point, Vector2 root, bool turn);
  bool hasPoint_ = false;
  Vector2 point_;  // the fixed point of the point form of SetRootPos
};

}  // namespace rb
