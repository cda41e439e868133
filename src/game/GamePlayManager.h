// Which canvas of the game scene is shown: the home screen or the in-level one.
#pragma once

#include "core/SingletonBind.h"

namespace rb {

class GamePlayManager : public SingletonBind<GamePlayManager> {
  REBOUND_COMPONENT(GamePlayManager)
 public:
  Handle<GameObject> ingameCanvas;
  Handle<GameObject> homeCanvas;

  void ActiveCanvas(bool isHome);
  void UpdateHomeFrame(bool isHome);

 protected:
  // A player who has not unlocked a level yet goes straight into level 1's start popup (home
  // until the level flow brings one); everyone else lands at home. A play started before the
  // scene's first frame (the tools, the developer options) keeps its canvas.
  void Start() override;

 private:
  // Home ends any play in progress; `toHomeTab` also brings the home tab forward.
  void ComeHome(bool toHomeTab);

  bool canvasChosen_ = false;
};

}  // namespace rb
