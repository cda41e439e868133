// The second chance of a level: once per level, when a brick is about to cross the line, the
// player may pay 100 coins or watch a video to clear the bottom rows and play on.
#pragma once

#include "ui/ButtonExplorer.h"
#include "ui/TweenFrame.h"

namespace rb {

class RevivePopup : public TweenFrame {
  REBOUND_COMPONENT(RevivePopup)

 public:
  static constexpr int kReviveCost = 100;  // coins
  static constexpr const char* kVideoPlacement = "revive";

  Handle<ButtonExplorer> onClose;
  Handle<ButtonExplorer> onReviveByCoin;
  Handle<ButtonExplorer> onReviveByWatch;

  void UpdateUI();
  void OnClose();
  void OnReviveFail();
  void OnReviveByCoin();
  void OnReviveByWatch();
  void OnReviveSuccess();
  // The back key refuses the revive, as the close button does.
  Frame* OnBack() override;

  void BindFields(NodeBinder& b) override;
  void OnInitialize(HUDBase* owner) override;
  void OnShow(Callback onCompleted, bool instant) override;
  void OnHide(Callback onCompleted, bool instant) override;

 private:
  void HideSelf();
  bool answered_ = false;  // one answer per offer
};

}  // namespace rb
