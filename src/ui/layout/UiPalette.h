// The interface's named colours and font sizes, and the sprites layouts may name, read once from
// data/ui/Palette.txt and data/ui/Sprites.txt so no layout writes a colour or a size inline:
//   color panel #FFF8EE          (or R G B [A], 0 to 255)
//   size title 72
//   sprite panel 96 96 border 40  (pixels; the border is kept unstretched by 9-slicing)
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/Math.h"

namespace rb {

class UiPalette {
 public:
  static constexpr const char* kPaletteAsset = "ui/Palette.txt";
  static constexpr const char* kSpritesAsset = "ui/Sprites.txt";
  static constexpr int kMinFontSize = 8, kMaxFontSize = 200;

  // Loaded on first use; errors are logged with their place.
  static const UiPalette& Get();
  // Reads both files again (tests, tools); returns the error lines.
  static std::vector<std::string> Reload();

  std::optional<Color> FindColor(const std::string& name) const;
  std::optional<int> FindSize(const std::string& name) const;
  bool HasSprite(const std::string& name) const { return sprites_.count(name) > 0; }
  const std::vector<std::string>& SpriteNames() const { return spriteOrder_; }

 private:
  std::map<std::string, Color> colors_;
  std::map<std::string, int> sizes_;
  std::map<std::string, bool> sprites_;
  std::vector<std::string> spriteOrder_;
};

}  // namespace rb
