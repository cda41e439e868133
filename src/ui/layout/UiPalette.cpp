/*
 * Reads the palette and sprite files into one process-wide UiPalette and answers lookups from it.
 * The first Get runs Reload, which fills a fresh object, logs and collects an error for each line
 * it rejects, and swaps the object in at the end. Sprite lines also go to Sprites as they are
 * read, ahead of that swap. A reference from Get lasts only until the next Reload, which destroys
 * the old palette.
 */
#include "ui/layout/UiPalette.h"

#include <memory>

#include "platform/Assets.h"
#include "platform/Debug.h"
#include "platform/data/DataNode.h"
#include "platform/render/Sprite.h"

namespace rb {
namespace {

std::unique_ptr<UiPalette>& Current() {
  static std::unique_ptr<UiPalette> palette;
  return palette;
}

// Tokens 0 and 1 are the key and the name, so a hex colour has 3 tokens and a decimal one 5 or 6.
// For #FFF8EE the pairs 255, 248 and 238 become 1, 0.973 and 0.933, with alpha 1.
std::optional<Color> ParseColor(const DataNode& line) {
  if (line.Size() == 3 && line.Token(2).size() >= 7 && line.Token(2)[0] == '#') {
    const std::string hex = line.Token(2).substr(1);
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // std::stoi accepts a sign, stops early at a bad digit and throws if it finds none, so every
    // character is checked first.
    for (char c : hex)
      if (!std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    auto part = [&](size_t at) { return std::stoi(hex.substr(at, 2), nullptr, 16) / 255.f; };
    return Color{part(0), part(2), part(4), hex.size() == 8 ? part(6) : 1.f};
  }
  if (line.Size() != 5 && line.Size() != 6) return std::nullopt;
  // Alpha starts at 255, so a line with three numbers comes out opaque.
  float v[4] = {0, 0, 0, 255};
  for (size_t i = 2; i < line.Size(); ++i) {
    auto n = line.Number(i);
    if (!n || *n < 0 || *n > 255) return std::nullopt;
    v[i - 2] = static_cast<float>(*n);
  }
  return Color{v[0] / 255, v[1] / 255, v[2] / 255, v[3] / 255};
}

}  // namespace

const UiPalette& UiPalette::Get() {
  // Reload installs a palette even when a file fails, so the dereference below holds and later
  // calls do not retry the load.
  if (!Current()) Reload();
  return *Current();
}

std::vector<std::string> UiPalette::Reload() {
  auto palette = std::make_unique<UiPalette>();
  std::vector<std::string> errors;
  auto fail = [&](const DataNode& line, const std::string& what) {
    errors.push_back(line.Place().Describe(what));
    Debug::LogError(errors.back());
  };
  // A file that cannot be read or parsed adds one error and yields an empty list, so the other
  // file is still processed.
  auto load = [&](const char* asset) -> std::vector<DataNode> {
    const std::string shown = std::string("data/") + asset;
    auto text = Assets::LoadText(asset);
    if (!text) {
      errors.push_back(shown + ": cannot read the file");
      Debug::LogError(errors.back());
      return {};
    }
    std::string why;
    auto nodes = DataNode::Parse(*text, shown, &why);
    if (!nodes) {
      errors.push_back(why);
      Debug::LogError(why);
      return {};
    }
    return *nodes;
  };
  for (const DataNode& line : load(kPaletteAsset)) {
    if (line.Key() == "color") {
      auto c = ParseColor(line);
      if (!c) {
        fail(line, "color takes a name and #RRGGBB[AA] or R G B [A] from 0 to 255");
        continue;
      }
      palette->colors_[line.Token(1)] = *c;
    } else if (line.Key() == "size") {
      auto n = line.Number(2);
      if (line.Size() != 3 || !n || *n < kMinFontSize || *n > kMaxFontSize) {
        fail(line, "size takes a name and a whole number from 8 to 200");
        continue;
      }
      palette->sizes_[line.Token(1)] = static_cast<int>(*n);
    } else {
      fail(line, "unknown key \"" + line.Key() + "\" (use color or size)");
    }
  }
  for (const DataNode& line : load(kSpritesAsset)) {
    auto w = line.Number(2), h = line.Number(3);
    if (line.Key() != "sprite" || line.Size() < 4 || !w || !h || *w <= 0 || *h <= 0) {
      fail(line, "expected 'sprite NAME WIDTH HEIGHT [border PIXELS]'");
      continue;
    }
    SpriteBorder border;
    if (line.Size() >= 6 && line.Token(4) == "border") {
      auto b = line.Number(5);
      if (!b || *b < 0) {
        fail(line, "border takes a number of pixels");
        continue;
      }
      float px = static_cast<float>(*b);
      border = {px, px, px, px};
    }
    const std::string& name = line.Token(1);
    // A repeated name is registered again with its new size but keeps its first place in the
    // order, listed once.
    if (!palette->sprites_.count(name)) palette->spriteOrder_.push_back(name);
    palette->sprites_[name] = true;
    Sprites::Register(name, {static_cast<float>(*w), static_cast<float>(*h)},
                      Sprites::kReferencePixelsPerUnit, {0.5f, 0.5f}, border);
  }
  Current() = std::move(palette);
  return errors;
}

std::optional<Color> UiPalette::FindColor(const std::string& name) const {
  auto it = colors_.find(name);
  if (it == colors_.end()) return std::nullopt;
  return it->second;
}

std::optional<int> UiPalette::FindSize(const std::string& name) const {
  auto it = sizes_.find(name);
  if (it == sizes_.end()) return std::nullopt;
  return it->second;
}

}  // namespace rb
