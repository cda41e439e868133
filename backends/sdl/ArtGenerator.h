// The game's pictures, drawn by code at start-up: brick tiles per life band and kind, ball
// skins, the gun, particles and the plain shapes the UI falls back on. All pixel sizes are
// those of the generated picture; the renderer scales them to where they are drawn.
#pragma once

#include <string>

#include "sdl/Pixmap.h"

namespace rb::sdl {

// What a brick sprite shows, recognised from its name by the art book.
enum class BrickLook {
  // Ordinary bricks: a tile in its band's colour, each ordinary kind with a surface of its own so
  // kinds read apart at any band.
  Plain,          // glossy rounded tile (the normal brick)
  Faceted,        // cut corners and bevelled facets
  Striped,        // diagonal stripes
  Studded,        // four round studs
  Framed,         // an inner frame with corner gems
  RowBreaker,     // tile with a horizontal double arrow
  ColumnBreaker,  // tile with a vertical double arrow
  CrossBreaker,   // tile with both arrows
  AreaBreaker,    // tile with a burst frame
  RowLaser,       // dark emitter with a horizontal beam
  ColumnLaser,
  CrossLaser,
  ExtraBall,  // green ring with a plus
  Thunder,    // marked brick: gold tile with a bolt
  Missile,    // marked brick: red tile with a rocket
  LaserMark,  // marked brick: violet tile with a beam star
};

namespace ArtGenerator {

constexpr int kTileSize = 128;
constexpr int kBands = 8;

// The colour of life band `band` (0 lightest, 7 the toughest); out of range clamps.
Rgba BandColor(int band);

Pixmap Brick(BrickLook look, int band);
// Skin `index` of the ball shop (any number: skins repeat their designs with new colours).
Pixmap Ball(int index);
// The launcher, pointing up.
Pixmap Gun();
// A white disc with a soft edge: guide dots, particles without a picture, plain round things.
Pixmap SoftDisc(int size = 64);
// A white radial glow (particles, highlights).
Pixmap Glow(int size = 64);
// A white rounded rectangle, drawn nine-sliced and tinted: UI panels and unknown sprites.
Pixmap RoundedPanel(int size = 64, float radius = 20);
// White star, for star sprites.
Pixmap Star(int size = 128);
// A gold coin, a blue gem and the aiming hand's fingertip marker.
Pixmap Coin(int size = 96);
Pixmap Gem(int size = 96);
Pixmap Hand(int size = 128);
// The sort puzzle: a ball in colour `colour` (0 to 11; more repeat the colours), the symbol of
// that colour (its own shape, drawn in white or ink to stand out on the ball), and the glass
// tube, `width` x `height` pixels, open at the top.
constexpr int kSortColours = 12;
Rgba SortColour(int colour);
Pixmap SortPiece(int colour, int size = 128);
Pixmap SortSymbol(int colour, int size = 128);
Pixmap SortTube(int width = 92, int height = 376);
// Effect looks, white so that particles and sprites tint them: a small glossy chip, a soft
// ring, a four-point flare, a rounded tile the shape of a brick, and a glow that is strongest
// along the bottom edge and fades upwards.
Pixmap Shard(int size = 32);
Pixmap Ring(int size = 128);
Pixmap Flare(int size = 64);
Pixmap WhiteTile(int size = kTileSize);
Pixmap WarningGlow(int width = 64, int height = 128);
// Portrait background of the play screen, `width` x `height` pixels: a gradient from `top` to
// `bottom` with a few soft out-of-focus lights.
Pixmap Background(int width, int height, Rgba top = {40, 36, 92, 255},
                  Rgba bottom = {12, 16, 40, 255});

}  // namespace ArtGenerator

}  // namespace rb::sdl
