#include "scenes/GameScenes.h"

#include "board/BrickTemplates.h"
#include "board/GameLoader.h"
#include "game/GamePlayManager.h"
#include "game/GamesSystem.h"
#include "platform/SceneManager.h"
#include "platform/World.h"
#include "player/PrefData.h"
#include "player/ResourceManager.h"
#include "player/SaveLoadListener.h"
#include "powerups/GameEffect.h"
#include "scenes/PlayField.h"
#include "scenes/PlayTurnRelay.h"

namespace rb {

void RegisterGameScenes() {
  SceneManager::Register(GameSceneIndex::Logo, "Logo", BuildLogoScene);
  SceneManager::Register(GameSceneIndex::Main, "Main", BuildMainScene);
  SceneManager::Register(GameSceneIndex::Sort, "Sort", BuildSortScene);
}

void EnsurePlayerServices() {
  if (World::FindObjectOfType<ResourceManager>(true)) return;
  // Built inactive so every reference is in place before anything wakes.
  GameObject* services = GameObject::Create("Player Services");
  services->SetActive(false);
  services->AddComponent<ResourceManager>();
  services->AddComponent<PrefData>();
  services->AddComponent<SaveLoadListener>();
  GameObject::DontDestroyOnLoad(services);
  services->SetActive(true);
}

void BuildLogoScene() {
  EnsurePlayerServices();
  GameObject::Create("Logo");
}

void BuildPlayRules(const PlayField& field) {
  GameObject* game = GameObject::Create("Game", field.root ? field.root->parent() : nullptr);
  auto* loader = game->AddComponent<GameLoader>();
  ConfigureBoardLoader(*loader, field);
  auto* effects = game->AddComponent<GameEffect>();
  auto* system = game->AddComponent<GamesSystem>();
  system->gameLoader = loader;
  system->gameEffect = effects;
  game->AddComponent<GamePlayManager>();  // the canvases come with the home screen
  game->AddComponent<PlayTurnRelay>();
}

void BuildMainScene() {
  EnsurePlayerServices();
  GameObject* root = GameObject::Create("Main");
  root->SetActive(false);
  BrickTemplates::Build(root);
  PlayField field = BuildPlayField(root);
  BuildPlayRules(field);
  root->SetActive(true);
}

void BuildSortScene() {
  EnsurePlayerServices();
  GameObject::Create("Sort");
}

}  // namespace rb
