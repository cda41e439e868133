/*
 * Registers a builder for each of the three scenes and assembles their objects in code. Each
 * builder reports the scene, makes sure the player services and the interface exist, and then adds
 * its own objects. The main and sort scenes are put together under an inactive root that is
 * switched on at the end, so their components wake with references already set. In the main scene
 * the order matters: brick and effect templates first, then the play field, the rules that use it
 * and the play and home layers, and StartLevelFlow last, once the root is active.
 */
#include "scenes/GameScenes.h"

#include "ads/AdsLogicManager.h"
#include "ads/ApiBootstrap.h"
#include "audio/SoundManager.h"
#include "board/BrickTemplates.h"
#include "board/GameLoader.h"
#include "board/TemplateCached.h"
#include "core/GameReport.h"
#include "game/GamePlayManager.h"
#include "game/GamesSystem.h"
#include "hud/CombatPanel.h"
#include "hud/LevelFlowLinks.h"
#include "hud/PausePopup.h"
#include "platform/SceneManager.h"
#include "platform/World.h"
#include "platform/audio/AudioSource.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "player/PrefData.h"
#include "player/ResourceManager.h"
#include "player/SaveLoadListener.h"
#include "powerups/BoosterBricks.h"
#include "powerups/CameraShakeManager.h"
#include "powerups/EffectTemplates.h"
#include "powerups/GameEffect.h"
#include "powerups/Laser.h"
#include "powerups/LaserEffect.h"
#include "powerups/PowerupGroup.h"
#include "powerups/ScoreEffect.h"
#include "powerups/ShieldController.h"
#include "progression/ActionManager.h"
#include "progression/NoteNotify.h"
#include "scenes/HomeScene.h"
#include "scenes/InterfaceScene.h"
#include "scenes/PlayField.h"
#include "scenes/PlayerDocuments.h"
#include "scenes/SortBoard.h"
#include "scenes/SortInterface.h"
#include "sort/BrickSortModeData.h"
#include "sort/SortController.h"
#include "sort/SortSymbolsSwitch.h"
#include "ui/ConfirmPopup.h"
#include "ui/IngameHUD.h"
#include "ui/layout/LayoutBuilder.h"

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
  // Neither source plays on awake, so activating the services object starts no sound by itself.
  music->playOnAwake = false;
  auto* effects = GameObject::Create("Sound Effect", parent)->AddComponent<AudioSource>();
  effects->playOnAwake = false;
  manager->backgroundMusic = music;
  manager->soundEffect = effects;
}

// {"event":"scene","name":..} on --report as each scene is built.
void ReportScene(const char* name) {
  if (!GameReport::IsOn()) return;
  Json event = Json::object();
  event["event"] = "scene";
  event["name"] = name;
  GameReport::Emit(event);
}

}  // namespace

void EnsurePlayerServices() {
  // Runs on every call, ahead of the early return below, so the documents are registered before
  // any service wakes and again in scenes that find the services alive.
  RegisterPlayerDocuments();
  // The ResourceManager stands for the whole set: when one is found, the other services are not
  // checked one by one. Whatever is added below therefore has to live and die with it.
  if (World::FindObjectOfType<ResourceManager>(true)) return;
  // Built inactive so every reference is in place before anything wakes.
  GameObject* services = GameObject::Create("Player Services");
  services->SetActive(false);
  auto* resources = services->AddComponent<ResourceManager>();
  resources->noteNotify = LoadDataAsset<NoteNotify>("NoteNotify", AssetNeed::Optional);
  services->AddComponent<PrefData>();
  services->AddComponent<SaveLoadListener>();
  services->AddComponent<ActionManager>();
  AddSoundManager(services);
  services->AddComponent<AdsLogicManager>();
  services->AddComponent<SortSymbolsSwitch>();  // the settings' symbols switch, in every scene
  // Keeps the whole object across scene loads, including the two audio sources, which are its
  // children.
  GameObject::DontDestroyOnLoad(services);
  services->SetActive(true);
  // The rewarded-video providers start loading with the first scene.
  GameObject::Create("Api Bootstrap")->AddComponent<ApiBootstrap>();
}

void BuildLogoScene() {
  ReportScene("Logo");
  EnsurePlayerServices();
  EnsureInterface();
  BuildLogo();
}

namespace {

// The shakes of the four types: none, a nudge, a knock and the bomb's blast.
void SetShakes(CameraShakeManager& shakes) {
  using T = CameraShakeType;
  shakes.typeInfors[0] = {T::None, 0, 0, 10, 90, false, true, Ease::Linear, false};
  shakes.typeInfors[1] = {T::Weak, 0.15f, 0.06f, 18, 90, false, true, Ease::Linear, true};
  shakes.typeInfors[2] = {T::Normal, 0.25f, 0.14f, 16, 90, false, true, Ease::Linear, true};
  shakes.typeInfors[3] = {T::Strong, 0.45f, 0.3f, 14, 90, false, true, Ease::OutQuad, true};
}

// The effects hub's scene objects: score texts, the laser line flash, the beams, the warning,
// the win confetti, and the camera shake.
void BuildPlayEffects(GameEffect& effects, const PlayField& field, GameObject* game) {
  // The effect templates must already be in the cache, which is why BuildMainScene builds them
  // before the rules. If they are absent or of another type, the function leaves at once: the
  // hub's fields stay unset and no camera shake is added either.
  auto* templates = dynamic_cast<EffectTemplates*>(TemplateCached::Instance()->Effects.get());
  if (!templates) return;
  auto* score = GameObject::Create("Score Texts", field.root)->AddComponent<ScoreEffect>();
  score->textTemplate = templates->scoreText;
  effects.scoreEffect = score;
  auto* lines = GameObject::Create("Laser Lines", field.root)->AddComponent<LaserEffect>();
  lines->horizontal = templates->laserLineHorizontal;
  lines->vertical = templates->laserLineVertical;
  effects.lazerEffect = lines;
  auto* beams = GameObject::Create("Laser Beams", field.root)->AddComponent<Laser>();
  beams->left = templates->beamLeft;
  beams->right = templates->beamRight;
  beams->up = templates->beamUp;
  beams->down = templates->beamDown;
  effects.laserEffect = beams;
  effects.warning = EffectTemplates::BuildWarning(field.root);
  effects.winEffect = EffectTemplates::BuildWinEffect(field.root);

  auto* shakes = game->AddComponent<CameraShakeManager>();
  shakes->currentCamera = field.cameraRig;
  shakes->camera = field.camera;
  shakes->cameraUI = field.uiCamera;
  SetShakes(*shakes);
}

}  // namespace

void BuildPlayRules(const PlayField& field) {
  // Placed beside the play field's root, not under it, so both share one parent; with no field
  // root it becomes a top-level object.
  GameObject* game = GameObject::Create("Game", field.root ? field.root->parent() : nullptr);
  auto* loader = game->AddComponent<GameLoader>();
  ConfigureBoardLoader(*loader, field);
  auto* effects = game->AddComponent<GameEffect>();
  BuildPlayEffects(*effects, field, game);
  // Made after the board loader and the effects hub because it holds references to both.
  auto* system = game->AddComponent<GamesSystem>();
  system->gameLoader = loader;
  system->gameEffect = effects;
  game->AddComponent<GamePlayManager>();  // the main scene gives it its two canvases
  game->AddComponent<LevelFlowLinks>();
}

namespace {

constexpr int kIngameOrder = 250;  // over the board and its buttons, under the popups

template <class F>
void AddFrame(HUDBase& hud, const char* layout) {
  // A layout that gives no frame is skipped, so the HUD's list gets no null template. Code that
  // asks for such a frame later has to cope without it, as StartLevelFlow does for the combat
  // panel.
  if (F* frame = LayoutBuilder::BuildFrame<F>(layout, hud.gameObject())) {
    if (auto* rt = frame->template GetComponent<RectTransform>()) rt->Stretch();
    hud.frames.push_back(frame);
  }
}

}  // namespace

void BuildLevelFlow(GameObject* parent) {
  GameObject* ingame = GameObject::Create("IngameHUD", parent);
  // Kept inactive until the three templates are in the list, so the HUD cannot wake with an
  // incomplete set.
  ingame->SetActive(false);
  ingame->AddComponent<Canvas>()->sortingOrder = kIngameOrder;
  ingame->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
  ingame->AddComponent<RectTransform>();
  auto* hud = ingame->AddComponent<IngameHUD>();
  AddFrame<CombatPanel>(*hud, "CombatPanel");
  AddFrame<PausePopup>(*hud, "PausePopup");
  AddFrame<ConfirmPopup>(*hud, "ConfirmPopup");
  // Under BuildMainScene's inactive root this only sets the layer's own flag; the HUD really wakes
  // when the root is switched on.
  ingame->SetActive(true);
}

// Has to run after the scene's root is active, because it works on the live HUD instance. Without
// a HUD or a combat panel it does nothing.
void StartLevelFlow(const PlayField& field) {
  if (!IngameHUD::HasInstance()) return;
  IngameHUD* hud = IngameHUD::Instance();
  // The panel answers the play from the start, shown or not.
  CombatPanel* panel = hud->GetFrame<CombatPanel>();
  if (!panel) return;
  // The shield is handed over before InitializeFrame, so the power-up bar already has it when the
  // panel is initialized.
  if (PowerupGroup* bar = panel->powerup.get()) bar->shield = field.shield;
  hud->InitializeFrame(panel);
}

void BuildMainScene() {
  ReportScene("Main");
  EnsurePlayerServices();
  EnsureInterface();
  GameObject* root = GameObject::Create("Main");
  root->SetActive(false);
  // The brick set comes first because both the effects and the booster bricks are equipped from it
  // below.
  BrickTemplateSet bricks = BrickTemplates::Build(root);
  std::shared_ptr<EffectTemplates> effects = EffectTemplates::Build(root);
  effects->EquipBricks(bricks);
  EquipBoosterBricks(bricks.templates->Blocks, BuildMissileTemplate(bricks.root));
  effects->Preload();
  PlayField field = BuildPlayField(root);
  // Adds the GamePlayManager that the search further down relies on, so the rules have to be built
  // before the canvases are handed over.
  BuildPlayRules(field);
  root->AddComponent<TemplatePools>();
  // What a play shows (the panel, its popups, the settings button) hides at home, and home
  // hides in a play.
  GameObject* play = GameObject::Create("Play Screen", root);
  BuildPlaySettingsButton(play);
  BuildLevelFlow(play);
  GameObject* home = BuildHomeScreen(root);
  // The root is still inactive here, hence the search with true. The home canvas may be null,
  // since BuildHomeScreen returns null when its layout gives no root.
  if (auto* canvases = World::FindObjectOfType<GamePlayManager>(true)) {
    canvases->ingameCanvas = play;
    canvases->homeCanvas = home;
  }
  // Wakes the play field, rules, HUD and home together, after the manager has received its
  // canvases; StartLevelFlow can only follow this.
  root->SetActive(true);
  StartLevelFlow(field);
}

void BuildSortScene() {
  ReportScene("Sort");
  EnsurePlayerServices();
  EnsureInterface();
  // The mode is entered at its highest unlocked level, from the mode list or a developer start.
  SortController::Data().SetCurrentLevel();
  GameObject* root = GameObject::Create("Sort");
  root->SetActive(false);
  BuildSortBoard(root);
  BuildSortInterface(root);
  root->SetActive(true);
}

}  // namespace rb
