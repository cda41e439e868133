/*
 * Builds the main scene's play field in code and returns pointers to the parts other code needs.
 * Small helpers create the named objects, sprites, walls, guide lines and markers, and
 * BuildPlayField assembles them from the PlayFieldLayout constants. The order matters where one
 * part feeds another: the bottom wall comes before the shield that takes its collider, and the
 * camera, ball parent and ball template come before the gun that refers to them.
 * ConfigureBoardLoader is called afterwards, since it needs the finished board container.
 */
#include "scenes/PlayField.h"

#include <string>

#include "board/GameLoader.h"
#include "board/TemplateCached.h"
#include "game/GameController.h"
#include "platform/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "powerups/ShieldController.h"
#include "shooting/Ball.h"
#include "shooting/Gun.h"

namespace rb {
namespace {

using L = PlayFieldLayout;
// Bricks stand on whole rows and are one unit high, so the line half a unit under the loss height
// of -3 is the lower edge of the last safe row. Changing either constant alone stops the build.
static_assert(L::LoseLine == GameController::kLossBelowY - 0.5f,
              "the losing line lies half a row under the rules' loss height");

// Sorting orders of the field's world items, back to front.
constexpr int kOrderWalls = 0;
// The gaps leave room for neighbours: markers use kOrderGuide + 1 = 6, above the lines but below
// the balls, and the shoot count uses kOrderGun + 1 = 26.
constexpr int kOrderGuide = 5;
constexpr int kOrderBalls = 20;
constexpr int kOrderGun = 25;
constexpr int kOrderHand = 40;

// `at` is local to the parent, so the field moves as a whole with its root, except for lines drawn
// in world space.
GameObject* Child(const std::string& name, GameObject* parent, Vector3 at = Vector3::zero()) {
  GameObject* go = GameObject::Create(name, parent);
  go->transform().SetLocalPosition(at);
  return go;
}

// Starts in sliced mode, where `size` sets the drawn extent; callers that want the plain sprite
// switch drawMode on the returned renderer.
SpriteRenderer* AddSprite(GameObject* go, const std::string& sprite, Vector2 size, Color color,
                          int order) {
  auto* renderer = go->AddComponent<SpriteRenderer>();
  renderer->sprite = sprite;
  renderer->color = color;
  renderer->sortingOrder = order;
  renderer->drawMode = SpriteDrawMode::Sliced;
  renderer->size = size;
  return renderer;
}

// A wall is a box whose inner face lies on the field's edge, so a ball that ends up touching it
// is pushed back inside rather than through.
GameObject* Wall(const std::string& name, GameObject* parent, Vector2 center, Vector2 size,
                 const std::string& tag) {
  GameObject* go = Child(name, parent, Vector3(center.x, center.y, 0));
  go->tag = tag;
  go->layer = FieldLayers::Wall;
  go->AddComponent<BoxCollider2D>()->SetSize(size);
  AddSprite(go, "wall", size, Color::FromRGBA(0x2B3350FF), kOrderWalls);
  return go;
}

// The points are world positions and the line starts disabled, so nothing is drawn until it is
// enabled; `points` only reserves their number.
LineRenderer* GuideLine(const std::string& name, GameObject* parent, int points, Color color) {
  GameObject* go = Child(name, parent);
  auto* line = go->AddComponent<LineRenderer>();
  line->useWorldSpace = true;
  line->SetPositionCount(points);
  line->startWidth = line->endWidth = 0.12f;
  line->startColor = line->endColor = color;
  line->sortingOrder = kOrderGuide;
  line->material.style = "dotted";
  line->material.SetFloat("_RepeatCount", 0);
  line->SetEnabled(false);
  return line;
}

// Created inactive and sorted one step over the guide lines, so a marker covers the line's dots
// where they meet.
GameObject* Marker(const std::string& name, GameObject* parent, Color color) {
  GameObject* go = Child(name, parent);
  AddSprite(go, "circle", {0.4f, 0.4f}, color, kOrderGuide + 1);
  go->SetActive(false);
  return go;
}

}  // namespace

// Creates a new set of objects on each call and also replaces the shared ball template, so the
// latest field built is the one whose ball is registered.
PlayField BuildPlayField(GameObject* parent) {
  PlayField field;
  field.root = Child("Play Field", parent);

  field.cameraRig = Child("Camera Rig", field.root);
  GameObject* cameraObject = Child("Main Camera", field.cameraRig, Vector3(0, 0, -10));
  cameraObject->tag = "MainCamera";
  // An orthographic size of 10 shows 20 units of height, which takes in the walls from y -7 to 7
  // with room above and below. Both cameras share the size and the rig, so they frame the same
  // area and shake together.
  field.camera = cameraObject->AddComponent<Camera>();
  field.camera->orthographicSize = L::CameraSize;
  field.camera->backgroundColor = Color::FromRGBA(0x151A2EFF);
  GameObject* uiCameraObject = Child("UI Camera", field.cameraRig, Vector3(0, 0, -10));
  field.uiCamera = uiCameraObject->AddComponent<Camera>();
  field.uiCamera->orthographicSize = L::CameraSize;

  // The side walls cover the corners of the top and bottom walls, so no cast slips between two.
  const float t = L::WallThickness;
  // The field is 9 by 12 units and the walls 1 thick, giving height 12 + 2 = 14 and width 9 + 2 =
  // 11. The left wall is centred at x -5 and spans -5.5 to -4.5, so its inner face is exactly the
  // field's edge.
  const float height = (L::Top - L::Bottom) + 2 * t;
  const float width = (L::Right - L::Left) + 2 * t;
  const float midY = (L::Top + L::Bottom) / 2;
  field.walls.push_back(
      Wall("Wall Left", field.root, {L::Left - t / 2, midY}, {t, height}, "Wall"));
  field.walls.push_back(
      Wall("Wall Right", field.root, {L::Right + t / 2, midY}, {t, height}, "Wall"));
  field.walls.push_back(Wall("Wall Top", field.root, {0, L::Top + t / 2}, {width, t}, "Wall"));
  // Kept out of `walls` and given its own tag, which sets the landing side apart from the three
  // walls that share the "Wall" tag.
  field.wallBottom =
      Wall("Wall Bottom", field.root, {0, L::Bottom - t / 2}, {width, t}, BallTags::WallBottom);
  // The landing line, a faint edge on top of the bottom wall, and the losing line over the
  // board, red: a brick that comes down across it loses the level.
  auto edge = [](GameObject* parent, const char* name, float y, float width, Color color) {
    GameObject* lineObject = Child(name, parent);
    auto* line = lineObject->AddComponent<LineRenderer>();
    // The end points are world coordinates, so the same helper works under the bottom wall, which
    // is offset, and under the root.
    line->useWorldSpace = true;
    line->SetPositionCount(2);
    line->SetPosition(0, Vector3(L::Left, y, 0));
    line->SetPosition(1, Vector3(L::Right, y, 0));
    line->startWidth = line->endWidth = width;
    line->startColor = line->endColor = color;
    line->sortingOrder = kOrderWalls + 1;
    return lineObject;
  };
  edge(field.wallBottom, "Bottom Line", L::Bottom, 0.05f, Color{1, 1, 1, 0.22f});
  field.loseLine = edge(field.root, "Lose Line", L::LoseLine, 0.06f, Color::FromRGBA(0xFF5A6EE6));
  field.shield = ShieldController::Build(field.root, field.wallBottom->GetComponent<Collider2D>(),
                                         L::Left, L::Right);

  field.boardContainer = Child("Board", field.root);

  field.ballParent = Child("Balls", field.root);

  // The ball template stays inactive; the pool hands out copies.
  GameObject* templates = Child("Templates", field.root);
  // Switched off before the ball is created beneath it, so the template is never active in the
  // scene, not even while it is being set up.
  templates->SetActive(false);
  GameObject* ballObject = Child("Ball", templates);
  ballObject->layer = FieldLayers::Ball;
  ballObject->tag = "Ball";
  auto* ballIcon = AddSprite(ballObject, "ball", {1, 1}, Color::white(), kOrderBalls);
  ballIcon->drawMode = SpriteDrawMode::Simple;
  field.ballTemplate = ballObject->AddComponent<Ball>();
  field.ballTemplate->radius = L::BallRadius;
  field.ballTemplate->icon = ballIcon;
  field.ballTemplate->layerMaskCollision = FieldLayers::kBallCollisionMask;
  // The scale is the diameter: 2 * 0.2 = 0.4, which brings a one-unit sprite to the size of the
  // ball's radius. Radius and scale must change together, or the ball would look larger or smaller
  // than it collides.
  ballObject->transform().SetLocalScale(Vector3(2 * L::BallRadius, 2 * L::BallRadius, 1));
  TemplateCached::Instance()->Ball = field.ballTemplate;

  GameObject* gunObject = Child("Gun", field.root, Vector3(0, L::GunY, 0));
  AddSprite(gunObject, "gun", {0.8f, 0.8f}, Color::FromRGBA(0xFFD23FFF), kOrderGun)->drawMode =
      SpriteDrawMode::Simple;
  Gun* gun = gunObject->AddComponent<Gun>();
  field.gun = gun;
  // The same mask and radius as the ball template, so the aim is traced against the layers a ball
  // can really hit.
  gun->layerMaskGuideLine = FieldLayers::kBallCollisionMask;
  gun->ballRadius = L::BallRadius;
  gun->reaptCountPerUnit = L::GuideDotsPerUnit;
  gun->ballParent = field.ballParent;
  gun->ballTemplate = field.ballTemplate;
  gun->mainCamera = field.camera;

  GameObject* guide = Child("Guide", field.root);
  gun->guideLine = GuideLine("Guide Line", guide, 3, Color{1, 1, 1, 0.85f});
  gun->perfectLine = GuideLine("Golden Line", guide, 5, Color::FromRGBA(0xFFC83CFF));
  // An alias, not a third line: whatever is done through dotLine shows on guideLine too.
  gun->dotLine = gun->guideLine;
  gun->pointDefault = Marker("Point Default", guide, Color{1, 1, 1, 0.6f});
  // Three collision markers fill the gun's array by index; they share the golden line's colour.
  for (int i = 0; i < 3; ++i)
    gun->pointCollision[i] =
        Marker("Point Collision " + std::to_string(i), guide, Color::FromRGBA(0xFFC83CFF));

  // A world-space label: 200 x 60 canvas units at a hundredth of a unit each.
  GameObject* countObject = Child("Shoot Count", field.root, Vector3(0, L::Bottom - 0.45f, 0));
  countObject->transform().SetLocalScale(Vector3(0.01f, 0.01f, 1));
  auto* countCanvas = countObject->AddComponent<Canvas>();
  countCanvas->renderMode = RenderMode::WorldSpace;
  // Together with raycastTarget below, this keeps the label from taking the pointer input that
  // aims the gun.
  countCanvas->receivesPointer = false;
  countCanvas->sortingOrder = kOrderGun + 1;
  countObject->AddComponent<RectTransform>()->sizeDelta = {200, 60};
  auto* count = countObject->AddComponent<Text>();
  count->text = "x0";
  count->fontSize = 36;
  count->bold = true;
  count->alignment = TextAnchor::MiddleCenter;
  count->color = Color::white();
  count->raycastTarget = false;
  gun->txtShootCount = count;

  GameObject* handGroup = Child("Hand Group", field.root);
  GameObject* hand = Child("Hand", handGroup, Vector3(-4, -2, 0));
  AddSprite(hand, "hand", {1.2f, 1.2f}, Color::white(), kOrderHand)->drawMode =
      SpriteDrawMode::Simple;
  // The aiming hint under the hand's sweep, between the bottom line and the gun, shown and
  // hidden with it (the very first level).
  GameObject* hintObject = Child("Aim Hint", handGroup, Vector3(0, -4.3f, 0));
  // At this scale the 860 x 90 box is 8.6 x 0.9 units, just inside the 9-unit field width; a wider
  // box would reach over the side walls.
  hintObject->transform().SetLocalScale(Vector3(0.01f, 0.01f, 1));
  auto* hintCanvas = hintObject->AddComponent<Canvas>();
  hintCanvas->renderMode = RenderMode::WorldSpace;
  hintCanvas->receivesPointer = false;
  hintCanvas->sortingOrder = kOrderHand;
  hintObject->AddComponent<RectTransform>()->sizeDelta = {860, 90};
  auto* hint = hintObject->AddComponent<Text>();
  hint->text = "Drag to aim, release to shoot";
  hint->fontSize = 50;
  hint->bold = true;
  hint->alignment = TextAnchor::MiddleCenter;
  hint->color = Color::white();
  hint->outline = true;
  hint->outlineColor = Color::FromRGBA(0x1A1030FF);
  hint->effectDistance = {3, -3};
  hint->raycastTarget = false;
  // Hidden through the group, so hand and hint appear together; the gun gets the hand for itself
  // as well as the group.
  handGroup->SetActive(false);
  gun->hand = hand;
  gun->handGroup = handGroup;
  return field;
}

// The container sits at the field root's origin, so the offsets are field coordinates: column 0
// lands at x -4 and column 8 at -4 + 8 = 4. Call it before a board is loaded, so that the blocks
// go into this container.
void ConfigureBoardLoader(GameLoader& loader, const PlayField& field) {
  loader.blockContainer = field.boardContainer;
  loader.offsetX = PlayFieldLayout::BoardOffsetX;
  loader.offsetY = PlayFieldLayout::BoardOffsetY;
}

}  // namespace rb
