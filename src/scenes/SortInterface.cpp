/*
 * Assembles the sort HUD in code: one canvas layer carries SortIngameHUD, and each screen is built
 * from its named layout as a child of that layer. AddFrame stretches the screen and lists it in
 * hud.frames, while the combat panel also becomes the default frame.
 */
#include "scenes/SortInterface.h"

#include "platform/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"
#include "sort/SortCombatPanel.h"
#include "sort/SortIngameHUD.h"
#include "sort/SortLevelPopup.h"
#include "sort/SortPausePopup.h"
#include "sort/SortResultPopup.h"
#include "ui/ConfirmPopup.h"
#include "ui/layout/LayoutBuilder.h"

namespace rb {
namespace {

constexpr int kCanvasOrder = 250;  // over the board and its labels, under the popup layer
constexpr int kHudOrder = 50;      // the popup layer (100) takes the back key first

template <class F>
F* AddFrame(SortIngameHUD& hud, const char* layout) {
  F* frame = LayoutBuilder::BuildFrame<F>(layout, hud.gameObject());
  // A layout that cannot be built is left out of hud.frames, so the list holds no null entries.
  // For the combat panel this also leaves defaultFrame null.
  if (!frame) return nullptr;
  if (auto* rt = frame->template GetComponent<RectTransform>()) rt->Stretch();
  hud.frames.push_back(frame);
  return frame;
}

}  // namespace

SortIngameHUD* BuildSortInterface(GameObject* parent) {
  GameObject* layer = GameObject::Create("SortIngameHUD", parent);
  auto* canvas = layer->AddComponent<Canvas>();
  canvas->sortingOrder = kCanvasOrder;
  // Halfway between matching the width and matching the height, so both count equally in the
  // scale.
  layer->AddComponent<CanvasScaler>()->matchWidthOrHeight = 0.5f;
  layer->AddComponent<RectTransform>();
  auto* hud = layer->AddComponent<SortIngameHUD>();
  hud->order = kHudOrder;
  hud->defaultFrame = AddFrame<SortCombatPanel>(*hud, "SortCombatPanel");
  AddFrame<SortPausePopup>(*hud, "SortPausePopup");
  AddFrame<SortResultPopup>(*hud, "SortResultPopup");
  AddFrame<SortLevelPopup>(*hud, "SortLevelPopup");
  AddFrame<ConfirmPopup>(*hud, "ConfirmPopup");
  return hud;
}

}  // namespace rb
