// The home layer: the top bar, the tab bar and one frame per tab (shop, balls, home, levels,
// modes; its frame templates are listed in that order). Choosing a tab slides its frame in from
// the side of the tab that was shown. The HUD also answers the play layer's "go home" tab
// selection.
#pragma once

#include "game/PlayLinks.h"
#include "platform/Math.h"
#include "ui/BarNav.h"
#include "ui/HUD.h"
#include "ui/NodeBinder.h"
#include "ui/TopPage.h"
#include "ui/TweenTransition.h"

namespace rb {

class HomeHUD : public HUD<HomeHUD>, public IHomeNavigation, public IBindsNodes {
  REBOUND_COMPONENT(HomeHUD)

 public:
  static constexpr float kSlideTime = 1;  // seconds a tab's frame takes to slide in

  Handle<BarNavs> barNavs;
  Handle<TopPage> topPage;
  Handle<GameObject> BlackFrame;
  Vector2 sizeHomeHUD;            // measured when the HUD starts
  Handle<MoveTransition> domove;  // the running slide

  // Shows the frame of tab `idSelect` with a slide; nothing for an unknown tab or the one shown.
  void ShowFrameBarNav(int idSelect);
  // The tab bar's selection, as a press on that tab would make it.
  void SelectFrameBarByIndex(int index);
  void SelectTab(int index) override { SelectFrameBarByIndex(index); }

  // The tab of the frame on top: its place among the templates; 2 (home) for none or another.
  int CurrentTab() const;
  // The working copy of tab `index`'s frame, made on first request; null for an unknown tab.
  Frame* TabFrame(int index);
  // A tab frame's back key: from any other tab back to the home tab. False when `frame` is not
  // a tab of the home HUD (the caller then closes it as a popup).
  static bool BackToHomeTab(const Frame& frame);

  void BindFields(NodeBinder& b) override {
    b.Bind("barNavs", barNavs).Bind("topPage", topPage).Optional("BlackFrame", BlackFrame);
  }

 protected:
  void OnAwake() override;
  void StartStep() override;

 private:
  int TemplateIndexOf(const Frame* frame) const;
  MoveTransition* SlideOf(Frame& frame);
};

}  // namespace rb
