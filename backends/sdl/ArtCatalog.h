// Which generated picture a sprite name stands for. Brick names are looked up in the brick
// sprite registry the board installs (so they follow its kinds and life bands whatever they
// are called); the field's and the shop's names by their shape; anything else is a tinted
// rounded panel, so an unknown name still draws something sensible.
#pragma once

#include <string>

#include "sdl/ArtGenerator.h"
#include "sdl/UiArt.h"

namespace rb::sdl {

enum class ArtKind {
  Brick,
  Ball,
  Gun,
  Disc,
  Glow,
  Star,
  Coin,
  Gem,
  Hand,
  Panel,
  SortPiece,   // a puzzle ball in colour `index`
  SortSymbol,  // the shape drawn on pieces of colour `index`
  SortTube,
  // Effect looks, named "fx_...": chips of a broken brick, a shock ring, a four-point flare, a
  // white tile for flashes, and the warning's glow rising from the bottom.
  Shard,
  Ring,
  Flare,
  Tile,
  WarningGlow,
  UiRounded,
  UiIcon,
  UiMissing,
  // The tutorial's pointing arrow and the feature introductions' pictures (`index` the subject).
  TutorialPointer,
  IntroPicture,
  PlayIcon,  // the level flow's pictures (sdl/PlayArt), kind `index`
  UiBadge,   // an item or mode badge in its own colours: `icon` the glyph, `index` the colour
  Backdrop,  // the screens' backdrop: the play screen's gradient with its soft lights
};

struct ArtRecipe {
  ArtKind kind = ArtKind::Panel;
  BrickLook look = BrickLook::Plain;
  int band = 0;   // bricks: life band 0..7
  int skin = 0;   // balls: skin index
  int index = 0;  // sort pieces and symbols: the colour id
  // The picture carries its own colours (bricks by band and kind): the renderer keeps them and
  // takes only the tint's alpha, so the board's per-kind tints cannot muddy the band hues.
  bool ownColors = false;
  // Drawn nine-sliced with this corner in picture pixels, whatever the sprite record says.
  float corner = 0;
  // Interface art: the picture's size (its sprite record's) and the icon it shows.
  int width = 0, height = 0;
  UiIcon icon = UiIcon::None;

  bool operator==(const ArtRecipe&) const = default;
};

class ArtCatalog {
 public:
  static ArtRecipe RecipeFor(const std::string& spriteName);
  // The brick look of a kind id from the level data: breakers, lasers and the pickup their own,
  // the normal brick plain, and the ordinary kinds from 22 up each a surface of their own.
  static BrickLook LookOfKind(int id);
};

}  // namespace rb::sdl
