/*
 * Asks the play layer's start-popup slot to show the level start popup.
 */
#include "ui/HomeLinks.h"

#include "game/PlayLinks.h"

namespace rb {

void HomeLinks::OpenLevelStart() {
  PlayLinks::startPopup.Call(&IStartPopup::ShowStartPopup);
}

}  // namespace rb
