/*
 * Moves a bar's fill towards a target in small timed steps, driven by one coroutine at a time. A
 * new target stops the running animation and starts from the fill the image has at that moment.
 * Reaching the target sets isComplete and runs the stored callback; an animation that is stopped
 * early does neither.
 */
#include "hud/ProgressFillAmountBase.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/Random.h"
#include "platform/Time.h"

namespace rb {

void ProgressFillAmountBase::BindFields(NodeBinder& b) {
  b.Bind("processImage", processImage).Optional("processText", processText);
}

float ProgressFillAmountBase::FillAmount() const {
  const Image* image = processImage.get();
  return image ? image->fillAmount() : 0;
}

// Caps x at 1 but sets no lower limit. The label cuts off the fraction, so 0.999 shows "99%".
void ProgressFillAmountBase::FillAmountBar(Image* image, float x) {
  x = std::min(x, 1.f);
  if (image) image->SetFillAmount(x);
  if (Text* label = processText.get())
    label->text = std::to_string(static_cast<int>(x * 100)) + "%";
}

void ProgressFillAmountBase::FillBar(float start, float end) {
  ForceFillAmountBar(start);
  HandleBarChanged(end);
}

void ProgressFillAmountBase::HandleBarChanged(float pct) {
  if (!gameObject()->activeInHierarchy()) return;
  StopCoroutine(changing_);
  changing_ = StartCoroutine(ChangingAmountBar(pct));
}

Routine ProgressFillAmountBase::ChangingAmountBar(float pct) {
  isComplete = false;
  float e = FillAmount();
  const float step = Time::fixedDeltaTime();
  const float d = speed * step;
  const bool up = e < pct;
  while (std::fabs(e - pct) > d) {
    e += up ? d : -d;
    FillAmountBar(processImage.get(), e);
    co_await WaitForSecondsRealtime{step};
  }
  FillAmountBar(processImage.get(), pct);
  Completed();
}

void ProgressFillAmountBase::Completed() {
  isComplete = true;
  // The callback is emptied before it runs, so it can register a new one without losing it.
  if (auto action = std::exchange(onComplete, {})) action();
}

// A full bar starts again from 0; ProcessDown likewise restarts an empty one from 1.
void ProgressFillAmountBase::ProcessUp() {
  float f = FillAmount();
  if (f >= 1) f = 0;
  ForceFillAmountBar(f);
  HandleBarChanged(f + Random::Range(0.1f, 0.5f));
}

void ProgressFillAmountBase::ProcessDown() {
  float f = FillAmount();
  if (f <= 0) f = 1;
  ForceFillAmountBar(f);
  HandleBarChanged(f + Random::Range(-0.5f, -0.1f));
}

void StarProgress::BindFields(NodeBinder& b) {
  ProgressFillAmountBase::BindFields(b);
  b.Bind("star1", stars[0]).Bind("star2", stars[1]).Bind("star3", stars[2]);
}

// Full alpha is the only record that a star is lit, so repeated calls don't replay its effect.
void StarProgress::ShowStar(int n) {
  for (int i = 0; i < std::min(n, 3); ++i) {
    Image* star = stars[i].get();
    if (!star || star->color.a >= 1) continue;
    star->color.a = 1;
    if (ParticleSystem* effect = starEffects[i].get()) effect->Play();
  }
}

void StarProgress::ResetStar() {
  for (int i = 1; i < 3; ++i)
    if (Image* star = stars[i].get()) star->color.a = kDimAlpha;
}

int StarProgress::LitStars() const {
  int lit = 0;
  for (const auto& s : stars)
    if (const Image* star = s.get(); star && star->color.a >= 1) ++lit;
  return lit;
}

}  // namespace rb
