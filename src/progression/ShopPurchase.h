// What every purchase of the ball and shop screens shares: the save right after it (the
// inventory document, and the profile when the ball in use changed), the notice of a price the
// player cannot pay, and the rewarded video that pays a video price.
#pragma once

#include <functional>
#include <string>

#include "player/Price.h"

namespace rb {

struct ShopPurchase {
  static constexpr const char* kCannotUnlockBall = "You can unlock Ball";

  // Commits the inventory (and the profile) at once, so a crash right after a purchase neither
  // loses it nor charges it twice. Nothing before the player's documents were loaded.
  static void Save(bool profileToo = false);
  // "Not enough coins" for a price paid with item 1, and so on.
  static std::string ShortOf(const Price& price);
  static void Notice(const std::string& text);
  // A video price: the video plays and `onSuccess` runs once it was watched to the end; when no
  // video can be shown the player is told so. `placement` names the offer in the video's report.
  static void PlayVideo(std::function<void()> onSuccess, const std::string& placement);
  // The sprite shown beside an item price (the coin, the gem...), or "" for other prices.
  static std::string PriceIcon(const Price& price);
  // The price as the buttons show it: the number for item prices (their icon sits beside it).
  static std::string PriceText(const Price& price);
};

}  // namespace rb
