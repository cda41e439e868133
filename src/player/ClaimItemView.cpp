// Filling the icon and amount of a grant.
#include "player/ClaimItemView.h"

#include <string>

namespace rb {

void ClaimItemView::Show(const ItemClaim& claim) {
  Init(claim);
  Show();
}

void ClaimItemView::Show() {
  if (Image* image = icon.get()) image->sprite = claim_.Icon();
  if (Text* label = amountText.get()) label->text = "x" + std::to_string(claim_.amount);
}

void ClaimItemView::OnCloned(const CloneMap& map) {
  icon = map.Map(icon);
  amountText = map.Map(amountText);
}

}  // namespace rb
