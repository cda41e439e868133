// The progression's screens on the popup layer: what the start-of-visit actions open, the
// rating prompt the settings ask for, and the widgets the home frame asks for. It lives on the
// popup layer and fills the action manager's and the interface's slots while it lives.
#pragma once

#include "platform/Component.h"
#include "progression/ActionManager.h"
#include "ui/UiLinks.h"

namespace rb {

class PopupHUD;

class ProgressionScreens final : public Component,
                                 public IProgressionScreens,
                                 public IRatePopup,
                                 public IHomeFeatures {
  REBOUND_COMPONENT(ProgressionScreens)

 public:
  // The progression's popup templates, given to the popup layer once.
  static void AddTemplates(PopupHUD& hud);

  bool OpenScreen(NameAction action, std::function<void()> onShown) override;
  void ShowReward(const std::vector<ItemClaim>& items, bool vipTitle,
                  std::function<void()> onClose) override;
  void ShowRateUs() override;
  void AddHomeButtons(GameObject* container) override;
  void UpdateHome() override;
  void ActionFrame() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::vector<Handle<GameObject>> homeWidgets_;
};

}  // namespace rb
