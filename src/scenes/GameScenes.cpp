#include "scenes/GameScenes.h"

#include "audio/SoundManager.h"
#include "board/BrickTemplates.h"
#include "board/GameLoader.h"
#include "board/TemplateCached.h"
#include "game/GamePlayManager.h"
#include "game/GamesSystem.h"
#include "platform/SceneManager.h"
#include "platform/World.h"
#include "platform/audio/AudioSource.h"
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

namespace {

// The sound manager with its music and effect sources; it survives scene loads.
void AddSoundManager(GameObject* parent) {
  auto* manager = parent->AddComponent<SoundManager>();
  auto* music = GameObject::Create("Background Music", parent)->AddComponent<AudioSource>();
  music->loop = true;
  music->playOnAwake = false;
  auto* effects = GameObject::Create("Sound Effect", parent)->AddComponent<AudioSource>();
  effects->playOnAwake = false;
  manager->backgroundMusic = music;
  manager->soundEffect = effects;
}

}  // namespace

void EnsurePlayerServices() {
  if (World::FindObjectOfType<ResourceManager>(true)) return;
  // Built inactive so every reference is in place before anything wakes.
  GameObject* services = GameObject::Create("Player Services");
  services->SetActive(false);
  services->AddComponent<ResourceManager>();
  services->AddComponent<PrefData>();
  services->AddComponent<SaveLoadListener>();
  AddSoundManager(services);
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
  root->AddComponent<TemplatePools>();
  root->SetActive(true);
}

void BuildSortScene() {
  EnsurePlayerServices();
  GameObject::Create("Sort");
}

}  // namespace rb
