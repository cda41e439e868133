// The installed template loader of SingletonResource.
#include "core/ResourceTemplates.h"

namespace rb {
namespace {
ResourceTemplates::Loader& CurrentLoader() {
  static ResourceTemplates::Loader loader;
  return loader;
}
}  // namespace

void ResourceTemplates::SetLoader(Loader loader) {
  CurrentLoader() = std::move(loader);
}

GameObject* ResourceTemplates::Load(const std::string& path) {
  auto& loader = CurrentLoader();
  return loader ? loader(path) : nullptr;
}

}  // namespace rb
