/*
 * Carries a tab click from one button to the whole bar and out through one callback. BarNavs
 * collects its BarNav children in BindFields, and Init then gives each of them a link back to the
 * bar, so binding has to come first. A click runs BarNav::OnSelect, which passes itself to
 * BarNavs::OnSelect; that switches the looks and calls CallBack with the tab's index. The bar
 * keeps no selected index of its own: the selection lives in the tabs' status flags, which
 * SelectedTab reads back.
 */
#include "ui/BarNav.h"

#include "platform/Time.h"
#include "ui/HomeTutorial.h"
#include "ui/PopupHUD.h"

namespace rb {

void BarNav::BindFields(NodeBinder& b) {
  b.Optional("btnBase", btnBase)
      .Optional("activeObject", activeObject)
      .Optional("unActiveObject", unActiveObject)
      .Optional("text", text);
}

void BarNav::Init(BarNavs* owner) {
  barNavs = owner;
  if (!btnBase) btnBase = GetComponent<ButtonBase>();
  // The true drops the button's earlier actions, so running Init twice does not make one click
  // select twice.
  if (ButtonBase* b = btnBase.get()) b->AddListener(this, &BarNav::OnSelect, true);
}

void BarNav::TurnOn(bool on) {
  status = on;
  if (GameObject* a = activeObject.get()) a->SetActive(on);
  if (GameObject* u = unActiveObject.get()) u->SetActive(!on);
  if (Text* t = text.get()) t->color = on ? clrActive : clrUnActive;
}

void BarNav::OnSelect() {
  if (BarNavs* owner = barNavs.get()) owner->OnSelect(this);
}

void BarNavs::BindFields(NodeBinder& b) {
  // The tab buttons are the bar's children named after their tabs, in screen order.
  lstBarNav.clear();
  for (const char* name : {"Shop", "Ball", "Home", "Level", "Mode"}) {
    Handle<BarNav> bar;
    b.Bind(name, bar);
    if (bar) lstBarNav.push_back(bar);
  }
}

void BarNavs::Init(std::function<void(int)> callBack) {
  CallBack = std::move(callBack);
  for (auto& h : lstBarNav)
    if (BarNav* bar = h.get()) {
      bar->Init(this);
      bar->TurnOn(false);
    }
  // CallBack already fires from within Init if a tab carries idDefaul (2, Home, unless changed),
  // so whatever it touches must be ready by then.
  SelectBarNav(idDefaul);
}

// An index that no tab carries turns every tab off and calls nothing; SelectedTab then gives -1.
void BarNavs::SelectBarNav(int idTab) {
  for (auto& h : lstBarNav) {
    BarNav* bar = h.get();
    if (!bar) continue;
    if (bar->idTab == idTab) {
      bar->TurnOn(true);
      if (CallBack) CallBack(idTab);
    } else {
      bar->TurnOn(false);
    }
  }
}

void BarNavs::OnSelect(BarNav* selected) {
  for (auto& h : lstBarNav) {
    BarNav* bar = h.get();
    if (!bar) continue;
    if (bar == selected) {
      bar->TurnOn(true);
      // This runs in mid-loop, when later tabs may still be on. SelectedTab is right even then, as
      // it returns the first tab that is on and the earlier ones are already off.
      if (CallBack) CallBack(bar->idTab);
    } else {
      bar->TurnOn(false);
    }
  }
}

int BarNavs::SelectedTab() const {
  for (auto& h : lstBarNav)
    if (const BarNav* bar = h.get(); bar && bar->status) return bar->idTab;
  return -1;
}

void BarNavs::OnEnable() {
  if (HomeTutorial::ModeTutorialDue()) StartCoroutine(ShowModePointerWhenQuiet());
}

Routine BarNavs::ShowModePointerWhenQuiet() {
  float quiet = 0;
  while (quiet < kQuietBeforePointer) {
    const bool popupOpen =
        PopupHUD::HasInstance() && PopupHUD::Instance()->GetActiveFrameCount() > 0;
    // An open popup sets the count back to zero, so the quiet must be unbroken: 0.4 seconds, then
    // a popup, means waiting the full 0.5 again.
    quiet = popupOpen ? 0 : quiet + Time::unscaledDeltaTime();
    co_await NextFrame{};
  }
  HomeTutorial::ShowModeTabPointer(*this);
}

}  // namespace rb
