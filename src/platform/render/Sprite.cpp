/*
 * Keeps sprite records in two maps by name: the registered ones, and default squares made on
 * demand. Get searches the first, then the second, and adds a square there if both miss, so Has
 * stays false for a name that was only asked for. References from Get survive the adding of other
 * names, but not Clear.
 */
#include "platform/render/Sprite.h"

#include <cmath>
#include <unordered_map>

#include "platform/Debug.h"

namespace rb {
namespace {

struct SpriteRegistry {
  std::unordered_map<std::string, Sprite> sprites;
  std::unordered_map<std::string, Sprite> fallbacks;  // the default square, per unknown name
};

SpriteRegistry& R() {
  static SpriteRegistry r;
  return r;
}

bool Positive(float v) {
  return std::isfinite(v) && v > 0;
}

}  // namespace

void Sprites::Register(const std::string& name, Vector2 pixelSize, float pixelsPerUnit,
                       Vector2 pivot, SpriteBorder border) {
  Sprite s;
  s.name = name;
  // One bad value drops both size and density, because a mixed pair would give an odd world size;
  // pivot and border are kept.
  if (Positive(pixelSize.x) && Positive(pixelSize.y) && Positive(pixelsPerUnit)) {
    s.pixelSize = pixelSize;
    s.pixelsPerUnit = pixelsPerUnit;
  } else {
    Debug::LogError("[Sprites] Sprite '" + name +
                    "' needs a positive size and density; using the default square");
  }
  s.pivot = pivot;
  s.border = border;
  R().sprites[name] = s;
  // Ends any reference Get gave out to this name's default square.
  R().fallbacks.erase(name);
}

void Sprites::RegisterWorldSize(const std::string& name, Vector2 worldSize, float pixelsPerUnit,
                                Vector2 pivot, SpriteBorder border) {
  // A 2 × 1 unit sprite at 100 per unit is stored as 200 × 100 pixels.
  Register(name, worldSize * pixelsPerUnit, pixelsPerUnit, pivot, border);
}

bool Sprites::Has(const std::string& name) {
  return R().sprites.count(name) > 0;
}

const Sprite& Sprites::Get(const std::string& name) {
  SpriteRegistry& r = R();
  auto it = r.sprites.find(name);
  if (it != r.sprites.end()) return it->second;
  auto fb = r.fallbacks.find(name);
  if (fb != r.fallbacks.end()) return fb->second;
  if (!name.empty())
    Debug::LogWarning("[Sprites] Unknown sprite '" + name + "'; using the default square");
  Sprite s;
  s.name = name;
  return r.fallbacks.emplace(name, s).first->second;
}

void Sprites::Clear() {
  R().sprites.clear();
  R().fallbacks.clear();
}

}  // namespace rb
