// The effect templates the game ships, built in code with their looks: the bomb burst, the
// knock-out explosion, the hit spread, the break chips, the score text, the laser line sprites
// and the four laser beams. Installed as the template registry's effect registry, whose warm-up
// fills the brick effects' pools; EquipBricks gives every brick template its hit effects.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "board/TemplateCached.h"
#include "platform/GameObject.h"

namespace rb {

class BlockHitEffect;
class BreakBlockEffect;
class LaserController;
class ParticleSystem;
class SpreadBlockHitEffect;
class SpriteRenderer;
struct BrickTemplateSet;

class EffectTemplates : public IEffectRegistry {
 public:
  static constexpr const char* kBombEffect = "bombEffect";
  static constexpr const char* kBrick9Effect = "brick9Effect";
  static constexpr const char* kBreakEffect = "breakEffect";
  static constexpr int kEffectsOrder = 30;  // bursts, beams and texts draw over the bricks
  static constexpr int kSpreadOrder = 9;    // a hit's spread glows from behind its brick
  static constexpr uint32_t kBeamStoppers = 1u << 9;  // the walls' layer

  GameObject* root = nullptr;  // inactive holder of every template
  Handle<SpreadBlockHitEffect> spread;
  Handle<GameObject> scoreText;
  Handle<SpriteRenderer> laserLineHorizontal;
  Handle<SpriteRenderer> laserLineVertical;
  Handle<LaserController> beamLeft, beamRight, beamUp, beamDown;

  // The particle template of `name` (kBombEffect, kBrick9Effect, kBreakEffect), or null.
  ParticleSystem* Particles(const std::string& name) const;

  // Builds the templates under an inactive holder (below `parent` when given) and installs the
  // registry in the brick template registry.
  static std::shared_ptr<EffectTemplates> Build(GameObject* parent = nullptr);
  // Gives every brick template a white frame, break particles and its hit effect part.
  void EquipBricks(const BrickTemplateSet& bricks);
  // The win effect of a scene: confetti over the top of the field, hidden until played.
  static ParticleSystem* BuildWinEffect(GameObject* parent);
  // The lose warning of a scene: a red glow rising from the bottom line, pulsing; hidden.
  static GameObject* BuildWarning(GameObject* parent);

  // Warms the spread and break particle pools of the equipped bricks.
  void Preload() override;

 private:
  std::map<std::string, Handle<ParticleSystem>> particles_;
  Handle<BlockHitEffect> equipped_;
};

}  // namespace rb
