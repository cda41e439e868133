/*
 * Keeps one shared back-to-front list of layer names and turns a name into its index, so a larger
 * index lies further in front. SetLayers cleans a new list and swaps it in whole. The look-ups
 * search that list from the start.
 */
#include "platform/render/SortingLayer.h"

#include <algorithm>
#include <set>

#include "platform/Debug.h"

namespace rb {
namespace {

struct LayerState {
  std::vector<std::string> names{"Default"};
  std::set<std::string> reported;
};

LayerState& L() {
  static LayerState s;
  return s;
}

}  // namespace

void SortingLayer::SetLayers(const std::vector<std::string>& namesBackToFront) {
  std::vector<std::string> names;
  // The first of equal names keeps its place: A, B, A becomes A, B, and then Default, A, B.
  for (auto& n : namesBackToFront)
    if (std::find(names.begin(), names.end(), n) == names.end()) names.push_back(n);
  if (std::find(names.begin(), names.end(), "Default") == names.end())
    names.insert(names.begin(), "Default");
  L().names = names;
  // A name still unknown under the new list is logged once more.
  L().reported.clear();
}

const std::vector<std::string>& SortingLayer::layers() {
  return L().names;
}

bool SortingLayer::Exists(const std::string& name) {
  auto& names = L().names;
  return std::find(names.begin(), names.end(), name) != names.end();
}

int SortingLayer::GetLayerValueFromName(const std::string& name) {
  auto& names = L().names;
  auto it = std::find(names.begin(), names.end(), name);
  if (it != names.end()) return int(it - names.begin());
  if (L().reported.insert(name).second)
    Debug::LogWarning("[SortingLayer] Unknown sorting layer '" + name + "'; drawn as Default");
  // Always found, since the initial list and SetLayers both guarantee it.
  return int(std::find(names.begin(), names.end(), "Default") - names.begin());
}

}  // namespace rb
