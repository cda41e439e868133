/*
 * Offers each Escape press to the enabled HUDs, highest order first, until one takes it. HUDs join
 * and leave through Add and Remove, called from their enable and disable steps. Remove, GetHuds
 * and IgnoreUserInput work on the existing manager and do nothing without one.
 */
#include "ui/HUDManager.h"

#include <algorithm>

#include "platform/input/Input.h"
#include "ui/IngameHUD.h"
#include "ui/PanelHUD.h"
#include "ui/PopupHUD.h"

namespace rb {

bool HUDComparer::operator()(const Handle<HUDBase>& a, const Handle<HUDBase>& b) const {
  const int oa = a ? a->order : 0, ob = b ? b->order : 0;
  return oa < ob;
}

void HUDManager::Add(HUDBase* hud) {
  if (!hud) return;
  HUDManager* m = Instance();
  if (!m) return;
  for (auto& h : m->huds)
    if (h.get() == hud) return;
  m->huds.push_back(hud);
  // Sorting happens only here, so a later change of order has no effect until the next Add. HUDs
  // of equal order keep the order they were added in, and the later one is asked first.
  std::stable_sort(m->huds.begin(), m->huds.end(), comparer);
}

void HUDManager::Remove(HUDBase* hud) {
  // Only when the manager is there: a HUD going away at shutdown must not make one.
  HUDManager* m = instance.get();
  if (!m) return;
  // Handles whose HUD is gone are dropped in the same pass.
  std::erase_if(m->huds, [hud](const Handle<HUDBase>& h) { return !h || h.get() == hud; });
}

int HUDManager::GetHudCount() {
  return static_cast<int>(GetHuds().size());
}

std::vector<HUDBase*> HUDManager::GetHuds() {
  std::vector<HUDBase*> out;
  if (HUDManager* m = instance.get())
    for (auto& h : m->huds)
      if (HUDBase* hud = h.get()) out.push_back(hud);
  return out;
}

void HUDManager::IgnoreUserInput(bool ignore) {
  HUDManager* m = instance.get();
  if (!m) return;
  if (!m->eventSystem) m->eventSystem = World::FindObjectOfType<EventSystem>(true);
  // The event system carries the touches and this component's Update carries the back key, so both
  // are switched.
  if (EventSystem* es = m->eventSystem.get()) es->SetEnabled(!ignore);
  m->SetEnabled(!ignore);
}

Frame* HUDManager::GetFrameOnTopAllHUD() {
  if (PopupHUD::HasInstance())
    for (auto& h : PopupHUD::Instance()->GetActiveFrames())
      if (Frame* f = h.get()) return f;
  if (IngameHUD::HasInstance())
    if (Frame* f = IngameHUD::Instance()->GetFrameOnTop()) return f;
  if (PanelHUD::HasInstance())
    if (Frame* f = PanelHUD::Instance()->GetFrameOnTop()) return f;
  return nullptr;
}

void HUDManager::Start() {
  if (!eventSystem) eventSystem = World::FindObjectOfType<EventSystem>(true);
}

void HUDManager::Update() {
  // Only the back key moves a HUD from here: no copy of the list on the frames without it.
  if (!Input::GetKeyDown(KeyCode::Escape)) return;
  // OnUpdate can enable or disable HUDs, which edits huds, so the loop walks a copy.
  const auto list = huds;
  for (size_t i = list.size(); i-- > 0;)
    if (HUDBase* hud = list[i].get(); hud && hud->OnUpdate()) break;
}

}  // namespace rb
