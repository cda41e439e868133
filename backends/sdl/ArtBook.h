// The textures of the generated art, made on first use from the catalogue's recipes and kept
// for the run. Also registers with the sprite registry the few field sprites the game names
// without registering them, so they have a picture's proper shape and slice border.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <tuple>

#include "platform/Math.h"
#include "sdl/ArtCatalog.h"
#include "sdl/Pixmap.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace rb::sdl {

struct Art {
  static constexpr int kLevels = 4;
  // The picture at full size, then halved at each level down to 8 pixels a side.
  SDL_Texture* levels[kLevels] = {};
  int width = 0, height = 0;  // full-size pixels
  ArtRecipe recipe;

  // The smallest level at least `pixels` tall (the full size when none is): drawing near a
  // level's own size keeps edges smooth even on renderers that sample the nearest pixel.
  SDL_Texture* ForSize(float pixels) const;
  SDL_Texture* texture() const { return levels[0]; }
};

class ArtBook {
 public:
  explicit ArtBook(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~ArtBook();
  ArtBook(const ArtBook&) = delete;
  ArtBook& operator=(const ArtBook&) = delete;

  // The picture of a sprite name (never null once the renderer works).
  const Art& Get(const std::string& spriteName);
  // Shared shapes.
  const Art& Disc();
  const Art& Glow();
  const Art& Panel();
  // The screen background for a camera colour, `width` x `height` texture pixels.
  SDL_Texture* Background(Color cameraColor, int width, int height);

  // Sizes and slice borders for the names the field and the item catalogue use, when the game
  // left them unregistered; call once the catalogue is loaded.
  static void RegisterFieldSprites();

  SDL_Texture* MakeTexture(const Pixmap& pixmap);

  // For renderers that scale slowly: the part `src` of an art texture remade at exactly
  // `width` x `height`, so it draws as a plain copy. Null for textures not made here. Kept
  // while used; the least recently used go when many sizes pile up (a window being resized).
  SDL_Texture* ExactSize(SDL_Texture* texture, int srcX, int srcY, int srcW, int srcH, int width,
                         int height);

 private:
  Art Make(const ArtRecipe& recipe);
  Art FromPixmap(const Pixmap& pixmap, const ArtRecipe& recipe);

  SDL_Renderer* renderer_;
  struct Sized {
    SDL_Texture* texture = nullptr;
    uint64_t lastUsed = 0;
  };
  std::map<SDL_Texture*, Pixmap> sources_;  // every level's pixels, for ExactSize
  std::map<std::tuple<SDL_Texture*, int, int, int, int, int, int>, Sized> sized_;
  uint64_t uses_ = 0;
  std::map<std::string, Art> byName_;
  std::map<int, Art> shapes_;
  SDL_Texture* background_ = nullptr;
  Color backgroundColor_{-1, -1, -1, -1};
  int backgroundW_ = 0, backgroundH_ = 0;
};

}  // namespace rb::sdl
