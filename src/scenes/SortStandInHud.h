// Until the sort screens arrive, this frames the puzzle in the sort scene: it enters the mode at
// the highest unlocked level, shows the level on a line over the board (and the notices), offers
// undo and the extra tube for coins, and after a win plays the next level.
#pragma once

#include "platform/Component.h"
#include "sort/SortLinks.h"

namespace rb {

class SortController;
class Text;

class SortStandInHud final : public Component, public ISortResultPopup, public ISortNotice {
  REBOUND_COMPONENT(SortStandInHud)

 public:
  static constexpr float kNextLevelDelay = 1.5f;  // real seconds the win stays in view
  static constexpr int ButtonLayer = 12;

  Handle<SortController> controller;
  int startLevel = -1;  // >= 0: the first level played instead of the highest unlocked one
  Handle<Text> status;
  Handle<Text> undoLabel;
  Handle<Text> tubeLabel;
  Handle<GameObject> undoButton;
  Handle<GameObject> tubeButton;

  void ShowSortResult() override;
  void ShowInfo(const std::string& text) override;

  // Adds the stand-in under `parent`: the status line and the two buttons.
  static SortStandInHud* Build(GameObject* parent, SortController* controller);

 protected:
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnCloned() override;

 private:
  void OnLoadNewLevel();
  void Refresh();
  Routine NextLevelAfter(float seconds);

  bool registered_ = false;
  bool listening_ = false;
};

}  // namespace rb
