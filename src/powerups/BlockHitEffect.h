// The effects of one brick: a spread of its picture on every hit, break particles when it
// breaks, and the white flash of the bomb.
#pragma once

#include <string>

#include "board/BrickParts.h"
#include "platform/tween/TweenHandle.h"

namespace rb {

class BlockTarget;
class BreakBlockEffect;
class SpreadBlockHitEffect;
class SpriteRenderer;

class BlockHitEffect : public BlockHitEffectBase {
  REBOUND_COMPONENT(BlockHitEffect)

 public:
  static constexpr float kWhiteSeconds = 0.2f;  // game time, each way

  Handle<SpreadBlockHitEffect> spreadHitEffect;  // the spread template
  Handle<BreakBlockEffect> breakEffect;          // this brick's break particles
  Handle<SpriteRenderer> whiteFrame;             // a white picture over the brick
  int numberPreload = 24;

  // Warms the spread pool and the break particles' pool.
  void PreloadIngame();
  // A spread of `sprite` at `position`, the brick's local position in the board container.
  void StartEffect(const std::string& sprite, Vector3 position);
  void PlayWhiteEffect();
  void StartBreakEffect(Vector3 position);

  void StartHit(const std::string& sprite, Vector3 localPosition) override {
    StartEffect(sprite, localPosition);
  }
  void StartBreak(Vector3 localPosition) override { StartBreakEffect(localPosition); }
  void PlayWhite() override { PlayWhiteEffect(); }

 protected:
  void OnDisable() override;

 private:
  GameObject* Container() const;
  // The brick on this object, found once: it is asked for its picture at every break.
  const BlockTarget* Brick();
  TweenHandle white_;
  Handle<BlockTarget> brick_;
};

}  // namespace rb
