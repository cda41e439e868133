// A laser beam trimmed to the first obstacle, with its width pulse and its life.
#include "powerups/LaserController.h"

#include "board/BlockTarget.h"
#include "core/PoolExtensions.h"
#include "platform/Physics2D.h"
#include "platform/render/LineRenderer.h"
#include "platform/tween/Tweens.h"

namespace rb {

void LaserController::SetWidth(float w) {
  if (LineRenderer* l = line.get()) l->startWidth = l->endWidth = w;
}

// Moves the second point of the line to the first obstacle, or to kRayLength when nothing stops
// it. It runs on each update, so the beam follows obstacles that move or vanish.
void LaserController::Trim() {
  LineRenderer* l = line.get();
  if (!l || l->positionCount() < 2) return;
  const Vector3 at = transform().position();
  float reach = kRayLength;
  const RaycastHit2D hit =
      Physics2D::Raycast({at.x, at.y}, laserInfo.Direction, kRayLength, layerMask);
  // With the defaults the limit is 500 / 10 x 1 = 50, beyond the ray's 20, so a hit always trims.
  // At a size of 0.2 the limit is 10, and a hit at 12 leaves the beam 20 long.
  if (hit && hit.distance <= length / 10 * OvarAll_Size) reach = hit.distance;
  const Vector3 start = l->GetPosition(0);
  Vector3 along = l->GetPosition(1) - start;
  const float len = along.Magnitude();
  // A beam trimmed to length zero has no direction of its own left; the one in laserInfo lets it
  // grow again.
  along = len > 1e-6f ? along / len : Vector3(laserInfo.Direction.x, laserInfo.Direction.y, 0);
  l->SetPosition(1, start + along * reach);
}

void LaserController::Update() {
  Trim();
}

void LaserController::SetUpResetLaser(BlockTarget* brick) {
  // The old life must end here, or it would recycle the restarted beam too soon: restarted at 0.2
  // s, a beam now lasts until 0.5 s, not 0.3 s.
  life_.Kill();
  pulse_.Kill();
  Trim();  // the first frame already shows the trimmed beam
  Handle<LaserController> self = this;
  auto setWidth = [self](float w) {
    if (LaserController* c = self.get()) c->SetWidth(w);
  };
  SetWidth(kWidthLow);
  // From 0.25 up to 0.75 and back, 0.15 s each way, which fills the 0.3 s life exactly.
  pulse_ = Tweens::Sequence()
               .Append(Tweens::To([] { return kWidthLow; }, setWidth, kWidthHigh, kPulseSeconds))
               .Append(Tweens::To([] { return kWidthHigh; }, setWidth, kWidthLow, kPulseSeconds))
               .SetTarget(gameObject());
  blockOwer = brick;
  // Tells Laser::Active that this brick has beams to restart.
  if (brick) brick->CanPlayEffect = true;
  life_ = Tweens::DelayedCall(
              kLifeSeconds,
              [self] {
                LaserController* c = self.get();
                if (!c) return;
                if (BlockTarget* owner = c->blockOwer.get()) owner->CanPlayEffect = false;
                c->blockOwer = {};
                PoolExtensions::Recycle(c);
              },
              false)
              .SetTarget(gameObject());
}

// Kills both tweens, so a life still running cannot recycle a beam that is already gone.
void LaserController::OnDisable() {
  pulse_.Kill();
  life_.Kill();
  // Taken away early (a scene change): the brick must not think its beams still show.
  if (BlockTarget* owner = blockOwer.get()) owner->CanPlayEffect = false;
  blockOwer = {};
}

}  // namespace rb
