#include "ui/LevelFrameRecycle.h"

#include "ui/HomeHUD.h"

namespace rb {

void LevelFrameRecycle::OnInitialize(HUDBase* owner) {
  TweenFrame::OnInitialize(owner);
  if (ScrollViewRecycle* s = scrollRecycle.get()) s->Init();
}

void LevelFrameRecycle::OnShow(Callback onCompleted, bool instant) {
  // Active first, so the grid is laid out in the shown frame.
  gameObject()->SetActive(true);
  if (ScrollViewRecycle* s = scrollRecycle.get()) s->Show();
  TweenFrame::OnShow(std::move(onCompleted), instant);
}

Frame* LevelFrameRecycle::OnBack() {
  if (HomeHUD::BackToHomeTab(*this)) return this;
  return TweenFrame::OnBack();
}

}  // namespace rb
