// The shipped brick kinds, their templates and sprite registries.
#include "board/BrickTemplates.h"

#include "board/BlockSprite.h"
#include "board/BlockTarget.h"
#include "board/BlockView.h"
#include "board/PreviewItem.h"
#include "board/PreviewSprite.h"
#include "board/TemplateCached.h"
#include "platform/Collider2D.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shooting/Ball.h"

namespace rb {
namespace {

// Turns one table of brick kinds into what the board spawns from. Build walks the table and, for
// each kind, makes a brick and a preview cell, stores both at the index equal to the kind's id,
// and records the names of its life-band sprites or of its single sprite. The name helpers serve
// the templates, the sprite records and the size registration alike, so the three stay in step.
// The registries are installed last, once they are filled.
constexpr Color Rgb(uint32_t rgb) {
  return Color::FromRGBA((rgb << 8) | 0xFF);
}

// Canvas units per board unit of the life label.
constexpr float kLabelUnits = 100.f;

GameObject* Child(const std::string& name, GameObject* parent) {
  return GameObject::Create(name, parent);
}

// The label is a canvas of its own inside the brick, so it moves and hides with it. It draws at
// order 11, one above the sprite's 10. Kinds without life text skip this call and leave m_textHP
// empty.
void AddLifeLabel(GameObject* brick, BlockTarget* target) {
  GameObject* label = Child("Life", brick);
  auto* canvas = label->AddComponent<Canvas>();
  canvas->renderMode = RenderMode::WorldSpace;
  canvas->sortingOrder = BrickTemplates::kSortingOrder + 1;
  canvas->receivesPointer = false;
  label->AddComponent<RectTransform>()->sizeDelta = {kLabelUnits, kLabelUnits};
  // Shrinks the 100 by 100 canvas to one board unit, so the font size of 42 comes out as 0.42 of a
  // cell.
  label->transform().SetLocalScale({1 / kLabelUnits, 1 / kLabelUnits, 1});

  GameObject* textObject = Child("Text", label);
  textObject->AddComponent<RectTransform>()->Stretch();
  auto* text = textObject->AddComponent<Text>();
  text->fontSize = 42;
  text->bold = true;
  text->alignment = TextAnchor::MiddleCenter;
  text->color = Color::white();
  text->raycastTarget = false;
  text->wrap = false;
  target->m_textHP = text;
}

// The collider, BlockView and BlockTarget share the tagged root object, where GameLoader looks for
// the descriptor. The sprite sits on a child.
GameObject* BuildBrick(const BrickKind& kind, GameObject* holder) {
  GameObject* brick = Child(kind.name, holder);
  brick->tag = kind.tag;
  if (kind.round) {
    brick->AddComponent<CircleCollider2D>()->SetRadius(BrickTemplates::kRoundRadius);
  } else {
    brick->AddComponent<BoxCollider2D>()->SetSize(
        {BrickTemplates::kCellSize, BrickTemplates::kCellSize});
  }
  brick->AddComponent<BlockView>();
  auto* target = brick->AddComponent<BlockTarget>();

  GameObject* iconObject = Child("Icon", brick);
  auto* icon = iconObject->AddComponent<SpriteRenderer>();
  // Counted kinds start on band 0 because RegisterSprites registers only band names for them, not
  // the plain default name.
  icon->sprite = BlockId::IsCounted(kind.id) ? BrickTemplates::BandSprite(kind.id, 0)
                                             : BrickTemplates::DefaultSprite(kind.id);
  icon->color = kind.color;
  icon->sortingOrder = BrickTemplates::kSortingOrder;
  target->blockIcon = icon;
  if (kind.lifeText) AddLifeLabel(brick, target);
  return brick;
}

// The preview is made of UI parts. Its icon gets a tint but no sprite here, because GameLoader
// passes the icon to PreviewItem::Init when it spawns the cell.
GameObject* BuildPreview(const BrickKind& kind, GameObject* holder) {
  const float cell = PreviewItem::kCellSize;
  GameObject* preview = Child(std::string("Preview ") + kind.name, holder);
  preview->AddComponent<RectTransform>()->Place({0, 1}, {0, 0}, {cell, cell});
  auto* item = preview->AddComponent<PreviewItem>();

  GameObject* iconObject = Child("Icon", preview);
  // Centred and 6 units smaller than the cell, which leaves a margin of 3 on each side.
  iconObject->AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {cell - 6, cell - 6});
  auto* image = iconObject->AddComponent<Image>();
  image->color = kind.color;
  image->raycastTarget = false;
  item->icon = image;

  if (kind.lifeText) {
    GameObject* textObject = Child("HP", preview);
    textObject->AddComponent<RectTransform>()->Stretch();
    auto* text = textObject->AddComponent<Text>();
    text->fontSize = 28;
    text->bold = true;
    text->alignment = TextAnchor::MiddleCenter;
    text->color = Color::white();
    text->raycastTarget = false;
    item->txtHP = text;
  }
  return preview;
}

// The names registered here must match those Build stores in the sprite records. Round kinds are 2
// * 0.32 = 0.64 units wide, the size of their collider; the others take 0.94 of a cell.
void RegisterSprites() {
  const Vector2 size{BrickTemplates::kSpriteSize, BrickTemplates::kSpriteSize};
  const Vector2 roundSize{2 * BrickTemplates::kRoundRadius, 2 * BrickTemplates::kRoundRadius};
  for (const BrickKind& kind : BrickTemplates::Kinds()) {
    if (BlockId::IsCounted(kind.id)) {
      for (int band = 0; band < BlockSpriteInfo::kBands; ++band)
        Sprites::RegisterWorldSize(BrickTemplates::BandSprite(kind.id, band), size);
    } else {
      Sprites::RegisterWorldSize(BrickTemplates::DefaultSprite(kind.id),
                                 kind.round ? roundSize : size);
    }
    Sprites::Register(BrickTemplates::PreviewIcon(kind.id), {74, 74});
  }
  for (const char* marked : {BrickTemplates::ThunderSprite, BrickTemplates::MissileSprite,
                             BrickTemplates::LaserMarkSprite})
    Sprites::RegisterWorldSize(marked, size);
}

}  // namespace

const std::vector<BrickKind>& BrickTemplates::Kinds() {
  // The columns are id, object name, tag, tint, round collider and life text. The ids leave gaps,
  // such as 2 to 6. Ids 22 to 25 lie past ExtraBall, so IsCounted takes them as ordinary bricks.
  static const std::vector<BrickKind> kinds = {
      {BlockId::Normal, "Brick", "Block", Rgb(0x3FA7F0), false, true},
      {BlockId::RowBreaker, "Row Breaker", "Block", Rgb(0xF0A03F), false, true},
      {BlockId::ColumnBreaker, "Column Breaker", "Block", Rgb(0xF07A3F), false, true},
      {BlockId::CrossBreaker, "Cross Breaker", "Block", Rgb(0xE8553F), false, true},
      {BlockId::AreaBreaker, "Area Breaker", "Block", Rgb(0xD6336C), false, true},
      {BlockId::RowLaser, "Row Laser", "Laser", Rgb(0x52E3C2), true, false},
      {BlockId::ColumnLaser, "Column Laser", "Laser", Rgb(0x52C8E3), true, false},
      {BlockId::CrossLaser, "Cross Laser", "Laser", Rgb(0x8C7CF0), true, false},
      {BlockId::ExtraBall, "Extra Ball", "BallPlus", Rgb(0x7BE35A), true, false},
      {22, "Brick Green", "Block", Rgb(0x4CC27A), false, true},
      {23, "Brick Violet", "Block", Rgb(0x9B6CF0), false, true},
      {24, "Brick Pink", "Block", Rgb(0xF06CB4), false, true},
      {25, "Brick Gold", "Block", Rgb(0xE8C23F), false, true},
  };
  return kinds;
}

// The pointer leads into the static table, so it stays valid after the call. An id without a row,
// 0 included, gives null.
const BrickKind* BrickTemplates::Kind(int id) {
  for (const BrickKind& kind : Kinds())
    if (kind.id == id) return &kind;
  return nullptr;
}

// Kind 7 in band 3 gives "brick_7_3".
std::string BrickTemplates::BandSprite(int id, int band) {
  return "brick_" + std::to_string(id) + "_" + std::to_string(band);
}

std::string BrickTemplates::DefaultSprite(int id) {
  return "brick_" + std::to_string(id);
}

std::string BrickTemplates::PreviewIcon(int id) {
  return "preview_" + std::to_string(id);
}

BrickTemplateSet BrickTemplates::Build(GameObject* parent) {
  BrickTemplateSet set;
  set.root = GameObject::Create("Brick Templates", parent);
  set.root->SetActive(false);  // templates never run; the pool's copies do
  set.templates = std::make_shared<TemplateCached>();
  set.sprites = std::make_shared<BlockSprite>();
  set.previews = std::make_shared<PreviewSprite>();

  int maxId = 0;
  for (const BrickKind& kind : Kinds()) maxId = std::max(maxId, kind.id);
  // The largest id is 25, so the lists get 26 slots and an id is its own index. Ids without a kind
  // keep a default slot.
  set.templates->Blocks.resize(maxId + 1);
  set.templates->BlockPreviews.resize(maxId + 1);
  set.previews->Data.resize(maxId + 1);

  for (const BrickKind& kind : Kinds()) {
    GameObject* brick = BuildBrick(kind, set.root);
    set.templates->Blocks[kind.id] = brick->GetComponent<BlockTarget>();
    GameObject* preview = BuildPreview(kind, set.root);
    set.templates->BlockPreviews[kind.id] = preview->GetComponent<PreviewItem>();
    set.previews->Data[kind.id] = PreviewIcon(kind.id);

    BlockSpriteInfo info;
    info.blockID = kind.id;
    if (BlockId::IsCounted(kind.id)) {
      for (int band = 0; band < BlockSpriteInfo::kBands; ++band)
        info.blockSprites[band] = BandSprite(kind.id, band);
      info.defaultSprite = BandSprite(kind.id, 0);
    } else {
      // Lasers and the extra ball have no life bands, so one sprite serves whatever their life.
      info.useDefault = true;
      info.defaultSprite = DefaultSprite(kind.id);
    }
    set.sprites->blockSpriteInfos.push_back(info);
  }
  set.sprites->thunderBrickSprite = ThunderSprite;
  set.sprites->missileBrickSprite = MissileSprite;
  set.sprites->laserBrickSprite = LaserMarkSprite;
  RegisterSprites();

  // Keep a ball template already registered by the play field.
  if (TemplateCached* previous = TemplateCached::Instance()) set.templates->Ball = previous->Ball;
  // The ball has to be carried over before this call, while the instance is still the previous
  // set.
  TemplateCached::SetInstance(set.templates);
  BlockSprite::SetInstance(set.sprites);
  PreviewSprite::SetInstance(set.previews);
  return set;
}

}  // namespace rb
