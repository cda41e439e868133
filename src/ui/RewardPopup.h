// The popup that lists what a feature just granted (daily gifts, missions, royal pass, shop
// packs). The feature grants the items itself; the popup only shows them, one entry per item,
// with a title and icon by the kind of claim.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/ItemClaim.h"
#include "player/ItemStack.h"
#include "ui/ButtonBase.h"
#include "ui/RewardItem.h"
#include "ui/TweenFrame.h"

namespace rb {

enum class ConceptClaimType { Normar = 0, Vip = 1 };

struct ConceptClaim {
  ConceptClaimType claimType = ConceptClaimType::Normar;
  std::string icon;  // sprite; empty hides the icon
  std::string title;
};

class RewardPopup : public TweenFrame {
  REBOUND_COMPONENT(RewardPopup)

 public:
  static constexpr float kCloseDelay = 0.3f;  // real seconds from the click to the hide
  static constexpr int kColumns = 3;
  static constexpr float kCellWidth = 250, kCellHeight = 270;

  Handle<RewardItem> itemTemplate;
  Handle<GameObject> container;
  Handle<ButtonBase> closeButton;
  Handle<Text> title;
  Handle<Image> icon;
  std::vector<ConceptClaim> lstConceptClaim{{ConceptClaimType::Normar, "", "REWARDS"},
                                            {ConceptClaimType::Vip, "icon_crown", "VIP REWARDS"}};
  std::vector<Handle<RewardItem>> Items;
  std::vector<ItemStack> dataStack;
  std::vector<ItemClaim> dataClaim;
  std::string defaultTitle = "REWARDS";
  bool useName = false, useAmount = true, useIcon = true, useDescription = false;
  int multi = 1;
  std::function<void()> onClose;

  using Frame::Show;
  // Fills the popup with `data` (packs opened, equal items merged); it still has to be shown.
  void Show(const std::vector<ItemClaim>& data, ConceptClaimType conceptClaimType,
            std::function<void()> onClose, int multi = 1);
  void UpdateUI(const std::vector<ItemStack>& items, bool useName = false, bool useAmount = true,
                bool useIcon = true, bool useDescription = false,
                std::function<void()> onClose = {}, int multi = 1);
  void UpdateClaimUI(const std::vector<ItemClaim>& items, bool useName = false,
                     bool useAmount = true, bool useIcon = true, bool useDescription = false,
                     std::function<void()> onClose = {}, int multi = 1);
  void SetData(const std::vector<ItemClaim>& items, std::function<void()> onClose = {},
               int multi = 1);
  void SetTitle(const std::string& text);
  void SetItemTemplate(RewardItem* templateItem) { itemTemplate = templateItem; }
  void CloseClick();

  // The entry views that show an item now.
  int VisibleItemCount() const;

  void BindFields(NodeBinder& b) override;
  void OnInitialize(HUDBase* owner) override;
  void OnHide(Callback onCompleted, bool instant) override;

 private:
  template <class T>
  void GenerateItems(const std::vector<T>& data);
  void PlaceItems();
};

}  // namespace rb
