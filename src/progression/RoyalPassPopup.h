// The royal pass track screen: the season, the current level's progress, one row per track
// level with a Free and a Royal reward cell, and claim all.
#pragma once

#include <vector>

#include "core/EventKey.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/ClaimItemView.h"
#include "player/RoyalPassSave.h"
#include "progression/RoyalPassData.h"
#include "ui/ButtonBase.h"
#include "ui/ObjectsDisplay.h"
#include "ui/TweenFrame.h"

namespace rb {

// One reward cell of a row.
class ViewLevelRoyalPassPart : public Component, public IBindsNodes {
  REBOUND_COMPONENT(ViewLevelRoyalPassPart)

 public:
  TypeRoyalPass type = TypeRoyalPass::Free;
  Handle<ClaimItemView> claimItem;
  Handle<ObjectsDisplay> statusDisplay;  // by Status: locked, claim button, claimed, in progress
  Handle<ObjectsDisplay> content;        // 0 the reward, 1 the empty look (royal line only)
  Handle<ButtonBase> btnClaim;

  ItemClaim itemClaim;
  int Status = 0;
  int level = 0;  // the row's track level

  void Show(const ItemClaim& claim, int status);
  void Claim();

  void BindFields(NodeBinder& b) override;
  void Bind();  // the claim button, once per view
};

// One track level: its number and its two cells.
class ViewlevelRoyalPass : public Component, public IBindsNodes {
  REBOUND_COMPONENT(ViewlevelRoyalPass)

 public:
  Handle<Text> levelText;
  Handle<ViewLevelRoyalPassPart> partFree;
  Handle<ViewLevelRoyalPassPart> partRoyal;

  // Computes both statuses from the profile's save and shows the cells.
  void Show(const levelRoyalPass& levelData);

  void BindFields(NodeBinder& b) override;
};

class RoyalPassPopup : public TweenFrame {
  REBOUND_COMPONENT(RoyalPassPopup)

 public:
  Handle<Text> seasonText;
  Handle<Text> questText;
  Handle<Image> progressBar;
  Handle<Text> progressText;
  Handle<Text> levelText;
  Handle<GameObject> content;  // the rows' parent in the scroll view
  Handle<ViewlevelRoyalPass> rowTemplate;
  Handle<ButtonBase> btnClaimAll;
  Handle<ButtonBase> btnBack;  // closes the popup by its own action
  std::vector<Handle<ViewlevelRoyalPass>> rows;

  void GenderProcess();
  void GenderContent();
  void ClaimAll();
  void Back();

  void BindFields(NodeBinder& b) override;
  void OnInitialize(HUDBase* owner) override;
  void OnShow(Callback onCompleted, bool instant) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void OnQuestUpdateView(EventKey::QuestUpdateView quest);
};

}  // namespace rb
