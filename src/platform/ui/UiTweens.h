// Tweens of UI values: fades of images, texts and canvas groups, colours, fill amounts, anchored
// positions and sizes. Each targets its component: Tweens::Kill(component) stops it, and it dies
// silently when the component or its object is destroyed.
#pragma once

#include "platform/Math.h"
#include "platform/tween/TweenHandle.h"

namespace rb {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;

class UiTweens {
 public:
  // The alpha of an image's or a text's colour.
  static TweenHandle Fade(Graphic& graphic, float endAlpha, float duration);
  static TweenHandle Fade(CanvasGroup& group, float endAlpha, float duration);
  static TweenHandle ColorTo(Graphic& graphic, Color end, float duration);
  static TweenHandle FillAmount(Image& image, float end, float duration);
  static TweenHandle AnchorPos(RectTransform& rect, Vector2 end, float duration);
  static TweenHandle AnchorPosX(RectTransform& rect, float x, float duration);
  static TweenHandle AnchorPosY(RectTransform& rect, float y, float duration);
  static TweenHandle SizeDelta(RectTransform& rect, Vector2 end, float duration);
};

}  // namespace rb
