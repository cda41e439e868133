// The game's scenes by index: 0 logo, 1 main (home screen and level play), 2 sort.
#pragma once

namespace rb {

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
// builder and effects holder, and the turn relay.
void BuildPlayRules(const PlayField& field);

}  // namespace rb
