/*
 * Swaps scenes by destroying the old objects and running the builder registered for the new index.
 * A load asked for during a frame, or in the background, is only noted in the shared state, and
 * RunWaitingLoads carries it out when a frame ends. Each such request must also raise
 * loadsWaiting_, or the end of the frame passes it by.
 */
#include "platform/SceneManager.h"

#include <map>
#include <vector>

#include "platform/Debug.h"
#include "platform/World.h"

namespace rb {
namespace {

struct SceneEntry {
  std::string name;
  std::function<void()> builder;
};

struct SceneState {
  std::map<int, SceneEntry> scenes;
  int active = 0;
  int pending = -1;
  std::vector<std::shared_ptr<AsyncOperation>> loading;
};

SceneState& S() {
  static SceneState s;
  return s;
}

}  // namespace

void SceneManager::Register(int index, const std::string& name, std::function<void()> builder) {
  S().scenes[index] = {name, std::move(builder)};
}

int SceneManager::SceneCount() {
  return static_cast<int>(S().scenes.size());
}
int SceneManager::ActiveSceneIndex() {
  return S().active;
}

std::string SceneManager::ActiveSceneName() {
  auto it = S().scenes.find(S().active);
  return it == S().scenes.end() ? std::string() : it->second.name;
}

bool SceneManager::IsValidIndex(int index) {
  return S().scenes.count(index) > 0;
}

int SceneManager::IndexOf(const std::string& name) {
  // The map is walked in index order, so of two scenes with one name the lower index is found.
  for (const auto& [index, entry] : S().scenes)
    if (entry.name == name) return index;
  return -1;
}

void SceneManager::LoadScene(int index) {
  if (!IsValidIndex(index)) {
    Debug::LogError("[SceneManager] Cannot load scene " + std::to_string(index) +
                    ": no scene has that index (" + std::to_string(SceneCount()) + " registered)");
    return;
  }
  if (World::InFrame()) {
    // There is one slot, so the last of several calls in a frame wins.
    S().pending = index;
    loadsWaiting_ = true;
  } else {
    LoadNow(index);
  }
}

std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(int index) {
  auto op = std::make_shared<AsyncOperation>();
  op->index_ = index;
  if (!IsValidIndex(index)) {
    Debug::LogError("[SceneManager] Cannot load scene " + std::to_string(index) +
                    " in the background: no scene has that index");
    op->progress_ = 1;
    op->done_ = true;
    return op;
  }
  S().loading.push_back(op);
  loadsWaiting_ = true;
  return op;
}

void SceneManager::LoadNow(int index) {
  // The old objects go first, or those the builder makes would go with them. The index is set
  // before the builder runs, so it already sees the new scene as active.
  World::UnloadSceneObjects();
  S().active = index;
  auto it = S().scenes.find(index);
  if (it != S().scenes.end() && it->second.builder) it->second.builder();
}

void SceneManager::RunWaitingLoads() {
  SceneState& s = S();
  if (s.pending >= 0) {
    int index = s.pending;
    // Cleared before the load, so that a LoadScene called by the builder is kept for the end of
    // the next frame.
    s.pending = -1;
    LoadNow(index);
  }
  // Background loads reach 0.9 over three frames, then wait for activation.
  auto loading = s.loading;
  // Walks a copy, as a builder or callback may add a background load; that one takes its first
  // step next frame.
  for (auto& op : loading) {
    if (op->done_) continue;
    op->progress_ = std::min(0.9f, op->progress_ + 0.3f);
    if (op->progress_ >= 0.9f && op->allowSceneActivation) {
      s.loading.erase(std::find(s.loading.begin(), s.loading.end(), op));
      LoadNow(op->index_);
      op->progress_ = 1;
      op->done_ = true;
      if (op->completed) op->completed();
    }
  }
  loadsWaiting_ = s.pending >= 0 || !s.loading.empty();
}

void SceneManager::Reset() {
  // The registered scenes stay; only ClearRegistry drops them.
  S().active = 0;
  S().pending = -1;
  S().loading.clear();
  loadsWaiting_ = false;
}

void SceneManager::ClearRegistry() {
  Reset();
  S().scenes.clear();
}

}  // namespace rb
