/*
 * Draws the game's pictures in memory and turns them into SDL textures on first use. A name or
 * shape leads to a recipe, Make draws it as a Pixmap, and FromPixmap uploads it with a chain of
 * smaller levels, from which Art::ForSize picks one. The pixels are kept in sources_ under their
 * texture, so that ExactSize can later resample them to a given size. The textures belong to the
 * book and are freed with it, apart from those it replaces or evicts earlier.
 */
#include "sdl/ArtBook.h"

#include <SDL.h>

#include <algorithm>

#include "platform/Debug.h"
#include "platform/render/Sprite.h"
#include "player/Item.h"
#include "player/ItemDatabase.h"
#include "sdl/ArtGenerator.h"
#include "sdl/IntroArt.h"
#include "sdl/Pixmap.h"
#include "sdl/PlayArt.h"

namespace rb::sdl {
namespace {

constexpr int kDiscKey = -1, kGlowKey = -2, kPanelKey = -3;
constexpr int kPanelSize = 64;
// Shared by the drawn panel, the corner in its recipe and the wall's slice border, which have to
// agree.
constexpr float kPanelRadius = 20;

// Clamps first, then rounds to nearest: 0.5 becomes 128 and 1 becomes 255.
uint8_t Byte(float v) {
  return static_cast<uint8_t>(std::clamp(v, 0.f, 1.f) * 255 + 0.5f);
}

}  // namespace

// Picks the smallest level still at least as tall as asked, so the picture is scaled down and not
// up. With a height of 128 and 40 pixels wanted, 64 is enough and 32 is not, so the 64 level is
// returned. A request above the full height gets level 0, which may be null if its texture could
// not be made.
SDL_Texture* Art::ForSize(float pixels) const {
  SDL_Texture* best = levels[0];
  int h = height;
  for (int i = 1; i < kLevels && levels[i]; ++i) {
    h /= 2;
    if (h < pixels) break;
    best = levels[i];
  }
  return best;
}

// Has to run while the renderer still exists, since SDL frees a renderer's textures together with
// it. sources_ holds the level textures only as keys, so they are freed once, through their Art.
ArtBook::~ArtBook() {
  auto drop = [](Art& art) {
    for (SDL_Texture*& t : art.levels)
      if (t) SDL_DestroyTexture(t), t = nullptr;
  };
  for (auto& [key, sized] : sized_)
    if (sized.texture) SDL_DestroyTexture(sized.texture);
  for (auto& [name, art] : byName_) drop(art);
  for (auto& [key, art] : shapes_) drop(art);
  if (background_) SDL_DestroyTexture(background_);
}

// Gives null for an empty pixmap or when SDL fails, so callers must test the result. The new
// texture is the caller's to destroy.
SDL_Texture* ArtBook::MakeTexture(const Pixmap& p) {
  if (p.width() <= 0 || p.height() <= 0) return nullptr;
  SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                     p.width(), p.height());
  if (!t) {
    Debug::LogError(std::string("[Renderer] cannot make a texture: ") + SDL_GetError());
    return nullptr;
  }
  // The row pitch is width times 4, one byte for each of the four channels.
  SDL_UpdateTexture(t, nullptr, p.pixels().data(), p.width() * 4);
  SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
  return t;
}

// The lower limits on width and height keep a recipe with a zero or tiny size from giving an empty
// picture.
Art ArtBook::Make(const ArtRecipe& recipe) {
  Pixmap p;
  switch (recipe.kind) {
    case ArtKind::Brick:
      p = ArtGenerator::Brick(recipe.look, recipe.band);
      break;
    case ArtKind::Ball:
      p = ArtGenerator::Ball(recipe.skin);
      break;
    case ArtKind::Gun:
      p = ArtGenerator::Gun();
      break;
    case ArtKind::Disc:
      p = ArtGenerator::SoftDisc();
      break;
    case ArtKind::Glow:
      p = ArtGenerator::Glow();
      break;
    case ArtKind::Star:
      p = ArtGenerator::Star();
      break;
    case ArtKind::Coin:
      p = ArtGenerator::Coin();
      break;
    case ArtKind::Gem:
      p = ArtGenerator::Gem();
      break;
    case ArtKind::Hand:
      p = ArtGenerator::Hand();
      break;
    case ArtKind::Panel:
      p = ArtGenerator::RoundedPanel(kPanelSize, kPanelRadius);
      break;
    case ArtKind::Shard:
      p = ArtGenerator::Shard();
      break;
    case ArtKind::Ring:
      p = ArtGenerator::Ring();
      break;
    case ArtKind::Flare:
      p = ArtGenerator::Flare();
      break;
    case ArtKind::Tile:
      p = ArtGenerator::WhiteTile();
      break;
    case ArtKind::WarningGlow:
      p = ArtGenerator::WarningGlow();
      break;
    case ArtKind::SortPiece:
      p = ArtGenerator::SortPiece(recipe.index);
      break;
    case ArtKind::SortSymbol:
      p = ArtGenerator::SortSymbol(recipe.index);
      break;
    case ArtKind::SortTube:
      p = ArtGenerator::SortTube();
      break;
    case ArtKind::UiRounded:
      // The corner is drawn 4 less than the recipe says, but at least 2: 30 becomes 26 and 5
      // becomes 2. The Art keeps the recipe's own number.
      p = UiArt::Rounded(std::max(recipe.width, 8), std::max(recipe.height, 8),
                         std::max(recipe.corner - 4, 2.f));
      break;
    case ArtKind::UiIcon:
      p = UiArt::Icon(recipe.icon, std::max(recipe.width, 16));
      break;
    case ArtKind::UiMissing:
      p = UiArt::Missing(std::max(recipe.width, 16));
      break;
    case ArtKind::TutorialPointer:
      p = IntroArt::Pointer(recipe.width, recipe.height);
      break;
    case ArtKind::IntroPicture:
      p = IntroArt::Picture(static_cast<IntroArt::Subject>(recipe.index), recipe.width,
                            recipe.height);
      break;
    case ArtKind::PlayIcon:
      p = PlayArt::Draw(recipe.index, std::max(recipe.width, 16));
      break;
    case ArtKind::Backdrop:
      p = ArtGenerator::Background(std::max(recipe.width, 16), std::max(recipe.height, 16));
      break;
    case ArtKind::UiBadge:
      p = UiArt::Badge(recipe.icon, recipe.index, std::max(recipe.width, 16));
      break;
  }
  return FromPixmap(p, recipe);
}

Art ArtBook::FromPixmap(const Pixmap& p, const ArtRecipe& recipe) {
  Art art;
  art.width = p.width();
  art.height = p.height();
  art.recipe = recipe;
  Pixmap level = p;
  level.BleedEdges();
  art.levels[0] = MakeTexture(level);
  if (art.levels[0]) sources_[art.levels[0]] = level;
  // The size is tested before halving, so a 128-pixel square goes on to 64, 32, 16 and 8 if
  // kLevels allows, and then stops. The shorter side decides for oblong pictures.
  for (int i = 1; i < Art::kLevels && level.width() >= 16 && level.height() >= 16; ++i) {
    level = level.Downsampled();
    level.BleedEdges();
    art.levels[i] = MakeTexture(level);
    // Each level is stored with its own pixels, so ExactSize works with whichever texture ForSize
    // returned.
    if (art.levels[i]) sources_[art.levels[i]] = level;
  }
  return art;
}

const Art& ArtBook::Get(const std::string& spriteName) {
  auto it = byName_.find(spriteName);
  if (it != byName_.end()) return it->second;
  ArtRecipe recipe = ArtCatalog::RecipeFor(spriteName);
  // Make draws panels with kPanelRadius whatever the recipe says, so the recipe is brought into
  // line before it is stored in the Art.
  if (recipe.kind == ArtKind::Panel) recipe.corner = kPanelRadius;
  return byName_.emplace(spriteName, Make(recipe)).first->second;
}

const Art& ArtBook::Disc() {
  auto it = shapes_.find(kDiscKey);
  if (it == shapes_.end()) it = shapes_.emplace(kDiscKey, Make({ArtKind::Disc})).first;
  return it->second;
}

const Art& ArtBook::Glow() {
  auto it = shapes_.find(kGlowKey);
  if (it == shapes_.end()) it = shapes_.emplace(kGlowKey, Make({ArtKind::Glow})).first;
  return it->second;
}

const Art& ArtBook::Panel() {
  auto it = shapes_.find(kPanelKey);
  if (it == shapes_.end()) {
    ArtRecipe r;
    r.kind = ArtKind::Panel;
    r.corner = kPanelRadius;
    it = shapes_.emplace(kPanelKey, Make(r)).first;
  }
  return it->second;
}

// Keeps a single backdrop and redraws it when the colour or size changes. The old texture is
// destroyed then, so a pointer from an earlier call must not be used after a change. If the
// texture could not be made, the next call tries again.
SDL_Texture* ArtBook::Background(Color c, int width, int height) {
  if (background_ && c == backgroundColor_ && width == backgroundW_ && height == backgroundH_)
    return background_;
  if (background_) SDL_DestroyTexture(background_);
  // The camera's colour in the middle, lighter above and deeper below.
  const Rgba base{Byte(c.r), Byte(c.g), Byte(c.b), 255};
  Pixmap p = ArtGenerator::Background(width, height, Rgba::Mix(base, {90, 80, 200, 255}, 0.3f),
                                      base.Scaled(0.55f));
  background_ = MakeTexture(p);
  // Opaque and drawn first: copied without blending.
  if (background_) SDL_SetTextureBlendMode(background_, SDL_BLENDMODE_NONE);
  backgroundColor_ = c;
  backgroundW_ = width;
  backgroundH_ = height;
  return background_;
}

// Gives null for a texture without stored pixels, such as the backdrop or a result of this method,
// and for sizes outside 1 to 2048, so the caller needs another way to draw.
SDL_Texture* ArtBook::ExactSize(SDL_Texture* texture, int srcX, int srcY, int srcW, int srcH,
                                int width, int height) {
  auto source = sources_.find(texture);
  if (source == sources_.end() || width <= 0 || height <= 0 || width > 2048 || height > 2048)
    return nullptr;
  // Counts requests and serves as the clock for lastUsed; each request stamps one entry, so no two
  // entries share an age.
  ++uses_;
  auto key = std::make_tuple(texture, srcX, srcY, srcW, srcH, width, height);
  auto it = sized_.find(key);
  if (it != sized_.end()) {
    it->second.lastUsed = uses_;
    return it->second.texture;
  }
  constexpr size_t kMaxSized = 768;
  // At 768 entries the cut is the age at index 384, and the entries up to and including it go: 385
  // are dropped and 383 stay. Textures handed out earlier may be among them, so callers should ask
  // again for each use instead of keeping the pointer.
  if (sized_.size() >= kMaxSized) {  // drop the older half
    std::vector<uint64_t> ages;
    for (auto& [k, v] : sized_) ages.push_back(v.lastUsed);
    std::nth_element(ages.begin(), ages.begin() + ages.size() / 2, ages.end());
    const uint64_t cut = ages[ages.size() / 2];
    for (auto i = sized_.begin(); i != sized_.end();) {
      if (i->second.lastUsed <= cut) {
        if (i->second.texture) SDL_DestroyTexture(i->second.texture);
        i = sized_.erase(i);
      } else {
        ++i;
      }
    }
  }
  Pixmap exact = source->second.Resampled(srcX, srcY, srcW, srcH, width, height);
  exact.BleedEdges();
  Sized s{MakeTexture(exact), uses_};
  // A failed texture is stored as null too, so the same request is not drawn again until its entry
  // is evicted.
  sized_[key] = s;
  return s.texture;
}

void ArtBook::RegisterFieldSprites() {
  // World sprites keep the one-unit default size the headless game assumes; the slice border
  // lets sliced walls keep round corners.
  const float border = kPanelRadius + 2;
  // Names already registered are left alone here and below, so a second call changes nothing.
  if (!Sprites::Has("wall"))
    Sprites::Register("wall", {kPanelSize, kPanelSize}, 100, {0.5f, 0.5f},
                      {border, border, border, border});
  for (const char* name : {"ball", "gun", "circle", "hand"})
    if (!Sprites::Has(name)) Sprites::Register(name, {128, 128}, 128);
  // The catalogue's icons (ball skins among them) are drawn by the art book too.
  if (const ItemDatabase* items = ItemDatabase::Instance())
    for (const ItemCollector& collector : items->collectors)
      for (const auto& item : collector.items)
        if (item && !item->icon.empty() && !Sprites::Has(item->icon))
          Sprites::Register(item->icon, {128, 128}, 128);
}

}  // namespace rb::sdl
