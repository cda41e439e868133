#include "platform/ui/Image.h"

#include <cmath>

#include "platform/Debug.h"
#include "platform/render/Sprite.h"
#include "platform/ui/RectTransform.h"

namespace rb {

void Image::SetFillAmount(float amount) {
  if (std::isnan(amount)) {
    Debug::LogWarning("[Image] " + name() + ": fill amount is not a number; using 0");
    amount = 0;
  }
  fillAmount_ = Mathf::Clamp01(amount);
}

void Image::SetNativeSize() {
  RectTransform* rt = rectTransform();
  if (!rt || sprite.empty()) return;
  const Sprite& s = Sprites::Get(sprite);
  Vector2 size = s.pixelSize * (Sprites::kReferencePixelsPerUnit / s.pixelsPerUnit);
  // Keep the anchors: the size delta is what the anchors do not already give.
  Rect current = rt->rect();
  rt->sizeDelta = rt->sizeDelta + Vector2{size.x - current.width, size.y - current.height};
}

}  // namespace rb
