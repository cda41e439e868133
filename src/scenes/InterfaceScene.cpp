#include "scenes/InterfaceScene.h"

#include "ads/VideoFrame.h"
#include "audio/AudioComponents.h"
#include "audio/SettingPopup.h"
#include "audio/SettingsButton.h"
#include "core/ResourceTemplates.h"
#include "hud/HudComponents.h"
#include "hud/ResultPopup.h"
#include "hud/RevivePopup.h"
#include "hud/StartLevelPopup.h"
#include "platform/World.h"
#include "platform/data/ComponentRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/RectTransform.h"
#include "progression/BallFrame.h"
#include "progression/ProgressionComponents.h"
#include "progression/ProgressionScreens.h"
#include "progression/ShopComponents.h"
#include "progression/ShopFrame.h"
#include "scenes/FeatureIntroductionLink.h"
#include "scenes/PlayNoticeLink.h"
#include "scenes/PlayScreensLink.h"
#include "sort/SortScreens.h"
#include "tutorial/TutorialComponents.h"
#include "tutorial/TutorialSystem.h"
#include "tutorial/TutorialUI.h"
#include "ui/CommonHUD.h"
#include "ui/ConfirmPopup.h"
#include "ui/FrameReport.h"
#include "ui/HUDManager.h"
#include "ui/HomeComponents.h"
#include "ui/NotificationText.h"
#include "ui/PopupHUD.h"
#include "ui/RewardPopup.h"
#include "ui/SceneLoader.h"
#include "ui/layout/LayoutBuilder.h"

namespace rb {
namespace {

// Sorting orders of the interface's canvases: over the play field and its labels.
constexpr int kPlayButtonsOrder = 200;
constexpr int kPopupOrder = 300;
constexpr int kCommonOrder = 500;  // full-screen frames over everything (the video frame)
// The scene loader's cover (900) and the colour transition (1000) lie in their layouts.

GameObject* MakeCanvas(const char* name, int order, GameObject* parent = nullptr) {
  GameObject* g = GameObject::Create(name, parent);
  g->SetActive(false);
  auto* canvas = g->AddComponent<Canvas>();
  canvas->sortingOrder = order;
  g->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
  g->AddComponent<RectTransform>();
  return g;
}

template <class F>
void AddTemplate(PopupHUD& hud, const char* layout) {
  if (F* frame = LayoutBuilder::BuildFrame<F>(layout, hud.gameObject())) {
    if (auto* rt = frame->template GetComponent<RectTransform>()) rt->Stretch();
    hud.frames.push_back(frame);
  }
}

// Templates of the singletons made from resources ("Singletons/Transition/Transition"): the
// layout of the same name, built once under a holder that survives scene loads.
GameObject* SingletonTemplate(const std::string& path) {
  const std::string prefix = "Singletons/";
  if (path.rfind(prefix, 0) != 0) return nullptr;
  const std::string name = path.substr(path.rfind('/') + 1);
  GameObject* holder = World::Find("Singleton Templates", true);
  if (!holder) {
    holder = GameObject::Create("Singleton Templates");
    holder->SetActive(false);
    GameObject::DontDestroyOnLoad(holder);
  }
  for (auto& child : holder->children())
    if (child->name == name) return child.get();
  LayoutBuilder::Result built = LayoutBuilder::Build(name, holder);
  if (built.placeholder) return nullptr;
  return built.root;
}

}  // namespace

void RegisterInterfaceComponents() {
  RegisterAudioComponents();
  RegisterHudComponents();
  RegisterHomeComponents();
  RegisterShopComponents();
  RegisterProgressionComponents();
  ComponentRegistry::Register<SettingsButton>();
  VideoFramePresenter::RegisterComponents();
  RegisterTutorialComponents();
  RegisterSortScreens();
}

void EnsureInterface() {
  RegisterInterfaceComponents();
  FrameReport::InstallScriptClicks();
  if (!World::FindObjectOfType<EventSystem>(true)) {
    GameObject* events = GameObject::Create("EventSystem");
    events->AddComponent<EventSystem>();
    GameObject::DontDestroyOnLoad(events);
  }
  if (!World::FindObjectOfType<HUDManager>(true))
    GameObject::Create("HUDManager")->AddComponent<HUDManager>();  // kept alive by its kind
  if (!World::FindObjectOfType<PopupHUD>(true)) {
    GameObject* layer = MakeCanvas("PopupHUD", kPopupOrder);
    auto* hud = layer->AddComponent<PopupHUD>();
    hud->order = 100;
    AddTemplate<SettingPopup>(*hud, "SettingPopup");
    AddTemplate<ConfirmPopup>(*hud, "ConfirmPopup");
    AddTemplate<RewardPopup>(*hud, "RewardPopup");
    // The level flow's popups: the start of a level, the revive offer and the result.
    AddTemplate<StartLevelPopup>(*hud, "StartLevelPopup");
    AddTemplate<RevivePopup>(*hud, "RevivePopup");
    AddTemplate<ResultPopup>(*hud, "ResultPopup");
    // Play opens the ball and shop screens as popups.
    AddTemplate<BallFrame>(*hud, "BallFrame");
    AddTemplate<ShopFrame>(*hud, "ShopFrame");
    layer->AddComponent<PlayScreensLink>();
    ProgressionScreens::AddTemplates(*hud);
    layer->AddComponent<ProgressionScreens>();
    GameObject* over = GameObject::Create("Over Popups", layer);
    over->AddComponent<RectTransform>()->Stretch();
    hud->parent = over;
    layer->SetActive(true);
  }
  if (!World::FindObjectOfType<CommonHUD>(true)) {
    GameObject* layer = MakeCanvas("CommonHUD", kCommonOrder);
    layer->AddComponent<CommonHUD>()->order = 200;
    VideoFramePresenter::AddTo(*layer);
    GameObject::DontDestroyOnLoad(layer);
    layer->SetActive(true);
  }
  ResourceTemplates::SetLoader(SingletonTemplate);
  if (!World::FindObjectOfType<SceneLoader>(true)) {
    // Its own canvas over the popups; the loader keeps itself across scene loads.
    LayoutBuilder::Result loader = LayoutBuilder::Build("SceneLoader", nullptr);
    if (loader.root) loader.root->SetActive(true);
  }
  if (!World::FindObjectOfType<TutorialUI>(true)) {
    // Its own canvas (order 450: over the popups and the notice line, under the video frame);
    // the tutorial system and the level rules' link to the feature introductions live on it.
    LayoutBuilder::Result overlay = LayoutBuilder::Build("TutorialUI", nullptr);
    if (overlay.root) {
      overlay.root->AddComponent<TutorialSystem>();
      overlay.root->AddComponent<FeatureIntroductionLink>();
      GameObject::DontDestroyOnLoad(overlay.root);
      overlay.root->SetActive(true);
    }
  }
  if (!World::FindObjectOfType<NotificationText>(true)) {
    // Its own canvas (order 400, over the popups): the notice keeps itself across scene loads.
    LayoutBuilder::Result notice = LayoutBuilder::Build("NotificationText", nullptr);
    if (notice.root) {
      notice.root->AddComponent<PlayNoticeLink>();
      notice.root->SetActive(true);
    }
  }
}

GameObject* BuildPlaySettingsButton(GameObject* parent) {
  GameObject* layer = MakeCanvas("Play Buttons", kPlayButtonsOrder, parent);
  LayoutBuilder::Result bar = LayoutBuilder::Build("PlaySettingsButton", layer);
  if (bar.root) bar.root->SetActive(true);
  layer->SetActive(true);
  return layer;
}

}  // namespace rb
