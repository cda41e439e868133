// The head layer (effects over everything): its canvas follows the main camera, and it never
// takes the back key.
#pragma once

#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "ui/HUD.h"

namespace rb {

class HeadHUD : public HUD<HeadHUD> {
  REBOUND_COMPONENT(HeadHUD)

 public:
  bool OnUpdate() override { return false; }

 protected:
  void OnAwake() override {
    if (Canvas* canvas = GetComponent<Canvas>()) canvas->worldCamera = Camera::main();
  }
};

}  // namespace rb
