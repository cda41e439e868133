// Catalogue entries: everything the player can own is an item with a numeric id. Entries are
// read-only content; the player's holdings are ItemStack/ItemSlot records in the Inventory.
#pragma once

#include <string>

#include "player/Price.h"

namespace rb {

// The read side of a catalogue entry.
class IItem {
 public:
  virtual ~IItem() = default;
  virtual int Id() const = 0;
  virtual std::string Name() const = 0;
  virtual std::string Description() const = 0;
  virtual std::string Icon() const = 0;  // sprite name
};

class Item : public IItem {
 public:
  std::string icon;
  int id = 1;
  std::string displayName;
  std::string description;
  rb::Price price;

  int Id() const override { return id; }
  std::string Name() const override { return displayName; }
  std::string Description() const override { return description; }
  std::string Icon() const override { return icon; }
  const rb::Price& Price() const { return price; }

  // The kind named in the catalogue ("Item", "ItemBall", "EXPItem").
  virtual const char* Kind() const { return "Item"; }

  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    v("icon", self.icon);
    v("id", self.id);
    v("displayName", self.displayName);
    v("description", self.description);
    v("price", self.price);
  }
};

enum class BallSize { Small = 0, Medium = 1, Large = 2 };
enum class RarityType { Popular = 0, Special = 1, Rarity = 2 };

// A ball skin.
class ItemBall final : public Item {
 public:
  BallSize ballsize = BallSize::Medium;
  RarityType rarityType = RarityType::Popular;

  const char* Kind() const override { return "ItemBall"; }

  template <class Self, class V>
  static void Fields(Self& self, V& v) {
    Item::Fields(self, v);
    v("ballsize", self.ballsize);
    v("rarityType", self.rarityType);
  }
};

// An item with no data of its own (the counters).
class EXPItem final : public Item {
 public:
  const char* Kind() const override { return "EXPItem"; }
};

}  // namespace rb
