/*
 * Slides the switch to its new side and changes the icon's look when the slide ends; without a
 * slider the look changes at once.
 */
#include "ui/ButtonSliderOnOff.h"

#include "platform/tween/Tweens.h"

namespace rb {

void ButtonSliderOnOff::ChangeOnOff(bool on) {
  // A slide still running from an earlier change has to stop first, or two tweens would write the
  // same slider.
  tweenOnOff.Kill();
  isON = on;
  Handle<ObjectsDisplay> looks = icon;
  auto showLook = [looks, on] {
    if (ObjectsDisplay* d = looks.get()) d->SetIndexSelect(on ? 0 : 1);
  };
  Slider* s = slider.get();
  if (!s) {
    showLook();
    return;
  }
  Handle<Slider> target = s;
  tweenOnOff = Tweens::To([target] { return target ? target->value() : 0.f; },
                          [target](float v) {
                            if (Slider* t = target.get()) t->SetValue(v);
                          },
                          on ? 1.f : 0.f, kSlideTime)
                   .SetTarget(s)
                   .SetRealTime()
                   .SetEase(Ease::Linear)
                   .OnComplete(showLook);
}

}  // namespace rb
