/*
 * Swings a hand at a target on real time, with a particle ring on the target and a caption above
 * the hand. SetData stores the look and SetRootPos picks the target and shows everything.
 * Calculate then turns target, side and angle into rootPos, front and back, and DoMove places the
 * hand between front and back. LateUpdate repeats these two each frame so that the hand follows a
 * moving target. SetData has to come before SetRootPos, because the caption's text and offset are
 * read when the pointer is shown.
 */
#include "tutorial/TutorialPointer.h"

#include <algorithm>
#include <cmath>

#include "platform/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiTweens.h"

namespace rb {
namespace {

constexpr float kCaptionRise = 150;    // canvas units above the hand
constexpr float kCaptionFade = 0.75f;  // real seconds
constexpr float kCaptionMargin = 20;   // canvas units kept free at the screen's edges

// Eases both ends of the sweep, so the hand slows down before it turns: 0.25 gives 0.0625 * 2.5 =
// 0.156, and 0.5 stays 0.5.
float SmoothStep01(float t) {
  t = Mathf::Clamp01(t);
  return t * t * (3 - 2 * t);
}

// Folds a growing time into a way there and back: with length 1, a t of 1.5 gives 0.5 on the way
// back.
float PingPong(float t, float length) {
  const float cycle = std::fmod(t, 2 * length);
  return cycle <= length ? cycle : 2 * length - cycle;
}

// The ring's look: a soft ring that grows and fades, about two a second, on real time.
void ConfigureRing(ParticleSystem& ring) {
  ring.sprite = "fx_ring";
  ring.loop = true;
  ring.duration = 1;
  ring.playOnAwake = false;
  ring.useUnscaledTime = true;
  ring.rateOverTime = 1.8f;
  ring.startLifetime = 1.1f;
  // No speed here and no radius below keep each ring centred on the target while it grows.
  ring.startSpeed = 0;
  ring.shape = ParticleSystem::ShapeType::Circle;
  ring.radius = 0;
  // At 1.8 rings a second living 1.1 seconds about two exist at once, well below this limit.
  ring.maxParticles = 8;
  ring.startColor = Color::FromRGBA(0xFFF0A0FF);
  ring.material.style = "additive";  // bright over the dim
  ring.sizeOverLifetime = true;
  ring.sizeFrom = 0.55f;
  ring.sizeTo = 1.25f;
  ring.colorOverLifetime = true;
  ring.colorFrom = {1, 1, 1, 0.95f};
  ring.colorTo = {1, 1, 1, 0};
}

}  // namespace

void TutorialPointer::Awake() {
  Ring();
}

// Finds or makes the ring once and keeps it in `efx`. Callers must test the result, which is null
// while no efxObject is set. A particle system already on the node keeps its own look, as
// ConfigureRing runs only for one added here.
ParticleSystem* TutorialPointer::Ring() {
  if (ParticleSystem* ring = efx.get()) return ring;
  GameObject* node = efxObject.get();
  if (!node) return nullptr;
  ParticleSystem* ring = node->GetComponent<ParticleSystem>();
  if (!ring) {
    ring = node->AddComponent<ParticleSystem>();
    ConfigureRing(*ring);
  }
  efx = ring;
  return ring;
}

void TutorialPointer::SetData(float scale, float distanceValue, const std::string& description,
                              float sizeEffect, float captionOffsetX) {
  offsetX = captionOffsetX;
  SetScale(scale);
  multiDistance = distanceValue;
  SetDescription(description);
  SetEffectSize(sizeEffect);
}

void TutorialPointer::SetScale(float scale) {
  transform().SetLocalScale({scale, scale, 1});
}

void TutorialPointer::SetEffectSize(float multi) {
  // The features' usual 10 gives 10 * 24 = 240 canvas units.
  if (ParticleSystem* ring = Ring()) ring->startSize = multi * kRingUnit;
}

void TutorialPointer::SetDescription(const std::string& text) {
  if (Text* t = descriptionText.get()) t->text = text;
}

// DoMove must run before Active, which places the caption from the hand's position at that moment.
void TutorialPointer::SetRootPos(rb::PointerPos pointerPos, GameObject* targetObject) {
  transform().SetAsLastSibling();
  target = targetObject;
  // A point left from the other form would otherwise win over the target in TargetPoint.
  hasPoint_ = false;
  pointDir = pointerPos;
  Calculate();
  DoMove();
  Active(true);
  if (ParticleSystem* ring = Ring()) ring->Play();
}

void TutorialPointer::SetRootPos(rb::PointerPos pointerPos, Vector2 point) {
  transform().SetAsLastSibling();
  target.Reset();
  hasPoint_ = true;
  point_ = point;
  // Only the two diagonal sides place the root for a point; the others keep the old one.
  pointDir = pointerPos == rb::PointerPos::BottomLeft ? rb::PointerPos::BottomLeft
                                                      : rb::PointerPos::TopRight;
  Calculate();
  pointDir = pointerPos;
  DoMove();
  Active(true);
  if (ParticleSystem* ring = Ring()) ring->Play();
}

// Returns false once the target object is gone and no point is set. Calculate then leaves rootPos,
// front and back alone, so a swinging hand carries on at the last place.
bool TutorialPointer::TargetPoint(Vector2& out) const {
  if (hasPoint_) {
    out = point_;
    return true;
  }
  const GameObject* t = target.get();
  if (!t) return false;
  const Canvas* canvas = gameObject()->RootCanvas();
  if (!canvas) {
    for (const GameObject* g = gameObject()->parent(); g && !canvas; g = g->parent())
      canvas = g->RootCanvas();
  }
  // Going through the screen brings UI elements and world objects alike into the units of the
  // pointer's own canvas.
  out = RectTransform::ScreenToWorldMatrix(canvas).Apply(RectTransform::ScreenPointOf(t));
  return true;
}

void TutorialPointer::Calculate() {
  Vector2 t;
  if (!TargetPoint(t)) return;
  // The default baseAngle of 225 gives 315 degrees, so s is about -0.71 and c about 0.71. TopRight
  // with m = 1 then puts the root at the target plus (0.71, 0.71).
  const float a = std::fabs(baseAngle + 90) * Mathf::Deg2Rad;
  const float s = std::sin(a), c = std::cos(a);
  const float m = multiDistance, d = distance;
  switch (pointDir) {
    case rb::PointerPos::TopRight:
      rootPos = {t.x - m * s, t.y + m * c};
      break;
    case rb::PointerPos::BottomLeft:
      rootPos = {t.x + m * s, t.y - m * c};
      break;
    case rb::PointerPos::Top:
      rootPos = {t.x, t.y + m};
      break;
    case rb::PointerPos::Bottom:
      rootPos = {t.x, t.y - m};
      break;
    case rb::PointerPos::Left:
      rootPos = {t.x - m, t.y};
      break;
    case rb::PointerPos::Right:
      rootPos = {t.x + m, t.y};
      break;
    case rb::PointerPos::None:
      return;
  }
  switch (pointDir) {
    case rb::PointerPos::TopRight:
    case rb::PointerPos::BottomLeft:
      // With m and d both 1 on the TopRight side, back falls on the target itself and front lies
      // two units out, so the hand touches the target once per cycle. A larger m keeps it clear.
      front = {rootPos.x - d * s, rootPos.y + d * c};
      back = {rootPos.x + d * s, rootPos.y - d * c};
      break;
    default: {
      // The straight sides sweep from the root one unit further out.
      const Vector2 out = (rootPos - t).Normalized();
      front = rootPos;
      back = rootPos + out;
      break;
    }
  }
  // The hand always faces the target, whichever side and angle it comes from.
  const Vector2 toTarget = t - rootPos;
  // A root on top of the target gives no direction, so the hand keeps its last angle. From the
  // upper right toTarget is (-0.71, -0.71), which turns the hand to -135 degrees.
  if (toTarget.SqrMagnitude() > 1e-8f)
    transform().SetLocalEulerZ(std::atan2(toTarget.y, toTarget.x) * Mathf::Rad2Deg);
}

void TutorialPointer::DoMove() {
  Vector2 t;
  const bool hasTarget = TargetPoint(t);
  if (ParticleSystem* ring = Ring(); ring && hasTarget)
    ring->transform().SetPosition({t.x, t.y, ring->transform().position().z});
  if (pointMoveType == MoveType::PingPong) {
    // A zero or negative setting falls back to one second, which avoids a division by zero.
    const float length = secondsForOneLength > 0 ? secondsForOneLength : 1;
    // Unscaled time keeps the hand moving while the game is paused. With a sweep of 20 seconds,
    // second 30 gives 1.5, folded to 0.5: halfway between front and back.
    const float k = SmoothStep01(PingPong(static_cast<float>(Time::unscaledTime()) / length, 1));
    const Vector2 p = Vector2::Lerp(front, back, k);
    transform().SetPosition({p.x, p.y, transform().position().z});
    // Setting the world position can leave a local depth, so it is zeroed to keep the hand in its
    // parent's plane.
    Vector3 local = transform().localPosition();
    transform().SetLocalPosition({local.x, local.y, 0});
    return;
  }
  ParticleSystem* ring = Ring();
  // Without the swing the hand sits on the target, and the ring stops when the target goes and
  // plays again when there is one.
  if (!hasTarget) {
    if (ring) ring->Stop();
    return;
  }
  if (ring && !ring->isPlaying()) ring->Play();
  transform().SetPosition({t.x, t.y, transform().position().z});
}

void TutorialPointer::Active(bool active) {
  gameObject()->SetActive(active);
  if (ParticleSystem* ring = Ring()) {
    ring->gameObject()->SetActive(active);
    if (!active) ring->Stop(true, true);
  }
  Text* caption = descriptionText.get();
  if (!caption) return;
  // An empty caption is switched off entirely, and the placing and fading below are skipped.
  caption->gameObject()->SetActive(active && !caption->text.empty());
  if (!active || caption->text.empty()) return;
  auto* hand = GetComponent<RectTransform>();
  auto* box = caption->GetComponent<RectTransform>();
  if (hand && box) {
    Vector2 at = hand->anchoredPosition + Vector2{offsetX, kCaptionRise};
    // Keep the caption on screen whatever the offset was tuned for (the hand and the caption
    // are anchored at the centre of one full-screen parent, pivot of the caption at its foot).
    if (auto* area = caption->gameObject()->parent()
                         ? caption->gameObject()->parent()->GetComponent<RectTransform>()
                         : nullptr) {
      const Rect r = area->rect();
      const Rect own = box->rect();
      const float halfW = own.width / 2;
      // Half the width is kept free on both sides because the position is the caption's middle. In
      // a centred area 1080 wide, a caption of 400 stays between -320 and 320.
      at.x =
          Mathf::Clamp(at.x, r.x + halfW + kCaptionMargin, r.x + r.width - halfW - kCaptionMargin);
      // The position is the caption's foot, so its full height is taken off at the top only.
      at.y = Mathf::Clamp(at.y, r.y + kCaptionMargin, r.y + r.height - own.height - kCaptionMargin);
    }
    box->anchoredPosition = at;
  }
  // A fade still running from an earlier showing would go on changing the same alpha.
  Tweens::Kill(caption);
  caption->color.a = 0;
  UiTweens::Fade(*caption, 1, kCaptionFade).SetRealTime();
}

// Runs after the frame's updates, so the hand uses the place the target has moved to in this
// frame.
void TutorialPointer::LateUpdate() {
  if (!gameObject()->activeInHierarchy()) return;
  Calculate();
  DoMove();
}

}  // namespace rb
