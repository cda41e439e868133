/*
 * Starts tweens that read a UI component's value through one lambda and write each step back
 * through another. A tween outlives the call that starts it, so the lambdas hold a Handle instead
 * of the reference they were given, and check it on each use. Plain floats go through FloatOf and
 * anchored positions through Anchored, while colour and size build their tween directly. SetTarget
 * then ties the tween to the component, so it can be found by it later.
 */
#include "platform/ui/UiTweens.h"

#include "platform/tween/Tweens.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace rb {
namespace {

// A float of `target` through `field`; the handle reads empty once the target is gone.
template <class T, class Get, class Set>
TweenHandle FloatOf(T& target, Get get, Set set, float end, float duration) {
  Handle<T> h(&target);
  return Tweens::To([h, get] { return h ? get(*h) : 0.f; },
                    [h, set](float v) {
                      // Looked up again at each step, so a step that comes after the target is
                      // destroyed writes nothing instead of touching freed memory.
                      if (T* t = h.get()) set(*t, v);
                    },
                    end, duration)
      .SetTarget(&target);
}

// x and y choose the axes that are written. The tween still carries a whole Vector2, but the value
// of an axis that is not chosen is dropped, which leaves that axis free for another tween or for
// layout code.
TweenHandle Anchored(RectTransform& rect, Vector2 end, bool x, bool y, float duration) {
  Handle<RectTransform> h(&rect);
  return Tweens::To([h] { return h ? h->anchoredPosition : Vector2{}; },
                    [h, x, y](Vector2 v) {
                      if (RectTransform* r = h.get()) {
                        if (x) r->anchoredPosition.x = v.x;
                        if (y) r->anchoredPosition.y = v.y;
                      }
                    },
                    end, duration)
      .SetTarget(&rect);
}

}  // namespace

TweenHandle UiTweens::Fade(Graphic& graphic, float endAlpha, float duration) {
  return FloatOf(
      graphic, [](Graphic& g) { return g.color.a; }, [](Graphic& g, float v) { g.color.a = v; },
      endAlpha, duration);
}

TweenHandle UiTweens::Fade(CanvasGroup& group, float endAlpha, float duration) {
  return FloatOf(
      group, [](CanvasGroup& g) { return g.alpha; }, [](CanvasGroup& g, float v) { g.alpha = v; },
      endAlpha, duration);
}

// Writes all four channels, alpha included, so a Fade running on the same graphic would compete
// with it for color.a.
TweenHandle UiTweens::ColorTo(Graphic& graphic, Color end, float duration) {
  Handle<Graphic> h(&graphic);
  // White is returned only when the graphic is gone; the setter writes nothing then either, so it
  // never shows.
  return Tweens::To([h] { return h ? h->color : Color::white(); },
                    [h](Color c) {
                      if (Graphic* g = h.get()) g->color = c;
                    },
                    end, duration)
      .SetTarget(&graphic);
}

TweenHandle UiTweens::FillAmount(Image& image, float end, float duration) {
  return FloatOf(
      image, [](Image& i) { return i.fillAmount(); }, [](Image& i, float v) { i.SetFillAmount(v); },
      end, duration);
}

TweenHandle UiTweens::AnchorPos(RectTransform& rect, Vector2 end, float duration) {
  return Anchored(rect, end, true, true, duration);
}

TweenHandle UiTweens::AnchorPosX(RectTransform& rect, float x, float duration) {
  // The 0 only fills the y place and is never written: a rect at (30, 80) sent to x = 100 ends at
  // (100, 80).
  return Anchored(rect, {x, 0}, true, false, duration);
}

TweenHandle UiTweens::AnchorPosY(RectTransform& rect, float y, float duration) {
  return Anchored(rect, {0, y}, false, true, duration);
}

TweenHandle UiTweens::SizeDelta(RectTransform& rect, Vector2 end, float duration) {
  Handle<RectTransform> h(&rect);
  return Tweens::To([h] { return h ? h->sizeDelta : Vector2{}; },
                    [h](Vector2 v) {
                      if (RectTransform* r = h.get()) r->sizeDelta = v;
                    },
                    end, duration)
      .SetTarget(&rect);
}

}  // namespace rb
