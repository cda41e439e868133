// The preview icons by brick id.
#include "board/PreviewSprite.h"

namespace rb {
namespace {

std::shared_ptr<PreviewSprite>& Shared() {
  static std::shared_ptr<PreviewSprite> shared;
  return shared;
}

}  // namespace

PreviewSprite* PreviewSprite::Instance() {
  auto& shared = Shared();
  if (!shared) shared = std::make_shared<PreviewSprite>();
  return shared.get();
}

// Passing null drops the current registry, and the next Instance() creates an empty one.
void PreviewSprite::SetInstance(std::shared_ptr<PreviewSprite> sprites) {
  Shared() = std::move(sprites);
}

// The range check covers negative ids too, so callers can pass an id without checking it first.
std::string PreviewSprite::GetPreviewSprite(int id) const {
  if (id < 0 || id >= static_cast<int>(Data.size())) return {};
  return Data[id];
}

}  // namespace rb
