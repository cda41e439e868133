/*
 * Runs the home tabs as frames of one HUD, where a tab's index is its template's place in frames.
 * BarNavs reports a chosen id to ShowFrameBarNav, which takes the tab's working copy, prepares its
 * slide and shows it while the current tab is hidden.
 */
#include "ui/HomeHUD.h"

#include "platform/ui/RectTransform.h"
#include "ui/TweenFrame.h"

namespace rb {

void HomeHUD::OnAwake() {
  PlayLinks::homeNavigation.Fill(this, this);
}

void HomeHUD::StartStep() {
  HUDBase::StartStep();
  if (auto* rt = GetComponent<RectTransform>()) {
    const Rect r = rt->rect();
    sizeHomeHUD = {r.width, r.height};
  }
  if (TopPage* top = topPage.get()) top->Init()->Show();
  Handle<HomeHUD> self = this;
  if (BarNavs* bars = barNavs.get())
    bars->Init([self](int id) {
      if (HomeHUD* h = self.get()) h->ShowFrameBarNav(id);
    });
}

int HomeHUD::TemplateIndexOf(const Frame* frame) const {
  if (!frame) return -1;
  // The stack holds copies, not templates, so a frame is matched to its template by exact type.
  for (size_t i = 0; i < frames.size(); ++i)
    if (const Frame* t = frames[i].get(); t && typeid(*t) == typeid(*frame))
      return static_cast<int>(i);
  return -1;
}

int HomeHUD::CurrentTab() const {
  const int index = TemplateIndexOf(GetFrameOnTop());
  // With no frame open, or a frame that is not a tab on top, Home counts as current.
  return index >= 0 && index <= int(UIHomeType::Mode) ? index : int(UIHomeType::Home);
}

Frame* HomeHUD::TabFrame(int index) {
  if (index < 0 || index >= static_cast<int>(frames.size())) return nullptr;
  Frame* frameTemplate = frames[index].get();
  if (!frameTemplate) return nullptr;
  for (auto& h : loadedFrames)
    if (Frame* f = h.get(); f && typeid(*f) == typeid(*frameTemplate)) return f;
  return MakeCopy(frameTemplate);
}

MoveTransition* HomeHUD::SlideOf(Frame& frame) {
  auto* tween = dynamic_cast<TweenFrame*>(&frame);
  if (!tween) return nullptr;
  // Reusing the component keeps repeated visits from adding another slide to the show animation.
  if (auto* move = frame.GetComponent<MoveTransition>()) return move;
  // The slide is the frame's show animation while it is a tab of this HUD; the same frame shown
  // as a popup elsewhere does not slide.
  auto* move = frame.gameObject()->AddComponent<MoveTransition>();
  move->duration = kSlideTime;
  move->ease = Ease::OutQuad;
  move->to = {0, 0};
  TweenAnimation* show = tween->showAnimation.get();
  if (!show) {
    show = frame.gameObject()->AddComponent<TweenAnimation>();
    tween->showAnimation = show;
  }
  show->transitions.push_back(move);
  show->Initialize();
  return move;
}

void HomeHUD::ShowFrameBarNav(int idSelect) {
  const int current = CurrentTab();
  if (idSelect < 0 || idSelect > int(UIHomeType::Mode) || idSelect == current) return;
  Frame* frame = TabFrame(idSelect);
  if (!frame) return;
  float width = sizeHomeHUD.x;
  // The stored width is zero until StartStep has measured it, so the rect is asked again.
  if (width <= 0)
    if (auto* rt = GetComponent<RectTransform>()) width = rt->rect().width;
  // The previous slide is stopped before a start point is changed, as it may be the same one.
  if (MoveTransition* running = domove.get()) running->Stop();
  if (MoveTransition* slide = SlideOf(*frame)) {
    // With a width of 1080, a higher index enters from x 1080 and a lower one from -1080, both
    // ending at 0. This must be set before Show starts the animation.
    slide->from = {idSelect > current ? width : -width, 0};
    domove = slide;
  }
  Show(frame, {}, false, true, false);
}

void HomeHUD::SelectFrameBarByIndex(int index) {
  if (BarNavs* bars = barNavs.get()) bars->SelectBarNav(index);
}

bool HomeHUD::BackToHomeTab(const Frame& frame) {
  // Instance logs an error when there is no HUD, so its presence is checked first. False means the
  // frame belongs elsewhere and no tab was selected.
  if (!HasInstance()) return false;
  HomeHUD* home = Instance();
  if (frame.Hud() != home) return false;
  home->SelectFrameBarByIndex(int(UIHomeType::Home));
  return true;
}

}  // namespace rb
