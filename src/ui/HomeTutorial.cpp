/*
 * Decides whether the classic-mode tutorial is still due and hands the home overlay one pointer
 * step for each of its two targets. Both pointer methods do nothing without an overlay or when the
 * tutorial is not due, so callers need no check of their own.
 */
#include "ui/HomeTutorial.h"

#include "player/GameResource.h"
#include "player/PlayerInfo.h"
#include "player/ResourceManager.h"
#include "player/TutorialSystemData.h"
#include "ui/BarNav.h"
#include "ui/HomeLinks.h"

namespace rb {

// A cLevel of 43 still returns false; 44 is the first that can be due.
bool HomeTutorial::ModeTutorialDue() {
  ResourceManager* resources = ResourceManager::instance();
  if (!resources || resources->PlayerInfo().cLevel <= kFromLevel) return false;
  TutorialSystemData* tutorial = GameResource::Instance()->Tutorial();
  return tutorial && !tutorial->FinishClassicMode();
}

void HomeTutorial::ShowModeTabPointer(BarNavs& bars) {
  IHomeTutorial* overlay = HomeLinks::tutorial.get();
  // The size check guards index 4 below.
  if (!overlay || !ModeTutorialDue() || bars.lstBarNav.size() < 5) return;
  BarNav* modeTab = bars.lstBarNav[4].get();
  if (!modeTab) return;
  HomeTutorialStep step;
  step.key = kChooseClassicMode;
  step.target = 0;
  step.pointAt = modeTab->gameObject();
  step.scale = 1.5f;
  step.angle = 270;
  step.activeDelay = 0.1f;
  overlay->ShowPointer(step);
}

void HomeTutorial::ShowModeEntryPointer(GameObject* firstEntry) {
  IHomeTutorial* overlay = HomeLinks::tutorial.get();
  if (!overlay || !firstEntry || !ModeTutorialDue()) return;
  HomeTutorialStep step;
  step.key = kChooseClassicMode;
  step.target = 1;
  step.pointAt = firstEntry;
  step.scale = 1;
  // As an orientation, -710 equals 10 degrees (-710 + 720).
  step.angle = -710;
  step.text = "Don't forget to try other modes. It will be fun!";
  step.activeDelay = 0.1f;
  overlay->ShowPointer(step);
}

}  // namespace rb
