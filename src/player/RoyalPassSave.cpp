// The royal pass record's start-up hook; the season reset itself belongs to the royal pass.
#include "player/RoyalPassSave.h"

namespace rb {

void RoyalPassSave::UpDateAfterLoad() {}

}  // namespace rb
