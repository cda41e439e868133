// The game's scenes by index: 0 logo, 1 main (home screen and level play), 2 sort.
#pragma once

namespace rb {

class GameObject;
struct PlayField;

struct GameSceneIndex {
  static constexpr int Logo = 0;
  static constexpr int Main = 1;
  static constexpr int Sort = 2;
};

// Registers the three scene builders with the scene manager.
void RegisterGameScenes();

void BuildLogoScene();
void BuildMainScene();
void BuildSortScene();

// The player's services (profile owner, single preferences, save and load), made once and kept
// across scene loads; a scene that finds them already alive adds nothing.
void EnsurePlayerServices();

// What runs a level in the main scene beside the play field: the state machine with its board
// builder and effects holder, and the links to the level flow's popups.
void BuildPlayRules(const PlayField& field);
// The in-level layer (combat panel, pause popup, its confirmation) under `parent`, built under
// the scene's inactive root.
void BuildLevelFlow(GameObject* parent);
// Once the scene is awake: the combat panel's working copy, answering the play from now on.
void StartLevelFlow(const PlayField& field);

}  // namespace rb
