// A button whose background is one of several looks, with a caption.
#pragma once

#include <string>

#include "platform/ui/Text.h"
#include "ui/ButtonBase.h"
#include "ui/ObjectsDisplay.h"

namespace rb {

class ButtonStatus : public ButtonBase {
  REBOUND_COMPONENT(ButtonStatus)

 public:
  Handle<ObjectsDisplay> bgs;
  Handle<Text> txtDisplay;

  void SetBackGround(int index) {
    if (ObjectsDisplay* d = bgs.get()) d->SetIndexSelect(index);
  }
  void SetText(const std::string& text) {
    if (Text* t = txtDisplay.get()) t->text = text;
  }

  void BindFields(NodeBinder& b) override {
    b.Optional("bgs", bgs).Optional("txtDisplay", txtDisplay);
  }
};

}  // namespace rb
