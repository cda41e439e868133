// The brick kinds the game ships and their templates: one inactive template per id with its
// collider and tag, sprite and life label; the preview cell templates; and the sprite registries
// (eight life bands per counted kind, the marked sprites, the preview icons).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"
#include "platform/Math.h"

namespace rb {

class BlockSprite;
class PreviewSprite;
class TemplateCached;

struct BrickKind {
  int id = 0;
  const char* name = "";  // the template object's name
  const char* tag = "";   // what a ball reaching it does ("Block", "Laser", "BallPlus")
  Color color;            // the tint of its sprites
  bool round = false;     // a round collider inside the cell instead of the whole cell
  bool lifeText = true;   // shows its life
};

struct BrickTemplateSet {
  GameObject* root = nullptr;  // inactive holder of every template
  std::shared_ptr<TemplateCached> templates;
  std::shared_ptr<BlockSprite> sprites;
  std::shared_ptr<PreviewSprite> previews;
};

class BrickTemplates {
 public:
  static constexpr float kCellSize = 1.f;       // board units per cell
  static constexpr float kSpriteSize = 0.94f;   // a small gap shows between bricks
  static constexpr float kRoundRadius = 0.32f;  // lasers and the extra-ball pickup
  static constexpr int kSortingOrder = 10;      // bricks draw over the background

  // Every kind the level data may use, by id.
  static const std::vector<BrickKind>& Kinds();
  static const BrickKind* Kind(int id);

  // Sprite names: life bands 0..7 of a counted kind, the one sprite of the others, the marks.
  static std::string BandSprite(int id, int band);
  static std::string DefaultSprite(int id);
  static std::string PreviewIcon(int id);
  static constexpr const char* ThunderSprite = "brick_thunder";
  static constexpr const char* MissileSprite = "brick_missile";
  static constexpr const char* LaserMarkSprite = "brick_laser_mark";

  // Builds the templates under an inactive holder (below `parent` when given), registers their
  // sprites, and installs the template, brick sprite and preview icon registries.
  static BrickTemplateSet Build(GameObject* parent = nullptr);
};

}  // namespace rb
