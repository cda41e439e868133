/*
 * Picks and strikes the targets of the booster attacks, and builds the parts that the brick
 * templates need for them. Thunder and missile fill their target lists through the same random
 * draw over the current board, and a list lasts from one attack to the next until Prepare empties
 * it. Thunder deals its damage at once and then draws the bolts, while a missile acts only through
 * the callback it carries to its target. Laser keeps no list and hands its strike to the game
 * controller. EquipBoosterBricks hangs the three parts on each template and stores them in the
 * brick, with the missile template passed in for the missile part.
 */
#include "powerups/BoosterBricks.h"

#include <algorithm>

#include "board/BlockTarget.h"
#include "board/BlockView.h"
#include "core/PoolExtensions.h"
#include "game/GameController.h"
#include "platform/Random.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "powerups/FocusTarget.h"
#include "powerups/LightningBolt.h"

namespace rb {
namespace {

// One above kLineOrder (31), so missiles draw over the lightning; the glow takes 32 and the body
// 33.
constexpr int kMissileOrder = 32;

// The brick at a uniformly drawn cell of the current board, or null.
BlockTarget* RandomCell(const GameController& rules) {
  // The row count bounds both draws, so the cell comes from a square of that side. A board without
  // rows gives null instead of drawing from an empty range.
  const int side = rules.MatrixBoard().Rows();
  if (side <= 0) return nullptr;
  const int row = static_cast<int>(Random::Below(side));
  const int col = static_cast<int>(Random::Below(side));
  return rules.BlockAt(row, col);
}

// Compares live pointers: an entry whose brick is gone reads as null and so cannot match a live
// brick.
bool Holds(const std::vector<Handle<BlockTarget>>& list, const BlockTarget* brick) {
  return std::any_of(list.begin(), list.end(),
                     [brick](const Handle<BlockTarget>& h) { return h.get() == brick; });
}

// Tops `targets` up to `max` with bricks of the board that `fits`, `tries` picks at most.
template <class Fits>
void TopUp(std::vector<Handle<BlockTarget>>& targets, int max, int tries, Fits fits) {
  const GameController* rules = GameController::Current();
  if (!rules) return;
  // An empty cell, an unfit brick or one already listed uses up a try, so the loop ends even on a
  // nearly empty board and may leave fewer than `max` targets. Bricks already in the list count:
  // with `max` 3 and one survivor, two accepted picks end it.
  for (int i = 0; i < tries && static_cast<int>(targets.size()) < max; ++i) {
    BlockTarget* b = RandomCell(*rules);
    if (!b || !b->CanHitDam() || b->IsBooster() || Holds(targets, b) || !fits(*b)) continue;
    targets.push_back(b);
  }
}

}  // namespace

// ---- thunder ----

void ThunderBrickController::Init() {
  // Forgets the old targets and hides the bolts, but keeps the bolt objects so that later strikes
  // can reuse them.
  targets.clear();
  for (auto& line : lightningLineBolts)
    if (LightningLineBolt* l = line.get()) l->gameObject()->SetActive(false);
}

void ThunderBrickController::MakeLines() {
  // Dead handles go first; otherwise they would count towards maxTarget and some targets would be
  // left without a bolt.
  std::erase_if(lightningLineBolts, [](const Handle<LightningLineBolt>& l) { return !l.get(); });
  while (static_cast<int>(lightningLineBolts.size()) < maxTarget)
    lightningLineBolts.push_back(LightningLineBolt::Build(gameObject(), kLineOrder));
}

void ThunderBrickController::ChooseTarget() {
  TopUp(targets, maxTarget, kTries,
        [](const BlockTarget& b) { return b.BlockType() == BlockId::Normal; });
}

// Bricks still standing stay listed, so the next ChooseTarget fills only the gaps: if one of three
// breaks, the other two are struck again and one new brick is drawn.
void ThunderBrickController::CheckTargetBreak() {
  std::erase_if(targets, [](const Handle<BlockTarget>& h) {
    const BlockTarget* b = h.get();
    return !b || b->CurrentHP() <= 0;
  });
}

void ThunderBrickController::Attack(BlockTarget& brick) {
  ChooseTarget();
  MakeLines();
  const Vector3 from = brick.transform().position();
  // Walks a copy, because damage can set off other code, and a change to `targets` during the loop
  // would invalidate the iteration.
  const std::vector<Handle<BlockTarget>> struck = targets;
  for (size_t i = 0; i < struck.size(); ++i) {
    BlockTarget* target = struck[i].get();
    if (!target) continue;
    // Read before the damage, which may break the brick; the bolt then still ends where the brick
    // stood.
    const Vector3 to = target->transform().position();
    target->TakeDamage();
    // Bolts pair with targets by index. The damage is already dealt here, so a target without a
    // bolt is still hit.
    if (i >= lightningLineBolts.size()) continue;
    if (LightningLineBolt* line = lightningLineBolts[i].get()) {
      line->gameObject()->SetActive(true);
      line->Draw(from, to, true);
    }
  }
  CheckTargetBreak();
}

// ---- missile ----

void MissileBrickController::ChooseTarget() {
  TopUp(targets, maxTarget, kTries,
        [](const BlockTarget& b) { return b.BlockType() != BlockId::ExtraBall; });
}

void MissileBrickController::Attack(BlockTarget& brick) {
  ChooseTarget();
  FocusTarget* missileTemplate = focusTarget.get();
  if (!missileTemplate) return;
  const Vector3 from = brick.transform().position();
  // The missiles hang under the brick's parent rather than the brick itself, which is breaking
  // when they are fired.
  GameObject* parent = brick.gameObject()->parent();
  for (const Handle<BlockTarget>& h : targets) {
    BlockTarget* target = h.get();
    if (!target) continue;
    FocusTarget* missile = PoolExtensions::Spawn(missileTemplate, parent, from);
    if (!missile) continue;
    // Off upwards, fanned out, so the missiles curve in on their targets.
    missile->transform().SetEulerZ(Random::Range(-60.f, 60.f));
    // The target may break while the missile is in flight, so the callback holds a handle and does
    // nothing if the brick is gone. The destination is the position at launch.
    Handle<BlockTarget> aim = target;
    missile->MoveToTarget(target->transform().position(), [aim] {
      if (BlockTarget* b = aim.get()) b->KnockOut();
    });
  }
}

// ---- laser ----

void LaserBrickController::Attack(BlockTarget& brick) {
  GameController* rules = GameController::Current();
  if (!rules) return;
  // The flag selects the coordinate: true gives the row, false the column.
  const int row = brick.GetCoordinate(true);
  const int col = brick.GetCoordinate(false);
  rules->TakeDamageLaser(0, row, col, row, col, false);
}

// ---- templates ----

FocusTarget* BuildMissileTemplate(GameObject* parent) {
  // Registers a size of 1 by 1 world units only for a sprite that has none yet, so an existing
  // registration is kept.
  for (const char* sprite : {"fx_flare", "booster_missile"})
    if (!Sprites::Has(sprite)) Sprites::RegisterWorldSize(sprite, {1, 1});
  GameObject* go = GameObject::Create("Missile", parent);
  // Switched off before its parts are added, so the template itself stays hidden.
  go->SetActive(false);
  auto* glow = go->AddComponent<SpriteRenderer>();
  glow->sprite = "fx_flare";
  go->transform().SetLocalScale({0.7f, 0.7f, 1});
  // Orange at about three quarters opacity: the last byte, C0, is 192 of 255.
  glow->color = Color::FromRGBA(0xFF8A3DC0);
  glow->material.style = Material::Additive;
  glow->sortingOrder = kMissileOrder;
  // The picture sits on a child so that its fixed 45 degree tilt stays apart from the root's
  // rotation, which Attack sets for each missile. The scales multiply: 0.7 times 0.75 makes the
  // body 0.525 of its sprite's size.
  GameObject* body = GameObject::Create("Body", go);
  auto* sprite = body->AddComponent<SpriteRenderer>();
  sprite->sprite = "booster_missile";
  body->transform().SetLocalScale({0.75f, 0.75f, 1});
  body->transform().SetLocalEulerZ(45);  // the picture's rocket climbs to the upper right
  sprite->sortingOrder = kMissileOrder + 1;
  return go->AddComponent<FocusTarget>();
}

void EquipBoosterBricks(const std::vector<Handle<BlockTarget>>& brickTemplates,
                        FocusTarget* missileTemplate) {
  // Nothing checks for parts already present, so each template should pass through here once.
  // Empty handles are skipped.
  for (const Handle<BlockTarget>& entry : brickTemplates) {
    BlockTarget* brick = entry.get();
    if (!brick) continue;
    GameObject* go = brick->gameObject();
    brick->thunder = go->AddComponent<ThunderBrickController>();
    auto* missile = go->AddComponent<MissileBrickController>();
    missile->focusTarget = missileTemplate;
    brick->missile = missile;
    brick->laser = go->AddComponent<LaserBrickController>();
  }
}

}  // namespace rb
