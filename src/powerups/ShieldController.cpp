/*
 * Replaces the landing line with a bar that takes a set number of hits. Build makes the bar
 * inactive; Initialize stores the hits and TurnOn swaps the colliders, after which each
 * OnShieldCollision event reaches ChangeHp until TurnOff swaps them back. The listener is tied to
 * OnEnable and OnDisable, so it lasts only while the bar is shown.
 */
#include "powerups/ShieldController.h"

#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "player/GameResource.h"
#include "powerups/PowerupData.h"
#include "shooting/Ball.h"

namespace rb {
namespace {
// Given to both AddListener and RemoveListener: the listener is a lambda, which can't be compared,
// so the removal needs this tag to name it.
constexpr int kCollisionTag = 1;
constexpr int kShieldOrder = 22;  // over the balls, under the gun
}  // namespace

PowerupData* ShieldController::Data() {
  return GameResource::Instance()->Powerup();
}

void ShieldController::OnEnable() {
  EventDispatcher::Instance().AddListener(EventKey::OnShieldCollision, this, kCollisionTag,
                                          std::function<void()>([this] { ChangeHp(); }));
}

void ShieldController::OnDisable() {
  EventDispatcher::Instance().RemoveListener(EventKey::OnShieldCollision, this, kCollisionTag);
}

void ShieldController::Initialize(int hp) {
  // Set before TurnOn, which writes the number to the label. A shield that is already up gets the
  // new count in place of what it had left, not on top of it.
  currentHp = hp;
  active = true;
  TurnOn();
}

void ShieldController::ShowHp() {
  if (Text* label = shieldHpText.get()) label->text = std::to_string(currentHp);
}

void ShieldController::TurnOn() {
  if (Collider2D* bottom = bottomCollider.get()) bottom->SetEnabled(false);
  gameObject()->SetActive(true);
  ShowHp();
}

void ShieldController::TurnOff() {
  if (Collider2D* bottom = bottomCollider.get()) bottom->SetEnabled(true);
  gameObject()->SetActive(false);
  active = false;
  Data()->SetShieldStatus(true);
}

void ShieldController::ChangeHp() {
  // Hits that arrive while the shield is down don't count. Raised with 3, it goes 2, 1, 0 and
  // comes down on the third hit.
  if (!active) return;
  currentHp -= 1;
  ShowHp();
  if (currentHp <= 0) TurnOff();
}

ShieldController* ShieldController::Build(GameObject* parent, Collider2D* bottomCollider,
                                          float left, float right) {
  GameObject* go = GameObject::Create("Shield", parent);
  // Inactive before the components are added, so that the controller starts listening only when
  // TurnOn shows it, with its handles already filled in.
  go->SetActive(false);
  go->transform().SetLocalPosition({(left + right) / 2, kShieldY, 0});
  go->tag = BallTags::Shield;
  // On the landing line's layer, so that the bar falls under the same layer rules as the line it
  // stands in for.
  go->layer = bottomCollider ? bottomCollider->gameObject()->layer : 0;
  const float width = right - left;
  go->AddComponent<BoxCollider2D>()->SetSize({width, kThickness});
  auto* bar = go->AddComponent<SpriteRenderer>();
  // The sprite name is shared, so a later Build finds it registered and leaves it alone.
  if (!Sprites::Has("shield_bar")) Sprites::RegisterWorldSize("shield_bar", {1, 1});
  bar->sprite = "shield_bar";
  bar->drawMode = SpriteDrawMode::Sliced;
  // Drawn thicker than it collides: 0.16 against 0.1.
  bar->size = {width, kThickness * 1.6f};
  bar->color = Color::FromRGBA(0x5FE3FFE6);
  bar->sortingOrder = kShieldOrder;

  // The hits left, on a small world-space label at the right end of the bar.
  GameObject* label = GameObject::Create("Shield Hp", go);
  // For a bar 6 wide the label's middle is at x 2.45. Its 100 x 44 rect at scale 0.01 covers 1 x
  // 0.44 units, so its lower edge, at 0.32 - 0.22 = 0.1, clears the bar's drawn top at 0.08.
  label->transform().SetLocalPosition({width / 2 - 0.55f, 0.32f, 0});
  label->transform().SetLocalScale({0.01f, 0.01f, 1});
  auto* canvas = label->AddComponent<Canvas>();
  canvas->renderMode = RenderMode::WorldSpace;
  canvas->receivesPointer = false;
  canvas->sortingOrder = kShieldOrder + 1;
  label->AddComponent<RectTransform>()->sizeDelta = {100, 44};
  auto* text = label->AddComponent<Text>();
  text->fontSize = 34;
  text->bold = true;
  text->alignment = TextAnchor::MiddleCenter;
  text->color = Color::FromRGBA(0xBFF4FFFF);
  text->raycastTarget = false;

  auto* shield = go->AddComponent<ShieldController>();
  shield->shieldHpText = text;
  shield->bottomCollider = bottomCollider;
  return shield;
}

}  // namespace rb
