// Beams from the pools, remembered per brick so a brick's second hit restarts its beams.
#include "powerups/Laser.h"

#include "board/BlockTarget.h"
#include "core/PoolExtensions.h"
#include "powerups/LaserController.h"

namespace rb {

void Laser::Start() {
  for (const Handle<LaserController>* beam : {&left, &right, &up, &down})
    PoolExtensions::RegisterPool(beam->get(), sizePool);
  Square_Laser_References.clear();
}

// Picks the beam templates for the direction, then either restarts the beams the brick already
// shows or spawns new ones at the position.
void Laser::Active(Direction direction, Vector3 position, BlockTarget* brick) {
  std::vector<LaserController*> asked;
  switch (direction) {
    case Direction::Vertical:
      asked = {up.get(), down.get()};
      break;
    case Direction::Horzirontal:
      asked = {left.get(), right.get()};
      break;
    case Direction::VerticalAndHorzirontal:
      asked = {up.get(), down.get(), left.get(), right.get()};
      break;
    default:
      return;
  }
  // SetUpResetLaser raises this flag and the end of a beam lowers it. The pool is asked as well,
  // because a remembered beam may have gone back already.
  if (brick && brick->CanPlayEffect) {
    bool restarted = false;
    for (const Handle<LaserController>& shown : Square_Laser_References[brick])
      if (LaserController* beam = shown.get();
          beam && PoolManager::Instance()->HasSpawned(beam->gameObject())) {
        beam->SetUpResetLaser(brick);
        restarted = true;
      }
    // When none of the remembered beams is still out, the code goes on and spawns new ones.
    if (restarted) return;
  }
  std::vector<Handle<LaserController>>& list = Square_Laser_References[brick];
  // Drops the handles of earlier beams, so the list names just those spawned by this call.
  list.clear();
  for (LaserController* templateBeam : asked) {
    // A missing template costs its own beam only; the others still show.
    if (!templateBeam) continue;
    LaserController* beam = PoolExtensions::Spawn(templateBeam, gameObject(), position);
    if (!beam) continue;
    beam->SetUpResetLaser(brick);
    list.push_back(beam);
  }
}

}  // namespace rb
