// The home widgets' stand-in place.
#include "scenes/HomeFeaturesStandIn.h"

#include "game/GamePlayManager.h"
#include "platform/GameObject.h"
#include "platform/World.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "player/PlayerInfo.h"
#include "player/ResourceManager.h"
#include "ui/UiLinks.h"

namespace rb {

namespace {

constexpr int kOrder = 200;  // with the play screen's settings button
constexpr float kStripHeight = 250;
constexpr float kStripBottom = 40;  // reference pixels above the screen's bottom edge

}  // namespace

void BuildHomeFeaturesStandIn(GameObject* parent, bool visit) {
  IHomeFeatures* features = UiLinks::homeFeatures.get();
  if (!features) return;
  // On the home canvas when the scene has one (the strip shows and hides with home), else on a
  // canvas of its own.
  GameObject* home = nullptr;
  if (!parent)
    if (auto* canvases = World::FindObjectOfType<GamePlayManager>(true))
      home = canvases->homeCanvas.get();
  GameObject* layer = home;
  if (!layer) {
    layer = GameObject::Create("Home Features", parent);
    layer->SetActive(false);
    layer->AddComponent<Canvas>()->sortingOrder = kOrder;
    layer->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
    layer->AddComponent<RectTransform>();
  }
  GameObject* strip = GameObject::Create("Strip", layer);
  auto* rt = strip->AddComponent<RectTransform>();
  rt->anchorMin = {0, 0};
  rt->anchorMax = {1, 0};
  rt->pivot = {0.5f, 0};
  rt->anchoredPosition = {0, kStripBottom};
  rt->sizeDelta = {0, kStripHeight};
  features->AddHomeButtons(strip);
  if (!home) layer->SetActive(true);
  // A player who has unlocked no level yet goes straight into the first level, not home.
  ResourceManager* resources = ResourceManager::instance();
  if (visit && resources && resources->PlayerInfo().levelUnlock > 0) features->ActionFrame();
}

}  // namespace rb
