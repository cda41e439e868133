// The brick descriptor's flags from its id.
#include "board/BlockView.h"

namespace rb {

// Fills a brick's descriptor for one matrix cell, fixing the starting life at 1 for the extra ball
// and 9999 for bricks hits cannot damage.
void BlockView::Init(int type_, int hp_, bool isHitDam, bool isKO_, int coordinatesX,
                     int coordinatesY) {
  type = type_;
  if (type_ == BlockId::ExtraBall)
    hp = 1;
  else
    hp = isHitDam ? hp_ : BlockId::kLaserLife;
  isHitDame = isHitDam;
  isKO = isKO_;
  coordinates = {coordinatesX, coordinatesY};
  damage = 1;
  isSkill = BlockId::IsLaser(type_);
  isBlock = BlockId::IsCounted(type_);
}

}  // namespace rb
