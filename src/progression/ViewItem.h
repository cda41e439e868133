// The base of list entries that show a catalogue item: its icon and its price text, and a
// selection callback the list gives it.
#pragma once

#include <functional>
#include <memory>

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/Item.h"
#include "ui/NodeBinder.h"

namespace rb {

class ViewItem : public Component, public IBindsNodes {
 public:
  using SelectCallback = std::function<void(ViewItem*)>;

  Handle<Image> icon;
  Handle<Text> txtPrice;
  std::shared_ptr<const Item> item;
  SelectCallback callBack;

  virtual void Init(std::shared_ptr<const Item> value, SelectCallback onSelect) {
    item = std::move(value);
    callBack = std::move(onSelect);
  }
  virtual void Show() {
    if (!item) return;
    if (Image* i = icon.get()) i->sprite = item->Icon();
    if (Text* t = txtPrice.get()) t->text = item->Price().PriceLocalize();
  }

  void BindFields(NodeBinder& b) override {
    b.Optional("icon", icon).Optional("txtPrice", txtPrice);
  }
};

}  // namespace rb
