// An animated fill bar: an image whose fill fraction moves towards a target at `speed` per
// second of real time (so it runs while play is paused), with an optional percentage label.
// StarProgress adds the three stars of a level's score on top of it.
#pragma once

#include <array>
#include <functional>

#include "platform/Component.h"
#include "platform/Routine.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "ui/NodeBinder.h"

namespace rb {

class ProgressFillAmountBase : public Component, public IBindsNodes {
  REBOUND_COMPONENT(ProgressFillAmountBase)

 public:
  Handle<Image> processImage;
  Handle<Text> processText;  // may be absent
  float speed = 1;           // fill fraction per second
  bool isComplete = false;
  std::function<void()> onComplete;  // runs once, at the next completion
  float originSpeed = 1;

  float FillAmount() const;
  void FillAmountBar(Image* image, float x);
  void ForceFillAmountBar(float x) { FillAmountBar(processImage.get(), x); }
  void FillBar(float start, float end);
  void FillBar(float end) { HandleBarChanged(end); }
  // Animates towards `pct`, only while the bar is shown.
  void HandleBarChanged(float pct);
  void Completed();
  void AddOnComplete(std::function<void()> action) { onComplete = std::move(action); }
  void RemoveOnComplete() { onComplete = {}; }
  void ProcessUp();
  void ProcessDown();
  bool IsAnimating() const { return changing_.IsRunning(); }

  void BindFields(NodeBinder& b) override;

 protected:
  void Awake() override { originSpeed = speed; }
  void OnDisable() override { StopCoroutine(changing_); }

 private:
  Routine ChangingAmountBar(float pct);
  RoutineHandle changing_;
};

class StarProgress : public ProgressFillAmountBase {
  REBOUND_COMPONENT(StarProgress)

 public:
  static constexpr float kDimAlpha = 0.3f;

  std::array<Handle<Image>, 3> stars;
  std::array<Handle<ParticleSystem>, 3> starEffects;  // entries may be empty

  // Lights the first `n` stars that are not lit yet; lit stars stay lit.
  void ShowStar(int n);
  // Dims every star but the first.
  void ResetStar();
  int LitStars() const;

  void BindFields(NodeBinder& b) override;
};

}  // namespace rb
