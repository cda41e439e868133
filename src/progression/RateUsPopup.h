// The rating prompt, opened from the settings: five stars to choose from and a rate button;
// five stars open the game's store page on the device.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "ui/ButtonBase.h"
#include "ui/ObjectsDisplay.h"
#include "ui/TweenFrame.h"

namespace rb {

class RateUsStarts;

// One star of the row.
class RateUsStart : public Component, public IBindsNodes {
  REBOUND_COMPONENT(RateUsStart)

 public:
  int index = 0;
  Handle<ButtonBase> button;           // the star's own button when not set
  Handle<ObjectsDisplay> backgrounds;  // 0 unlit, 1 lit

  void Init(RateUsStarts* owner);
  void SetLit(bool lit);
  void Choose();

  void BindFields(NodeBinder& b) override;

 private:
  Handle<RateUsStarts> owner_;
};

class RateUsStarts : public Component, public IBindsNodes {
  REBOUND_COMPONENT(RateUsStarts)

 public:
  std::array<Handle<RateUsStart>, 5> lstStart;
  int curIndex = -1;  // the chosen star, -1 before any choice
  std::function<void()> onChoose;

  void Init();
  void Redraw();
  void Choose(int index);

  void BindFields(NodeBinder& b) override;
};

class RateUsPopup : public TweenFrame {
  REBOUND_COMPONENT(RateUsPopup)

 public:
  // More than this star index (the fifth of 0..4) opens the store page.
  static constexpr int kStoreStars = 3;

  Handle<ObjectsDisplay> contentDisplay;  // 0 asking, 1 thanked
  Handle<ButtonBase> btnClose;            // closes the popup by its own action
  Handle<RateUsStarts> rateUsStarts;
  Handle<ButtonBase> btnRate;
  Handle<ButtonBase> btnBackground;
  // The game's store pages by device; the desktop has none.
  std::string storePageAndroid;
  std::string storePageIPhone;

  void Rate();
  void Close();
  // The store page of the device the game runs on; empty on the desktop.
  std::string StorePage() const;

  void BindFields(NodeBinder& b) override;
  void OnInitialize(HUDBase* owner) override;
  void OnShow(Callback onCompleted, bool instant) override;
};

}  // namespace rb
