// A brick's life, hits, breaking, marks, sprite and undo snapshot.
#include "board/BlockTarget.h"

#include <any>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>

#include "board/BlockSprite.h"
#include "board/BlockView.h"
#include "board/LoadResource.h"
#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "game/GameController.h"
#include "game/IngameData.h"
#include "game/RulesLinks.h"
#include "platform/Collider2D.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "player/ConstantItemID.h"
#include "player/Inventory.h"
#include "player/ResourceManager.h"
#include "shooting/Gun.h"

namespace rb {

// The view's HP takes precedence; the maxHP field answers only when there is no view.
int BlockTarget::MaxHP() const {
  BlockView* view = View();
  return view ? view->HP() : maxHP;
}

SpriteRenderer* BlockTarget::BlockIcon() const {
  return blockIcon.get();
}

bool BlockTarget::IsBlock() const {
  BlockView* view = View();
  return view && view->IsBlock();
}

bool BlockTarget::IsSkill() const {
  BlockView* view = View();
  return view && view->IsSkill();
}

// An active object is what counts as a living brick. Break deactivates it, so this test also stops
// hits on a brick that is already broken.
bool BlockTarget::CanHitDam() const {
  return gameObject() && gameObject()->activeSelf();
}

int BlockTarget::BlockType() const {
  BlockView* view = View();
  return view ? view->Type() : 0;
}

// Looks the view up on first need and caches it. The const_cast lets const getters fill the cache.
BlockView* BlockTarget::View() const {
  if (BlockView* view = blockView_.get()) return view;
  auto* self = const_cast<BlockTarget*>(this);
  self->blockView_ = GetComponent<BlockView>();
  return self->blockView_.get();
}

void BlockTarget::Awake() {
  // The balls reach the brick through its collider.
  if (Collider2D* collider = GetComponent<Collider2D>()) collider->SetHitReceiver(this);
  // The flag keeps a second Awake from registering the listener twice.
  if (!listening_) {
    EventDispatcher::Instance().AddListener(EventKey::OnBoardChanged, this,
                                            &BlockTarget::OnBoardChanged);
    listening_ = true;
  }
}

void BlockTarget::OnDestroy() {
  if (listening_ && EventDispatcher::HasInstance())
    EventDispatcher::Instance().RemoveListener(EventKey::OnBoardChanged, this,
                                               &BlockTarget::OnBoardChanged);
  listening_ = false;
}

// A clone starts with the original's field values: the view handle would point at the original's
// view, and a set listening_ would make Awake skip registering the clone.
void BlockTarget::OnCloned() {
  blockView_.Reset();
  listening_ = false;
}

// The order matters: marks are cleared and life is set before UpdateUI, because the sprite depends
// on both, and InitPreState saves the maxHP that InitMaxHP has just set.
void BlockTarget::Init() {
  blockView_.Reset();
  View();
  isThunderBrick = isMissileBrick = isLaserBrick = false;
  Tweens::Kill(gameObject());
  InitDamage();
  InitMaxHP();
  UpdateUI();
  InitPreState();
  InitThunder();
  returnUndo = true;
}

void BlockTarget::InitDamage() {
  BlockView* view = View();
  damage = view ? view->Damage() : 1;
}

void BlockTarget::InitMaxHP() {
  BlockView* view = View();
  maxHP = currentHP = view ? view->HP() : 0;
}

void BlockTarget::InitPreState() {
  Vector3 p = transform().localPosition();
  preState = {maxHP, p.x, p.y};
}

void BlockTarget::InitThunder() {
  if (BrickBoosterPart* part = thunder.get()) part->Prepare();
}

// A hit worth `damage`. Returns false only if the brick was already out of play, and true even
// when this hit or its chain broke it.
bool BlockTarget::TakeDamage() {
  if (!CanHitDam()) return false;
  currentHP -= damage;
  UpdateUI();
  StartBlockHitEffect();
  if (isThunderBrick) ThunderBrickAttack();
  if (isLaserBrick) LaserBrickAttack();
  EventDispatcher::Instance().Dispatch(EventKey::OnSquareTouch, std::any(this));
  // A booster attack may already have broken this brick as part of its chain.
  if (!CanHitDam()) return true;
  const int type = BlockType();
  if (currentHP >= 1) {
    UpdateUI();
    if (BlockId::IsBreaker(type)) RulesLinks::Play(RulesSounds::BombSound1);
  } else if (BlockId::IsBreaker(type)) {
    // Breaker types at zero life are handed to the rules with their x and y coordinates; without a
    // running game they break like the others.
    if (GameController* rules = GameController::Current())
      rules->TakeDamageKO(type, GetCoordinate(true), GetCoordinate(false));
    else
      Break();
  } else {
    Break();
  }
  return true;
}

// Damage of a given size. Unlike the plain hit, it does not set off the thunder or laser mark,
// though a missile mark still fires if the brick breaks.
void BlockTarget::TakeDamage(int value) {
  if (!CanHitDam()) return;
  currentHP -= value;
  UpdateUI();
  StartBlockHitEffect();
  EventDispatcher::Instance().Dispatch(EventKey::OnSquareTouch, std::any(this));
  // Listeners to the touch event may have broken the brick, so it is checked again before
  // breaking.
  if (!CanHitDam() || currentHP > 0) return;
  const int type = BlockType();
  if (BlockId::IsBreaker(type)) {
    if (GameController* rules = GameController::Current())
      rules->TakeDamageKO(type, GetCoordinate(true), GetCoordinate(false));
    else
      Break();
  } else {
    Break();
  }
}

// Goes straight to Break whatever the life left, so even a breaker type skips TakeDamageKO.
void BlockTarget::KnockOut() {
  if (!CanHitDam()) return;
  currentHP = 0;
  UpdateUI();
  Break();
}

void BlockTarget::Break() {
  // Only a shown brick can break, so no chain of hits counts a brick twice.
  if (!CanHitDam()) return;
  StartBlockBreakEffect();
  // Deactivating comes before the missile attack and the events, so anything they trigger that
  // hits this brick again is turned away by CanHitDam.
  gameObject()->SetActive(false);
  if (Gun::Initialized()) Gun::Instance()->IncreaseBlockBreakCount();
  if (isMissileBrick) MissileBrickAttack();
  if (ResourceManager* resources = ResourceManager::instance())
    resources->Inventory().Add(ConstantItemID::Brick, 1);
  DispatchEvent();
}

void BlockTarget::DispatchEvent() {
  auto& bus = EventDispatcher::Instance();
  bus.Dispatch(EventKey::OnSquareDisableParam{this});
  // Only ordinary blocks advance the quest, while the Brick item in Break is added for skills as
  // well.
  if (IsBlock()) bus.Dispatch(EventKey::QuestUpdateValue{TypeMission::BreakBricks, 1});
}

void BlockTarget::SavePreState() {
  Vector3 p = transform().localPosition();
  preState = {currentHP, p.x, p.y};
}

// Restores the life and height from the last snapshot. The life must come back before MoveUp,
// which uses it to decide whether the brick is shown.
void BlockTarget::Undo() {
  if (!returnUndo) return;
  // A skill that is out of play is still restored this time, but later undos skip it until Init
  // sets the flag again.
  if (IsSkill() && !CanHitDam()) returnUndo = false;
  currentHP = preState.HP;
  UpdateUI();
  MoveUp();
  Handle<BlockTarget> self = this;
  // The sprite is chosen again after the delay, using the ball count at that moment. The handle
  // guards against the brick being destroyed meanwhile.
  Tweens::DelayedCall(kUndoIconDelay, [self] {
    if (BlockTarget* b = self.get()) b->SetBlockIcon();
  });
}

void BlockTarget::MoveUp(float /*unit*/) {
  GameObject* go = gameObject();
  if (!go) return;
  // A brick returning to a row above kTopShownRowY stays hidden, as does one whose saved life is
  // 0.
  go->SetActive(preState.PosY <= kTopShownRowY && currentHP > 0);
  Tweens::LocalMoveY(go->transform(), preState.PosY, kUndoMoveSeconds);
}

void BlockTarget::OnBoardChanged() {
  ResetBlockSkill();
}

// On a board change, a skill whose life differs from kLaserLife is broken, and one still at that
// value stays.
void BlockTarget::ResetBlockSkill() {
  // The cheap test first: idle copies in the pool hear every board change too.
  if (CanHitDam() && IsSkill() && currentHP != BlockId::kLaserLife) Break();
}

// Classic mode measures life against the turn number, or 1 if no source for it is set; other modes
// use the level's ball count.
int BlockTarget::BallCountForSprite() {
  if (IngameData::currentGameMode == GameMode::Classic)
    return RulesLinks::classicTurn ? RulesLinks::classicTurn() : 1;
  LoadResource* data = LoadResource::Instance();
  return data ? data->GetCurrentBallCount() : LoadResource::kDefaultBallCount;
}

// The ratio selects the life band: 15 life against 10 balls is 1.5, which is band 5.
void BlockTarget::SetBlockIcon() {
  const int balls = BallCountForSprite();
  float ratio;
  if (balls != 0) {
    ratio = static_cast<float>(currentHP) / static_cast<float>(balls);
  } else if (currentHP == 0) {
    ratio = std::numeric_limits<float>::quiet_NaN();
  } else {
    // With 0 balls the ratio is set by hand: positive life becomes infinity and lands in the top
    // band, negative life lands in the lowest, and 0 life is NaN, which selects the default
    // sprite.
    ratio = currentHP > 0 ? std::numeric_limits<float>::infinity()
                          : -std::numeric_limits<float>::infinity();
  }
  SetBlockIcon(BlockSprite::Instance()->GetSprite(BlockType(), ratio, isThunderBrick,
                                                  isMissileBrick, isLaserBrick));
}

// iconSprite_ is kept even without a renderer, because the hit effect is started with it.
void BlockTarget::SetBlockIcon(const std::string& sprite) {
  // Most hits leave the picture as it was.
  if (iconSprite_ != sprite) iconSprite_ = sprite;
  if (SpriteRenderer* icon = blockIcon.get(); icon && icon->sprite != sprite) icon->sprite = sprite;
}

void BlockTarget::UpdateUI() {
  if (Text* text = m_textHP.get()) {
    // Sixteen characters hold any 32-bit int, whose longest form has 11. to_chars adds no
    // terminator, so the view takes its length from the end pointer.
    char digits[16];
    const char* end = std::to_chars(digits, digits + sizeof digits, currentHP).ptr;
    const std::string_view shown(digits, static_cast<size_t>(end - digits));
    if (text->text != shown) text->text = shown;
  }
  SetBlockIcon();
}

// Changes and shows the life only; a value of 0 does not break the brick.
void BlockTarget::SetCurrentHP(int hp) {
  currentHP = hp;
  UpdateUI();
}

void BlockTarget::TurnOnThunder(bool isAdd) {
  isThunderBrick = isAdd;
  SetBlockIcon();
}

void BlockTarget::TurnOnMissile(bool isAdd) {
  isMissileBrick = isAdd;
  SetBlockIcon();
}

void BlockTarget::TurnOnLaser(bool isAdd) {
  isLaserBrick = isAdd;
  SetBlockIcon();
}

// Needs both the mark and its part, so a marked brick without the part does nothing here.
void BlockTarget::ThunderBrickAttack() {
  if (BrickBoosterPart* part = thunder.get(); part && isThunderBrick) part->Attack(*this);
}

void BlockTarget::LaserBrickAttack() {
  if (BrickBoosterPart* part = laser.get(); part && isLaserBrick) part->Attack(*this);
}

void BlockTarget::MissileBrickAttack() {
  if (BrickBoosterPart* part = missile.get(); part && isMissileBrick) part->Attack(*this);
}

int BlockTarget::GetCoordinate(bool isPosX) const {
  BlockView* view = View();
  return view ? view->GetCoordinates(isPosX) : 0;
}

// Damage updates the UI before calling this, so the effect receives the sprite for the life left
// after the hit.
void BlockTarget::StartBlockHitEffect() {
  if (BlockHitEffectBase* effect = blockHitEffect.get())
    effect->StartHit(iconSprite_, transform().localPosition());
}

void BlockTarget::StartBlockBreakEffect() {
  if (BlockHitEffectBase* effect = blockHitEffect.get())
    effect->StartBreak(transform().localPosition());
}

void BlockTarget::PlayWhiteEffect() {
  if (BlockHitEffectBase* effect = blockHitEffect.get()) effect->PlayWhite();
}

}  // namespace rb
