// One level of the sort level list: its number, a dark mask over levels beyond the mode's
// current one (their number shows, dimmed, only once unlocked), a marker on the level being
// played and a mark on a level whose text the game refuses. A tap plays the level unless it is
// beyond the mode's current level or refused. The button is named by its level ("level0" the
// first), so scripts can pick a level.
#pragma once

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/ButtonBase.h"
#include "ui/NodeBinder.h"

namespace rb {

class SortLevelItem final : public Component, public IBindsNodes {
  REBOUND_COMPONENT(SortLevelItem)

 public:
  static constexpr float kDimmedAlpha = 0.5f;

  Handle<Text> txt;
  Handle<GameObject> blackMask;
  Handle<Image> baseImg;
  Handle<GameObject> select;
  Handle<ButtonBase> btnBase;
  Handle<GameObject> lockIcon;  // on the mask while the number is hidden
  Handle<GameObject> refused;
  int currentLevel = 0;

  void SetData(int level);
  void OnClick();
  bool IsRefused() const { return refused_; }

  void BindFields(NodeBinder& b) override;

 protected:
  void Start() override;

 private:
  bool refused_ = false;
};

}  // namespace rb
