// Scenes by index, loaded one at a time. Each scene's content is built in code by the builder
// registered for its index; loading destroys every object not marked to survive.
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace rb {

class AsyncOperation {
 public:
  float progress() const { return progress_; }
  bool isDone() const { return done_; }
  bool allowSceneActivation = true;
  std::function<void()> completed;

 private:
  friend class SceneManager;
  float progress_ = 0;
  bool done_ = false;
  int index_ = -1;
};

class SceneManager {
 public:
  static void Register(int index, const std::string& name, std::function<void()> builder);
  static int SceneCount();
  static int ActiveSceneIndex();
  static std::string ActiveSceneName();
  static bool IsValidIndex(int index);
  // The index of the scene registered as `name`, or -1.
  static int IndexOf(const std::string& name);

  // Loads at the end of the current frame (at once outside a frame). A bad index is logged and
  // ignored.
  static void LoadScene(int index);
  // Loads over a few frames; activation waits for `allowSceneActivation`. A bad index gives an
  // operation that is already done and loads nothing.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(int index);

  static void ClearRegistry();

 private:
  friend class World;
  // The loads asked for during the frame; most frames have none, and cost a compare.
  static void OnEndFrame() {
    if (loadsWaiting_) [[unlikely]]
      RunWaitingLoads();
  }
  static void RunWaitingLoads();
  static void LoadNow(int index);
  static void Reset();
  static inline bool loadsWaiting_ = false;  // a load is pending or under way in the background
};

}  // namespace rb
