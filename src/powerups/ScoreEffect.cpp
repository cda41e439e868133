// "+N" texts over scored breaks, from the pool and back on a real-time sequence.
#include "powerups/ScoreEffect.h"

#include "board/BlockTarget.h"
#include "core/EventDispatcher.h"
#include "core/PoolExtensions.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"

namespace rb {

void ScoreEffect::Awake() {
  EventDispatcher::Instance().AddListener<EventKey::ScoreChangedParam>(
      this, &ScoreEffect::OnScoreChanged);
  listening_ = true;
}

void ScoreEffect::OnDestroy() {
  // Only a component whose Awake ran has a listener to remove. HasInstance() is asked first
  // because the dispatcher may already be gone when the scene is torn down.
  if (listening_ && EventDispatcher::HasInstance())
    EventDispatcher::Instance().RemoveListener<EventKey::ScoreChangedParam>(
        this, &ScoreEffect::OnScoreChanged);
  listening_ = false;
}

void ScoreEffect::Preload(int count) {
  PoolExtensions::RegisterPool(textTemplate.get(), count);
}

void ScoreEffect::OnScoreChanged(const EventKey::ScoreChangedParam& e) {
  // A score change without a block has no place to show its text.
  if (!e.Block) return;
  Show(e.StepScore, e.Block->transform().position());
}

void ScoreEffect::Show(int stepScore, Vector3 position) {
  GameObject* templateText = textTemplate.get();
  if (!templateText) return;
  GameObject* text = PoolExtensions::Spawn(templateText, gameObject(), {position.x, position.y, 0},
                                           Vector3::one(), 0);
  if (!text) return;
  for (Text* label : text->GetComponentsInChildren<Text>())
    label->text = "+" + std::to_string(stepScore);
  // Read after spawning, because the tween works in local space under this object. Only z changes,
  // so the text keeps its place on screen.
  Vector3 sunk = text->transform().localPosition();
  sunk.z = kDepth;
  // The callback runs 0.5 + 0.3 = 0.8 s later, when the text may have been destroyed, so it holds
  // a handle and not the raw pointer.
  Handle<GameObject> target = text;
  Tweens::Sequence()
      .Append(Tweens::LocalMove(text->transform(), sunk, kMoveSeconds))
      .Append(Tweens::Scale(text->transform(), 0.f, kShrinkSeconds))
      .AppendCallback([target] {
        if (GameObject* t = target.get()) PoolExtensions::Recycle(t);
      })
      .SetRealTime()
      .SetTarget(text);
}

}  // namespace rb
