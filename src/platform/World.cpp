#include "platform/World.h"

#include <algorithm>
#include <array>
#include <map>

#include "platform/Debug.h"
#include "platform/Routine.h"
#include "platform/SceneManager.h"
#include "platform/Time.h"

namespace rb {

// The components a per-frame phase visits: only those switched on since they were last seen
// off, so the many idle ones (pool copies, closed screens) cost a frame nothing.
struct FramePhaseList {
  explicit FramePhaseList(unsigned h) : hook(h) {}
  struct Entry {
    Handle<Component> component;
    uint64_t order;  // the component's creation order, which the pass keeps
  };
  unsigned hook;               // the Component::PerFrameHook it runs
  std::vector<Entry> entries;  // in creation order; entries gone off are dropped by the pass
  std::vector<Entry> joining;  // switched on since the last pass, any order
  // While a pass runs: what it visited last, and the first order made during the pass.
  bool running = false;
  uint64_t cursor = 0;
  uint64_t limit = 0;
};

// The parts of the phase lists that read the components' own bookkeeping.
struct FramePhaseLists {
  // The entry's component while it is on; nullptr drops the entry (a component gone off joins
  // again when it next turns on).
  static Component* KeepListed(FramePhaseList& list, const FramePhaseList::Entry& e) {
    Component* c = e.component.get();
    if (!c) return nullptr;
    if (c->enabledState_) return c;
    c->listedIn_ &= ~list.hook;
    return nullptr;
  }

  static void ListIn(FramePhaseList& list, Component* c) {
    if (!(c->frameHooks_ & list.hook) || (c->listedIn_ & list.hook)) return;
    c->listedIn_ |= list.hook;
    FramePhaseList::Entry e{c, c->creationOrder_};
    if (list.running && e.order > list.cursor && e.order < list.limit) {
      // Still ahead of the running pass: it is visited in it, in its place.
      auto at =
          std::upper_bound(list.entries.begin(), list.entries.end(), e.order,
                           [](uint64_t o, const FramePhaseList::Entry& x) { return o < x.order; });
      list.entries.insert(at, std::move(e));
      return;
    }
    list.joining.push_back(std::move(e));
  }
};

namespace {

struct Hook {
  FramePhase phase;
  std::function<void()> run;
};

struct WorldState {
  std::vector<std::unique_ptr<GameObject>> roots;
  std::vector<Handle<Component>> components;  // in creation order; dead entries compacted
  size_t deadComponents = 0;
  uint64_t nextOrder = 1;
  FramePhaseList updates{Component::kUpdate};
  FramePhaseList fixedUpdates{Component::kFixedUpdate};
  FramePhaseList lateUpdates{Component::kLateUpdate};
  std::vector<Handle<Component>> startQueue;
  std::vector<Handle<Object>> destroyQueue;
  std::vector<std::unique_ptr<GameObject>> buriedObjects;
  std::vector<std::unique_ptr<Component>> buriedComponents;
  std::map<int, Hook> hooks;
  // Per phase, its hooks in id order, made again after a hook is added or removed. A pass runs
  // over the list it started with, whatever its hooks add or remove: lists dropped while passes
  // run are kept until the last of them ends.
  using HookList = std::vector<std::function<void()>>;
  std::array<std::unique_ptr<const HookList>, 4> hookLists;
  std::vector<std::unique_ptr<const HookList>> retiredHookLists;
  int hookPasses = 0;  // hook passes under way (a hook may reset the world, which runs one)
  int nextHookId = 1;
  bool inFrame = false;
  double fixedAccumulator = 0;
  bool quitRequested = false;
  bool paused = false;
};

// Read many times a frame: a plain pointer test, the state made on the first use.
WorldState* world = nullptr;

[[gnu::noinline]] WorldState& MakeWorld() {
  static WorldState w;
  world = &w;
  return w;
}

inline WorldState& W() {
  if (!world) [[unlikely]]
    return MakeWorld();
  return *world;
}

// Drops the phases' hook lists after a hook came or went; a pass under way keeps its own.
void DropHookLists(WorldState& w) {
  for (auto& list : w.hookLists) {
    if (list && w.hookPasses > 0) w.retiredHookLists.push_back(std::move(list));
    list.reset();
  }
}

template <class F>
void ForEachComponent(F&& f) {
  auto& list = W().components;
  size_t n = list.size();  // components made during the pass wait for the next one
  for (size_t i = 0; i < n; ++i)
    if (Component* c = list[i].get()) f(c);
}

// Visits, in creation order, every component made before the pass that is on when its turn
// comes, as a pass over all components would: one that turns on during the pass ahead of the
// pass's place is visited in it, one made during the pass waits for the next.
template <class F>
void RunPhase(WorldState& w, FramePhaseList& list, F&& f) {
  auto byOrder = [](const FramePhaseList::Entry& a, const FramePhaseList::Entry& b) {
    return a.order < b.order;
  };
  if (!list.joining.empty()) {
    std::sort(list.joining.begin(), list.joining.end(), byOrder);
    const size_t mid = list.entries.size();
    list.entries.insert(list.entries.end(), list.joining.begin(), list.joining.end());
    list.joining.clear();
    std::inplace_merge(list.entries.begin(), list.entries.begin() + mid, list.entries.end(),
                       byOrder);
  }
  list.running = true;
  list.cursor = 0;
  list.limit = w.nextOrder;
  size_t keep = 0;
  for (size_t i = 0; i < list.entries.size(); ++i) {
    Component* c = FramePhaseLists::KeepListed(list, list.entries[i]);
    if (!c) continue;
    list.cursor = list.entries[i].order;
    if (keep != i) list.entries[keep] = list.entries[i];
    ++keep;
    f(c);  // may insert entries behind i (see World::ListEnabled)
  }
  list.entries.resize(keep);
  list.running = false;
}

void CompactComponents() {
  auto& list = W().components;
  list.erase(std::remove_if(list.begin(), list.end(), [](auto& h) { return !h.get(); }),
             list.end());
}

}  // namespace

bool World::InFrame() {
  return W().inFrame;
}

void World::Step(float unscaledDelta) {
  WorldState& w = W();
  if (w.inFrame) {
    Debug::LogError("[World] Step called from inside a frame; ignored");
    return;
  }
  w.inFrame = true;
  Time::BeginFrame(unscaledDelta);
  RunHooks(FramePhase::BeginFrame);

  w.fixedAccumulator += Time::deltaTime();
  int steps = 0;
  while (w.fixedAccumulator >= Time::fixedDeltaTime() && steps < 8) {
    w.fixedAccumulator -= Time::fixedDeltaTime();
    ++steps;
    RunPhase(w, w.fixedUpdates, [](Component* c) {
      if (c->enabledState_ && c->started_) c->FixedUpdate();
    });
  }
  if (steps == 8) w.fixedAccumulator = 0;  // do not spiral after a long stall

  auto starts = std::move(w.startQueue);
  w.startQueue.clear();
  for (auto& h : starts)
    if (Component* c = h.get())
      if (c->enabledState_ && !c->started_) {
        c->started_ = true;
        c->Start();
      }
  RunPhase(w, w.updates, [](Component* c) {
    if (c->enabledState_ && c->started_) c->Update();
  });
  RoutineScheduler::Tick();
  RunHooks(FramePhase::AfterUpdate);
  RunPhase(w, w.lateUpdates, [](Component* c) {
    if (c->enabledState_ && c->started_) c->LateUpdate();
  });
  RunHooks(FramePhase::EndFrame);

  if (!w.destroyQueue.empty()) FlushDestroyQueue();
  SceneManager::OnEndFrame();
  if (!w.destroyQueue.empty()) FlushDestroyQueue();
  if (w.deadComponents > 64 && w.deadComponents * 2 > w.components.size()) {
    CompactComponents();
    w.deadComponents = 0;
  }
  w.buriedObjects.clear();
  w.buriedComponents.clear();
  w.inFrame = false;
}

void World::FlushDestroyQueue() {
  WorldState& w = W();
  while (!w.destroyQueue.empty()) {
    auto queue = std::move(w.destroyQueue);
    w.destroyQueue.clear();
    for (auto& h : queue)
      if (Object* o = h.get()) o->DestroyNow();
  }
}

void World::Reset() {
  WorldState& w = W();
  bool wasInFrame = w.inFrame;
  w.inFrame = true;  // keep memory alive while hooks run
  std::vector<Handle<GameObject>> roots;
  for (auto& r : w.roots) roots.push_back(r.get());
  for (auto& h : roots)
    if (GameObject* g = h.get()) g->DestroyNow();
  RoutineScheduler::Clear();
  RunHooks(FramePhase::Reset);
  w.roots.clear();
  w.components.clear();
  for (FramePhaseList* list : {&w.updates, &w.fixedUpdates, &w.lateUpdates}) {
    list->entries.clear();
    list->joining.clear();
  }
  w.deadComponents = 0;
  w.startQueue.clear();
  w.destroyQueue.clear();
  w.buriedObjects.clear();
  w.buriedComponents.clear();
  w.fixedAccumulator = 0;
  w.quitRequested = false;
  w.paused = false;
  w.inFrame = wasInFrame;
  Time::Reset();
  SceneManager::Reset();
}

GameObject* World::Find(const std::string& name, bool includeInactive) {
  std::function<GameObject*(GameObject*)> search = [&](GameObject* g) -> GameObject* {
    if (!includeInactive && !g->activeSelf()) return nullptr;
    if (g->name == name) return g;
    for (auto& c : g->children())
      if (GameObject* f = search(c.get())) return f;
    return nullptr;
  };
  for (auto& r : W().roots)
    if (GameObject* f = search(r.get())) return f;
  return nullptr;
}

const std::vector<std::unique_ptr<GameObject>>& World::Roots() {
  return W().roots;
}

int World::AddHook(FramePhase phase, std::function<void()> hook) {
  int id = W().nextHookId++;
  W().hooks.emplace(id, Hook{phase, std::move(hook)});
  DropHookLists(W());
  return id;
}

void World::RemoveHook(int id) {
  W().hooks.erase(id);
  DropHookLists(W());
}

void World::RunHooks(FramePhase phase) {
  WorldState& w = W();
  auto& list = w.hookLists[static_cast<size_t>(phase)];
  if (!list) {
    auto made = std::make_unique<WorldState::HookList>();
    for (auto& [id, h] : w.hooks)
      if (h.phase == phase) made->push_back(h.run);
    list = std::move(made);
  }
  const WorldState::HookList& run = *list;
  ++w.hookPasses;
  for (auto& f : run) f();
  if (--w.hookPasses == 0 && !w.retiredHookLists.empty()) w.retiredHookLists.clear();
}

void World::SendApplicationPause(bool paused) {
  ForEachComponent([paused](Component* c) {
    if (c->enabledState_) c->OnApplicationPause(paused);
  });
}

void World::SendApplicationQuit() {
  ForEachComponent([](Component* c) {
    if (c->enabledState_) c->OnApplicationQuit();
  });
}

void World::AddRoot(std::unique_ptr<GameObject> root, int index) {
  auto& roots = W().roots;
  if (index < 0 || index >= static_cast<int>(roots.size()))
    roots.push_back(std::move(root));
  else
    roots.insert(roots.begin() + index, std::move(root));
}

std::unique_ptr<GameObject> World::TakeRoot(GameObject* root) {
  auto& roots = W().roots;
  for (auto it = roots.begin(); it != roots.end(); ++it)
    if (it->get() == root) {
      auto self = std::move(*it);
      roots.erase(it);
      return self;
    }
  return nullptr;
}

int World::RootIndex(const GameObject* root) {
  auto& roots = W().roots;
  for (size_t i = 0; i < roots.size(); ++i)
    if (roots[i].get() == root) return static_cast<int>(i);
  return -1;
}

void World::RegisterComponent(Component* component) {
  WorldState& w = W();
  w.components.push_back(component);
  component->creationOrder_ = w.nextOrder++;
  component->frameHooks_ = component->PerFrameHooks();
  component->listedIn_ = 0;
  if (component->enabledState_) ListEnabled(component);
}

void World::ListEnabled(Component* component) {
  if (component->creationOrder_ == 0) return;  // not registered yet: it is listed then
  WorldState& w = W();
  FramePhaseLists::ListIn(w.updates, component);
  FramePhaseLists::ListIn(w.fixedUpdates, component);
  FramePhaseLists::ListIn(w.lateUpdates, component);
}
void World::QueueStart(Component* component) {
  W().startQueue.push_back(component);
}
void World::QueueDestroy(Object* object) {
  W().destroyQueue.push_back(Handle<Object>(object));
}

void World::Bury(std::unique_ptr<GameObject> object) {
  if (!object) return;
  W().deadComponents += object->components().size();
  // Freed at the end of the frame: a caller up the stack may still be inside its hooks.
  W().buriedObjects.push_back(std::move(object));
}

void World::Bury(std::unique_ptr<Component> component) {
  if (!component) return;
  ++W().deadComponents;
  W().buriedComponents.push_back(std::move(component));
}

void World::UnloadSceneObjects() {
  std::vector<Handle<GameObject>> doomed;
  for (auto& r : W().roots)
    if (!r->dontDestroyOnLoad_) doomed.push_back(r.get());
  for (auto& h : doomed)
    if (GameObject* g = h.get()) g->DestroyNow();
}

void Application::Quit() {
  World::SendApplicationQuit();
  W().quitRequested = true;
}

bool Application::IsQuitRequested() {
  return W().quitRequested;
}
void Application::ClearQuitRequest() {
  W().quitRequested = false;
}

void Application::SetPaused(bool paused) {
  if (W().paused == paused) return;
  W().paused = paused;
  World::SendApplicationPause(paused);
}

bool Application::IsPaused() {
  return W().paused;
}

std::string Application::version() {
  return REBOUND_VERSION;
}

}  // namespace rb
