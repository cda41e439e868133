// The home screen's tab bar (shop, balls, home, levels, modes) and its tab buttons. Selecting a
// tab turns exactly that tab on and tells the bar's owner, which slides the tab's frame in.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "core/SingletonBind.h"
#include "platform/Routine.h"
#include "platform/ui/Text.h"
#include "ui/ButtonBase.h"
#include "ui/NodeBinder.h"

namespace rb {

// Tab indices; each selects one frame of the home HUD.
enum class UIHomeType { Shop = 0, Ball = 1, Home = 2, Level = 3, Mode = 4 };

class BarNavs;

class BarNav : public Component, public IBindsNodes {
  REBOUND_COMPONENT(BarNav)

 public:
  int idTab = 0;
  Handle<ButtonBase> btnBase;  // unset: the button on this object
  Handle<GameObject> activeObject;
  Handle<GameObject> unActiveObject;
  Handle<Text> text;
  Color clrActive = Color::white();
  Color clrUnActive{1, 1, 1, 0.6f};
  bool status = false;
  Handle<BarNavs> barNavs;

  int IDTab() const { return idTab; }
  bool Status() const { return status; }

  void Init(BarNavs* owner);
  void TurnOn(bool on);
  void OnSelect();

  void BindFields(NodeBinder& b) override;
};

class BarNavs : public SingletonBind<BarNavs>, public IBindsNodes {
  REBOUND_COMPONENT(BarNavs)

 public:
  int idDefaul = static_cast<int>(UIHomeType::Home);
  std::vector<Handle<BarNav>> lstBarNav;  // in screen order
  std::function<void(int)> CallBack;

  void Init(std::function<void(int)> callBack);
  void SelectBarNav(int idTab);
  void OnSelect(BarNav* bar);
  void SetIdDefaul(int id) { idDefaul = id; }
  // The selected tab, or -1.
  int SelectedTab() const;
  // The start-of-visit popups come first: the mode tab's tutorial pointer waits until no popup
  // has been open for a moment (the next one of a visit may follow a frame after the last).
  static constexpr float kQuietBeforePointer = 0.5f;  // real seconds

  void BindFields(NodeBinder& b) override;

 protected:
  void OnEnable() override;

 private:
  Routine ShowModePointerWhenQuiet();
};

}  // namespace rb
