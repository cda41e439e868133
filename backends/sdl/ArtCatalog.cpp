/*
 * Turns a sprite name into the recipe for drawing it. RecipeFor tries the brick registry first,
 * then the interface names, both with the name's case as given, and last a set of lowercase rules
 * that ends in a plain panel. The first match wins, so the order of the tests is part of the
 * behaviour. Nothing is stored here: an answer depends on what the brick, preview and sprite
 * registries hold at the time of the call, so they need to be filled first.
 */
#include "sdl/ArtCatalog.h"

#include <algorithm>
#include <cctype>
#include <charconv>

#include "board/BlockSprite.h"
#include "board/BlockView.h"
#include "board/PreviewSprite.h"
#include "platform/render/Sprite.h"
#include "sdl/IntroArt.h"
#include "sdl/PlayArt.h"

namespace rb::sdl {
namespace {

bool StartsWith(const std::string& s, const char* prefix) {
  // Searching backwards from position 0 can match only at the start, so the rest of the string is
  // not scanned.
  return s.rfind(prefix, 0) == 0;
}

bool Contains(const std::string& s, const char* part) {
  return s.find(part) != std::string::npos;
}

std::string Lower(std::string s) {
  // The cast to unsigned char is needed because tolower is undefined for negative char values.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The number after the last '_' ("ball_63" -> 63), or -1.
int TrailingNumber(const std::string& s) {
  size_t at = s.find_last_of('_');
  if (at == std::string::npos || at + 1 >= s.size()) return -1;
  int n = -1;
  auto [end, ec] = std::from_chars(s.data() + at + 1, s.data() + s.size(), n);
  // The number must run to the end of the name: "ball_6x" gives -1, and so does a value too large
  // for an int.
  return ec == std::errc() && end == s.data() + s.size() ? n : -1;
}

ArtRecipe BrickRecipe(BrickLook look, int band) {
  ArtRecipe r;
  r.kind = ArtKind::Brick;
  r.look = look;
  // Bands outside 0..7 are pulled to the nearest end, so a parsed band of 9 draws as 7.
  r.band = band < 0 ? 0 : (band > 7 ? 7 : band);
  r.ownColors = true;
  return r;
}

// Compares names exactly, case included. `out` is written only on a match, so after a false return
// the caller can go on with the same recipe.
bool FromBrickRegistry(const std::string& name, ArtRecipe& out) {
  const BlockSprite* sprites = BlockSprite::Instance();
  // Without a board registry the name is left to the "brick_" rules at the end of RecipeFor.
  if (!sprites) return false;
  // The comma expression fills `out` and then returns true. The three marked bricks have no life
  // bands of their own and use the middle band 3.
  if (name == sprites->thunderBrickSprite) return out = BrickRecipe(BrickLook::Thunder, 3), true;
  if (name == sprites->missileBrickSprite) return out = BrickRecipe(BrickLook::Missile, 3), true;
  if (name == sprites->laserBrickSprite) return out = BrickRecipe(BrickLook::LaserMark, 3), true;
  // Kinds are searched in registry order, so when two share a sprite name the earlier one decides
  // the look.
  for (const BlockSpriteInfo& info : sprites->blockSpriteInfos) {
    for (int band = 0; band < BlockSpriteInfo::kBands; ++band)
      if (info.blockSprites[band] == name)
        return out = BrickRecipe(ArtCatalog::LookOfKind(info.blockID), band), true;
    if (info.defaultSprite == name)
      return out = BrickRecipe(ArtCatalog::LookOfKind(info.blockID), 0), true;
  }
  // Preview icons of the start popup show the kind at a middle band.
  if (const PreviewSprite* previews = PreviewSprite::Instance())
    for (size_t id = 0; id < previews->Data.size(); ++id)
      if (!previews->Data[id].empty() && previews->Data[id] == name)
        return out = BrickRecipe(ArtCatalog::LookOfKind(static_cast<int>(id)), 3), true;
  return false;
}

// The interface's sprites (data/ui/Sprites.txt): drawn at their record's size.
bool FromInterface(const std::string& name, ArtRecipe& out) {
  // Takes size and corner from the sprite's record. The recipe holds a single corner, read from
  // the left border. Returning true lets callers end with `return sized(...)`.
  auto sized = [&](ArtKind kind) {
    const Sprite& s = Sprites::Get(name);
    out.kind = kind;
    out.width = static_cast<int>(s.pixelSize.x);
    out.height = static_cast<int>(s.pixelSize.y);
    out.corner = s.border.left;
    return true;
  };
  if (UiIcon icon = UiArt::IconOf(name); icon != UiIcon::None) {
    out.icon = icon;
    return sized(ArtKind::UiIcon);
  }
  // The level flow's pictures: the powerups and boosters in their own colours, and its icons.
  if (int play = PlayArt::KindOf(name)) {
    out.index = play;
    out.ownColors = PlayArt::OwnColors(play);
    if (!Sprites::Has(name)) {  // a world sprite (the missile): a picture of its own size
      out.kind = ArtKind::PlayIcon;
      out.width = out.height = 128;
      return true;
    }
    return sized(ArtKind::PlayIcon);
  }
  int colour = 0;
  // BadgeOf also fills `colour`, which goes into the recipe as its index.
  if (UiIcon glyph = UiArt::BadgeOf(name, colour); glyph != UiIcon::None) {
    out.kind = ArtKind::UiBadge;
    out.icon = glyph;
    out.index = colour;
    out.ownColors = true;
    const bool listed = Sprites::Has(name);
    // Badges are square: the record's width serves both sides, and an unlisted badge is 128
    // pixels.
    out.width = out.height = listed ? static_cast<int>(Sprites::Get(name).pixelSize.x) : 128;
    return true;
  }
  if (name == "ui_missing") return sized(ArtKind::UiMissing);
  if (name == "backdrop") {
    sized(ArtKind::Backdrop);
    out.ownColors = true;
    return true;
  }
  // Brick pictures in the interface ("tile_<kind>_<band>"): the board's own brick art.
  if (name.rfind("tile_", 0) == 0) {
    // "tile_23_4" gives id 23 and band 4, which is a striped brick in band 4. A missing or
    // unreadable band stays 0, and a name without a valid id falls through to the tests below.
    int id = -1, band = 0;
    const std::string rest = name.substr(5);
    auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), id);
    if (ec == std::errc() && id >= 0) {
      if (end != rest.data() + rest.size() && *end == '_')
        std::from_chars(end + 1, rest.data() + rest.size(), band);
      out = BrickRecipe(ArtCatalog::LookOfKind(id), band);
      return true;
    }
  }
  // The names tested from here on count only when they have a sprite record.
  if (!Sprites::Has(name)) return false;
  if (IntroArt::IsPointer(name)) return sized(ArtKind::TutorialPointer);
  if (IntroArt::Subject subject = IntroArt::SubjectOf(name); subject != IntroArt::Subject::None) {
    out.index = static_cast<int>(subject);
    return sized(ArtKind::IntroPicture);
  }
  if (name == "panel" || name == "button" || name == "item_slot" || name == "switch_track")
    return sized(ArtKind::UiRounded);
  if (name == "switch_knob") {
    // The knob is the shared disc shape, so the recipe carries no size.
    out.kind = ArtKind::Disc;
    return true;
  }
  return false;
}

}  // namespace

BrickLook ArtCatalog::LookOfKind(int id) {
  switch (id) {
    case BlockId::RowBreaker:
      return BrickLook::RowBreaker;
    case BlockId::ColumnBreaker:
      return BrickLook::ColumnBreaker;
    case BlockId::CrossBreaker:
      return BrickLook::CrossBreaker;
    case BlockId::AreaBreaker:
      return BrickLook::AreaBreaker;
    case BlockId::RowLaser:
      return BrickLook::RowLaser;
    case BlockId::ColumnLaser:
      return BrickLook::ColumnLaser;
    case BlockId::CrossLaser:
      return BrickLook::CrossLaser;
    case BlockId::ExtraBall:
      return BrickLook::ExtraBall;
    case BlockId::Normal:
      return BrickLook::Plain;
    default: {
      // The ordinary kinds from 22 up take the other surfaces in turn.
      static constexpr BrickLook kOrdinary[] = {BrickLook::Faceted, BrickLook::Striped,
                                                BrickLook::Studded, BrickLook::Framed};
      // Among the ids that get this far, 22 is faceted, 25 framed and 26 faceted again. The check
      // against 22 also keeps the index from going negative.
      return id >= 22 ? kOrdinary[(id - 22) % 4] : BrickLook::Plain;
    }
  }
}

ArtRecipe ArtCatalog::RecipeFor(const std::string& spriteName) {
  ArtRecipe r;
  if (FromBrickRegistry(spriteName, r)) return r;
  if (FromInterface(spriteName, r)) return r;
  // Lowercased only now, because the registry and interface lookups above need the name's own
  // case.
  const std::string name = Lower(spriteName);
  if (name == "ball" || StartsWith(name, "ball_")) {
    r.kind = ArtKind::Ball;
    // "ball_63" becomes skin 2 and "ball_5" skin 5; a plain "ball" has no number and becomes skin
    // 0.
    int n = TrailingNumber(name);
    // Shop skins are numbered from 61; other numbers are taken as they are.
    r.skin = n >= 61 ? n - 61 : (n > 0 ? n : 0);
    return r;
  }
  if (StartsWith(name, "fx_")) {
    if (name == "fx_shard") return r.kind = ArtKind::Shard, r;
    if (name == "fx_ring") return r.kind = ArtKind::Ring, r;
    if (name == "fx_flare") return r.kind = ArtKind::Flare, r;
    if (name == "fx_tile") return r.kind = ArtKind::Tile, r;
    if (name == "fx_warning") return r.kind = ArtKind::WarningGlow, r;
    // An effect name not listed above becomes a glow and never reaches the substring tests further
    // down.
    return r.kind = ArtKind::Glow, r;
  }
  if (name == "gun") return r.kind = ArtKind::Gun, r;
  // The sort mode's sprite set: sort_tube, sort_piece_<colour>, sort_symbol_<colour>.
  if (name == "sort_tube") return r.kind = ArtKind::SortTube, r.ownColors = true, r;
  if (StartsWith(name, "sort_piece_") || StartsWith(name, "sort_symbol_")) {
    r.kind = StartsWith(name, "sort_piece_") ? ArtKind::SortPiece : ArtKind::SortSymbol;
    // A name without a readable number takes colour 0.
    r.index = std::max(TrailingNumber(name), 0);
    r.ownColors = true;
    return r;
  }
  if (name == "hand" || Contains(name, "pointer") || Contains(name, "finger"))
    return r.kind = ArtKind::Hand, r;
  if (name == "circle" || name == "dot" || name == "disc" || Contains(name, "knob"))
    return r.kind = ArtKind::Disc, r;
  // These tests look anywhere in the name, so their order settles mixed names: "star_glow" is a
  // glow, and "coin_star" is a star.
  if (Contains(name, "glow") || Contains(name, "particle") || Contains(name, "spark"))
    return r.kind = ArtKind::Glow, r;
  if (Contains(name, "star")) return r.kind = ArtKind::Star, r;
  if (Contains(name, "coin")) return r.kind = ArtKind::Coin, r;
  if (Contains(name, "gem") || Contains(name, "diamond")) return r.kind = ArtKind::Gem, r;
  // Bricks named like the board names them, when no registry is installed.
  if (StartsWith(name, "brick_")) {
    // The marked bricks have no id in their names, so they are matched whole before a number is
    // looked for.
    if (name == "brick_thunder") return BrickRecipe(BrickLook::Thunder, 3);
    if (name == "brick_missile") return BrickRecipe(BrickLook::Missile, 3);
    if (name == "brick_laser_mark") return BrickRecipe(BrickLook::LaserMark, 3);
    // "brick_24_5" gives kind 24, the studded surface, in band 5; "brick_24" alone gives band 0.
    int id = -1, band = 0;
    std::string rest = name.substr(6);
    auto [end, ec] = std::from_chars(rest.data(), rest.data() + rest.size(), id);
    if (ec == std::errc() && id >= 0) {
      if (end != rest.data() + rest.size() && *end == '_')
        std::from_chars(end + 1, rest.data() + rest.size(), band);
      return BrickRecipe(LookOfKind(id), band);
    }
  }
  // The last resort, also reached by "brick_" names without a valid id. ownColors stays false, so
  // the panel takes the sprite's tint.
  r.kind = ArtKind::Panel;
  r.corner = 18;
  return r;
}

}  // namespace rb::sdl
