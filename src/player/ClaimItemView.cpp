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
  if (Text* label = amountText.get()) {
    std::string amount = "x";  // appended: g++ 12 warns falsely about "x" + ... at -O2
    amount += std::to_string(claim_.amount);
    label->text = amount;
  }
}

}  // namespace rb
