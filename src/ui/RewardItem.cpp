/*
 * Fills one reward entry from an item stack or a claim and plays its pop-in. Both UpdateUI forms
 * keep their data and pass its id and amount to Fill, which looks the item up and runs the
 * setters. Each setter writes its element, switches its visibility and returns the entry so that
 * calls can be chained.
 */
#include "ui/RewardItem.h"

#include "core/Format.h"
#include "platform/tween/Tweens.h"
#include "player/ItemDatabase.h"

namespace rb {
namespace {

// Does nothing for an empty handle, so elements the layout leaves out need no check in the
// setters.
template <class C>
void SetShown(const Handle<C>& h, bool shown) {
  if (C* c = h.get()) c->gameObject()->SetActive(shown);
}

}  // namespace

void RewardItem::BindFields(NodeBinder& b) {
  b.Optional("nameText", nameText)
      .Bind("amountText", amountText)
      .Optional("descriptionText", descriptionText)
      .Bind("icon", icon)
      .Optional("frame", frame);
}

// Stores the stack in dataStack and leaves dataClaim as it was; the claim form does the reverse.
RewardItem* RewardItem::UpdateUI(const ItemStack& data, bool useName, bool useAmount, bool useIcon,
                                 bool useDescription, int multi) {
  dataStack = data;
  Fill(data.Id(), data.Amount(), useName, useAmount, useIcon, useDescription, multi);
  return this;
}

RewardItem* RewardItem::UpdateUI(const ItemClaim& data, bool useName, bool useAmount, bool useIcon,
                                 bool useDescription, int multi) {
  dataClaim = data;
  Fill(data.Id(), data.Amount(), useName, useAmount, useIcon, useDescription, multi);
  return this;
}

void RewardItem::Fill(int id, int amount, bool useName, bool useAmount, bool useIcon,
                      bool useDescription, int multi) {
  // When the lookup leaves this null, the name, icon and description become empty, while the
  // amount is still written.
  std::shared_ptr<const Item> item;
  ItemDatabase::TryGetItem(id, item);
  SetName(item ? item->Name() : "", useName);
  // Widened before multiplying: 3 times 1,000,000,000 would overflow a 32-bit int. An amount of 50
  // with multi 2 reads "x100".
  SetAmountText(Format("x{0}", static_cast<long long>(multi) * amount), useAmount);
  SetIcon(item ? item->Icon() : "", useIcon);
  SetDescriptionText(item ? item->Description() : "", useDescription);
  // Starting from zero size makes the entry pop in on each fill. OutBack overshoots full size
  // before settling, and real time keeps it moving while play is paused.
  transform().SetLocalScale({0, 0, 1});
  Tweens::Scale(transform(), Vector3{1, 1, 1}, kPopTime).SetEase(Ease::OutBack).SetRealTime();
}

RewardItem* RewardItem::SetFrame(const std::string& sprite, bool status) {
  if (Image* i = frame.get()) i->sprite = sprite;
  SetShown(frame, status);
  return this;
}

RewardItem* RewardItem::SetName(const std::string& text, bool status) {
  if (Text* t = nameText.get()) t->text = text;
  SetShown(nameText, status);
  return this;
}

// The text is written even when status is false, so the element can be shown later with current
// content.
RewardItem* RewardItem::SetAmountText(const std::string& text, bool status) {
  if (Text* t = amountText.get()) t->text = text;
  SetShown(amountText, status);
  return this;
}

RewardItem* RewardItem::SetIcon(const std::string& sprite, bool status) {
  if (Image* i = icon.get()) i->sprite = sprite;
  SetShown(icon, status);
  return this;
}

RewardItem* RewardItem::SetDescriptionText(const std::string& text, bool status) {
  if (Text* t = descriptionText.get()) t->text = text;
  SetShown(descriptionText, status);
  return this;
}

}  // namespace rb
