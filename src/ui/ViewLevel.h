// One cell of the level list: the level's number and stars, or a lock, or an empty placeholder
// (below level 1 and above the last level). The newest unlocked level is highlighted. A press
// plays the level.
#pragma once

#include <vector>

#include "platform/ui/Text.h"
#include "ui/ButtonBase.h"
#include "ui/NodeBinder.h"
#include "ui/ObjectsDisplay.h"

namespace rb {

class ViewLevel : public Component, public IBindsNodes {
  REBOUND_COMPONENT(ViewLevel)

 public:
  enum Look { Unlocked = 0, Locked = 1, Placeholder = 2 };

  Handle<ObjectsDisplay> lockDisplay;  // Look
  Handle<ButtonBase> btnBase;
  Handle<ObjectsDisplay> bgUnLock;  // 1 for the newest unlocked level, else 0
  Handle<Text> txtLevel;
  Handle<Text> txtLocked;                      // the number under the lock
  std::vector<Handle<ObjectsDisplay>> starts;  // three; look 1 = star earned
  int level = 0;
  int levelMax = -1;  // levels in the data; -1: ask the player data

  // Takes the level (its save entry is made when missing) and binds the button to SelectLevel.
  void Init(int level);
  void Show();
  // Init's lookup without rebinding, then Show.
  void SetLevel(int level);
  void SelectLevel();

  int ShownLook() const;

  void BindFields(NodeBinder& b) override;

 private:
  int stars_ = -1;
};

}  // namespace rb
