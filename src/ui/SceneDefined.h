// How the loader brings a scene in, and the kinds of colour transition. The scene indices
// themselves (SceneDefined::Index) are shared types.
#pragma once

#include "core/SharedTypes.h"

namespace rb {

enum class LoadSceneType {
  LoadNormal = 0,  // at once, without the cover
  LoadAsyn = 1,    // in the background, behind the loader's cover
};

enum class TransitionType { Transition = 0, Enter = 1, Exit = 2 };

constexpr int SceneIndex(SceneDefined::Index index) {
  return static_cast<int>(index);
}

}  // namespace rb
