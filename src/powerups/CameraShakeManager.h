// Shakes the camera rig of the game scene: four shake types with their settings from the scene,
// and a priority so a weaker shake never cuts a stronger one short.
#pragma once

#include <array>

#include "core/SingletonBind.h"
#include "platform/tween/Ease.h"
#include "platform/tween/TweenHandle.h"

namespace rb {

class Camera;
class Canvas;

enum class CameraShakeType { None = 0, Weak = 1, Normal = 2, Strong = 3 };

struct CameraShakeTypeInfor {
  CameraShakeType type = CameraShakeType::None;
  float duration = 0;  // seconds of game time
  float strength = 1;  // world units
  int vibrato = 10;
  float randommess = 90;  // degrees
  bool snapping = false;
  bool fadeout = true;
  Ease ease = Ease::Linear;
  bool use = false;
};

class CameraShakeManager : public SingletonBind<CameraShakeManager> {
  REBOUND_COMPONENT(CameraShakeManager)

 public:
  static constexpr int kTypes = 4;
  static constexpr int kPopupSortingOrder = 50;

  // Scene references and settings.
  Handle<GameObject> currentCamera;  // what shakes: the rig that holds both cameras
  std::array<CameraShakeTypeInfor, kTypes> typeInfors{};
  Handle<rb::Camera> camera;
  Handle<rb::Camera> cameraUI;
  // The popup HUD's canvas, which draws through the UI camera; empty until that HUD exists.
  Handle<Canvas> popupCanvas;

  rb::Camera* Camera() const;
  rb::Camera* CameraUI() const;
  // The priority of the shake running now; -1 when none is.
  int CurrentPriority() const { return currentPriovity; }
  bool IsShaking() const { return shake_.IsActive(); }

  // The shake of `type`, when its entry is in use, with the type's number as its priority.
  void ShakeCamera(CameraShakeType type);
  // Ignored while a shake of higher priority runs (unless `priovity` is 0 or less); otherwise
  // the running shake ends at once and this one starts.
  void ShakeCameraPosition(float duration, float strenght, int vibrato, float randommess,
                           bool snapping, bool fadeout, Ease ease, int priovity);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  TweenHandle shake_;
  int currentPriovity = -1;
};

}  // namespace rb
