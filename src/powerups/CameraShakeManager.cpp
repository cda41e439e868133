// Camera shakes with priorities.
#include "powerups/CameraShakeManager.h"

#include "platform/render/Camera.h"
#include "platform/render/SortingLayer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Canvas.h"

namespace rb {

rb::Camera* CameraShakeManager::Camera() const {
  return camera.get();
}

rb::Camera* CameraShakeManager::CameraUI() const {
  return cameraUI.get();
}

void CameraShakeManager::Start() {
  if (Canvas* popup = popupCanvas.get()) {
    // The canvas is put on the "UI" layer by name, so a missing layer is added at the end of the
    // list first, leaving the existing layers in their order.
    if (!SortingLayer::Exists("UI")) {
      std::vector<std::string> layers = SortingLayer::layers();
      layers.push_back("UI");
      SortingLayer::SetLayers(layers);
    }
    popup->renderMode = RenderMode::ScreenSpaceCamera;
    popup->worldCamera = cameraUI;
    popup->sortingLayerName = "UI";
    popup->sortingOrder = kPopupSortingOrder;
  }
}

void CameraShakeManager::OnDestroy() {
  // Completes the shake instead of just dropping it, so the rig is not left displaced.
  Tweens::Kill(shake_, true);
}

void CameraShakeManager::ShakeCamera(CameraShakeType type) {
  // The type's number serves as both the index into typeInfors and the priority; a number outside
  // 0 to 3 or an entry not in use does nothing.
  const int index = static_cast<int>(type);
  if (index < 0 || index >= kTypes) return;
  const CameraShakeTypeInfor& info = typeInfors[index];
  if (!info.use) return;
  ShakeCameraPosition(info.duration, info.strength, info.vibrato, info.randommess, info.snapping,
                      info.fadeout, info.ease, index);
}

void CameraShakeManager::ShakeCameraPosition(float duration, float strenght, int vibrato,
                                             float randommess, bool snapping, bool fadeout,
                                             Ease ease, int priovity) {
  // While a Strong shake (3) runs, a Weak one (1) is dropped, but another Strong one replaces it.
  // A priority of 0 or less skips this test.
  if (priovity > 0 && priovity < currentPriovity) return;
  GameObject* rig = currentCamera.get();
  if (!rig) return;
  // The running shake ends at once, back at rest, so shakes never add up.
  Tweens::Kill(shake_, true);
  Handle<CameraShakeManager> self = this;
  shake_ = Tweens::ShakePosition(rig->transform(), duration, strenght, vibrato, randommess,
                                 snapping, fadeout)
               .SetEase(ease)
               .OnComplete([self] {
                 if (CameraShakeManager* m = self.get()) m->currentPriovity = -1;
               });
  // Set after the Kill above, because completing the old shake resets the priority to -1 and would
  // wipe out the new value.
  currentPriovity = priovity;
}

}  // namespace rb
