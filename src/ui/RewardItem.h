// One entry of the reward popup: an item's icon and amount ("x{0}", times the popup's
// multiplier), optionally its name and description; it pops in when filled.
#pragma once

#include <string>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/ItemClaim.h"
#include "player/ItemStack.h"
#include "ui/NodeBinder.h"

namespace rb {

class RewardItem : public Component, public IBindsNodes {
  REBOUND_COMPONENT(RewardItem)

 public:
  static constexpr float kPopTime = 0.3f;  // real seconds

  Handle<Text> nameText;
  Handle<Text> amountText;
  Handle<Text> descriptionText;
  Handle<Image> icon;
  Handle<Image> frame;
  ItemStack dataStack;
  ItemClaim dataClaim;

  RewardItem* UpdateUI(const ItemStack& data, bool useName = false, bool useAmount = true,
                       bool useIcon = true, bool useDescription = false, int multi = 1);
  RewardItem* UpdateUI(const ItemClaim& data, bool useName = false, bool useAmount = true,
                       bool useIcon = true, bool useDescription = false, int multi = 1);

  RewardItem* SetFrame(const std::string& sprite, bool status);
  RewardItem* SetName(const std::string& text, bool status);
  RewardItem* SetAmountText(const std::string& text, bool status);
  RewardItem* SetIcon(const std::string& sprite, bool status);
  RewardItem* SetDescriptionText(const std::string& text, bool status);

  void BindFields(NodeBinder& b) override;

 protected:
 private:
  void Fill(int id, int amount, bool useName, bool useAmount, bool useIcon, bool useDescription,
            int multi);
};

}  // namespace rb
