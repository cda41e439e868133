#include "ui/HomeLinks.h"

namespace rb {

void HomeLinks::OpenLevelStart() {
  levelPlay.Call(&ILevelPlay::PlayLevel);
}

}  // namespace rb
