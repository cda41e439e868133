// The running game world: every scene object, the frame loop and its phases, deferred
// destruction, and the hooks by which the engine's systems (tweens, input, physics, particles)
// join the frame.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/GameObject.h"

namespace rb {

enum class FramePhase {
  BeginFrame,   // after time advanced, before any component (input is read here)
  AfterUpdate,  // after Update and the routines (tweens run here)
  EndFrame,     // after LateUpdate (particles, render snapshot)
  Reset,        // World::Reset: drop all state
};

class World {
 public:
  // One frame of `unscaledDelta` real seconds.
  static void Step(float unscaledDelta);
  static bool InFrame();

  // Destroys every object (survivors too), routines and system state; time back to zero.
  static void Reset();

  // The first active component of type T in the loaded objects, or nullptr.
  template <class T>
  static T* FindObjectOfType(bool includeInactive = false) {
    for (auto& root : Roots())
      if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  static std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
    std::vector<T*> out;
    for (auto& root : Roots()) {
      auto part = root->GetComponentsInChildren<T>(includeInactive);
      out.insert(out.end(), part.begin(), part.end());
    }
    return out;
  }
  // A root or descendant by name (first match, depth first), active ones only by default.
  static GameObject* Find(const std::string& name, bool includeInactive = false);

  static const std::vector<std::unique_ptr<GameObject>>& Roots();

  // A component whose Update has nothing to do leaves the update pass until it resumes; resumed,
  // it is updated in its place in creation order again, by the pass under way too if that has
  // not come to it yet. Both may be called any number of times.
  static void SkipUpdates(Component* component);
  static void ResumeUpdates(Component* component);

  // Systems of the engine layer join the frame here; the id removes the hook again.
  static int AddHook(FramePhase phase, std::function<void()> hook);
  static void RemoveHook(int id);

  // Application events, sent to every component.
  static void SendApplicationPause(bool paused);
  static void SendApplicationQuit();

 private:
  friend class GameObject;
  friend class Component;
  friend class Object;
  friend class SceneManager;
  friend class Transform;
  static void AddRoot(std::unique_ptr<GameObject> root, int index = -1);
  static std::unique_ptr<GameObject> TakeRoot(GameObject* root);
  static int RootIndex(const GameObject* root);
  static void RegisterComponent(Component* component);
  static void ListEnabled(Component* component);  // it just turned on
  static void QueueStart(Component* component);
  static void QueueDestroy(Object* object);
  static void Bury(std::unique_ptr<GameObject> object);
  static void Bury(std::unique_ptr<Component> component);
  static void UnloadSceneObjects();  // every root not kept alive
  static void FlushDestroyQueue();
};

class Application {
 public:
  static void Quit();  // sends OnApplicationQuit and raises the quit flag
  static bool IsQuitRequested();
  static void ClearQuitRequest();
  static void SetPaused(bool paused);  // focus lost / minimised
  static bool IsPaused();
  static std::string version();
};

}  // namespace rb
