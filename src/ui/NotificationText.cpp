/*
 * Shows a short notice by animating a single text label, first rising and then fading, and hides
 * it when the fade ends. The label's resting height is captured on creation, before any tween
 * moves it, and each new notice starts again from there.
 */
#include "ui/NotificationText.h"

#include "core/GameReport.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/RectTransform.h"

namespace rb {

void NotificationText::OnAwake() {
  Text* t = text.get();
  if (!t) return;
  textOutline = t->outline;
  if (auto* rt = t->GetComponent<RectTransform>()) textPosYOrigin = rt->anchoredPosition.y;
  t->gameObject()->SetActive(false);
}

bool NotificationText::IsVisible() const {
  const Text* t = text.get();
  return t && t->gameObject()->activeSelf();
}

void NotificationText::Hide() {
  if (!IsVisible()) return;
  Text* t = text.get();
  // Stops the tweens of the old notice, which would otherwise go on moving and fading the label
  // under a new one.
  Tweens::Kill(t);
  t->gameObject()->SetActive(false);
}

void NotificationText::Show(const std::string& title, NoticeType type) {
  // Reported before the label is checked, so a notice counts even when there is no label to show
  // it.
  if (GameReport::IsOn()) {
    Json event = Json::object();
    event["event"] = "notice";
    event["text"] = title;
    event["kind"] = type == NoticeType::Info ? "info" : "error";
    GameReport::Emit(event);
  }
  Text* t = text.get();
  if (!t) return;
  if (IsVisible()) Hide();
  t->text = title;
  t->gameObject()->SetActive(true);
  // An outlined label shows the kind in its outline colour; a plain one changes its own colour and
  // keeps its alpha.
  if (textOutline) {
    t->outlineColor = type == NoticeType::Info ? infoColor : errorColor;
  } else {
    Color c = type == NoticeType::Info ? Color{0, 1, 0, 1} : Color::white();
    t->color = {c.r, c.g, c.b, t->color.a};
  }

  Handle<Text> label = t;
  auto* rt = t->GetComponent<RectTransform>();
  Handle<RectTransform> rect = rt;
  // The last notice may have been cut off halfway up.
  if (rt) rt->anchoredPosition = {0, textPosYOrigin};
  // Runs from 0.2 s to 1.0 s: with an origin of 100, the label is at 125 after 0.6 s and ends at
  // 150.
  Tweens::To([rect] { return rect ? rect->anchoredPosition : Vector2{}; },
             [rect](Vector2 p) {
               if (RectTransform* r = rect.get()) r->anchoredPosition = p;
             },
             Vector2{0, textPosYOrigin + kRise}, kRiseTime)
      .SetDelay(kRiseDelay)
      .SetEase(Ease::Linear)
      .SetRealTime()
      .SetTarget(t);
  // The previous fade may have left the alpha at 0.
  t->color.a = 1;
  Handle<NotificationText> self = this;
  // Runs from 0.8 s to 1.0 s, ending together with the rise.
  Tweens::Fade(
      t, [label] { return label ? label->color.a : 0.f; },
      [label](float a) {
        if (Text* l = label.get()) l->color.a = a;
      },
      0, kFadeTime)
      .SetDelay(kFadeDelay)
      .SetEase(Ease::Linear)
      .SetRealTime()
      .OnComplete([self] {
        if (NotificationText* n = self.get()) n->Hide();
      });
}

}  // namespace rb
