/*
 * Builds the home layer and the start-up logo from their layouts. The home layer gets its five tab
 * templates in a fixed order, with the home tab as the default, and is returned so the main scene
 * can hand it to GamePlayManager.
 */
#include "scenes/HomeScene.h"

#include "platform/ui/RectTransform.h"
#include "progression/BallFrame.h"
#include "progression/ShopFrame.h"
#include "ui/HomeFrame.h"
#include "ui/HomeHUD.h"
#include "ui/LevelFrameRecycle.h"
#include "ui/LogoScene.h"
#include "ui/ModeFrame.h"
#include "ui/layout/LayoutBuilder.h"

namespace rb {
namespace {

template <class F>
F* AddTab(HomeHUD& hud, const char* layout) {
  // The frame is pushed without a null check, so a tab that failed to build still takes its place
  // and the later ones keep their index.
  F* frame = LayoutBuilder::BuildFrame<F>(layout, hud.gameObject());
  hud.frames.push_back(frame);
  return frame;
}

}  // namespace

GameObject* BuildHomeScreen(GameObject* parent) {
  LayoutBuilder::Result built = LayoutBuilder::Build("HomeHUD", parent);
  if (!built.root) return nullptr;
  HomeHUD* hud = built.root->GetComponent<HomeHUD>();
  if (!hud) hud = built.root->AddComponent<HomeHUD>();
  // The templates in tab order: a tab's index is its place here.
  AddTab<ShopFrame>(*hud, "ShopFrame");
  AddTab<BallFrame>(*hud, "BallFrame");
  // Third in the list, so its tab index is 2 when the list starts empty.
  hud->defaultFrame = AddTab<HomeFrame>(*hud, "HomeFrame");
  AddTab<LevelFrameRecycle>(*hud, "LevelFrameRecycle");
  AddTab<ModeFrame>(*hud, "ModeFrame");
  built.root->SetActive(true);
  return built.root;
}

void BuildLogo() {
  LayoutBuilder::Result built = LayoutBuilder::Build("LogoScene", nullptr);
  if (built.root) built.root->SetActive(true);
}

}  // namespace rb
