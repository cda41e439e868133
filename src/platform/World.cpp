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
  // A plain pointer, read by the pass. A component that went off (destroyed ones too) is
  // dropped when the pass comes to it; what is destroyed lives to the end of the frame, and the
  // entries still naming it are dropped just before it is freed (FreeBuried).
  struct Entry {
    Component* component;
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
  // The entry's component while it is on and wants the phase; nullptr drops the entry (it
  // joins again when it next turns on, or asks for the phase again).
  static Component* KeepListed(FramePhaseList& list, const FramePhaseList::Entry& e) {
    Component* c = e.component;
    if (c->enabledState_ && (c->frameHooks_ & list.hook)) return c;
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
      list.entries.insert(at, e);
      return;
    }
    list.joining.push_back(e);
  }

  // Leaves or rejoins the update pass (see World::SkipUpdates). The entry of a skipping
  // component stays until the pass comes to it, so a skip and resume in between keep it.
  static void SetUpdating(FramePhaseList& updates, Component* c, bool on) {
    const unsigned wanted = on ? c->PerFrameHooks() & Component::kUpdate : 0;
    c->frameHooks_ = (c->frameHooks_ & ~Component::kUpdate) | wanted;
    if (wanted && c->enabledState_ && c->creationOrder_ != 0) ListIn(updates, c);
  }

  // Forgets the entries of components about to be freed: the destroyed ones, and anything still
  // under a destroyed object, which goes with it.
  static void DropDoomed(FramePhaseList& list) {
    auto doomed = [](const FramePhaseList::Entry& e) {
      if (e.component->destroyed_) return true;
      for (const GameObject* g = e.component->gameObject(); g; g = g->parent())
        if (g->IsDestroyed()) return true;
      return false;
    };
    std::erase_if(list.entries, doomed);
    std::erase_if(list.joining, doomed);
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
  // over the list it started with, whatever its hooks add or remove: passes run only in a frame
  // or a reset, and lists dropped meanwhile are kept until it ends.
  using HookList = std::vector<std::function<void()>>;
  std::array<std::unique_ptr<const HookList>, 4> hookLists;
  std::vector<std::unique_ptr<const HookList>> retiredHookLists;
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

// Drops the phases' hook lists after a hook came or went; a pass that may be under way (in a
// frame or a reset) keeps its own.
void DropHookLists(WorldState& w) {
  for (auto& list : w.hookLists) {
    if (list && w.inFrame) w.retiredHookLists.push_back(std::move(list));
    list.reset();
  }
}

[[gnu::noinline]] const WorldState::HookList& MakeHookList(WorldState& w, FramePhase phase) {
  auto made = std::make_unique<WorldState::HookList>();
  for (auto& [id, h] : w.hooks)
    if (h.phase == phase) made->push_back(h.run);
  auto& list = w.hookLists[static_cast<size_t>(phase)];
  list = std::move(made);
  return *list;
}

// Runs the phase's hooks in id order; three passes a frame, so inline.
inline void RunHooks(WorldState& w, FramePhase phase) {
  const WorldState::HookList* run = w.hookLists[static_cast<size_t>(phase)].get();
  if (!run) [[unlikely]]
    run = &MakeHookList(w, phase);
  for (const auto& f : *run) f();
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
  if (!list.joining.empty()) {
    auto byOrder = [](const FramePhaseList::Entry& a, const FramePhaseList::Entry& b) {
      return a.order < b.order;
    };
    std::sort(list.joining.begin(), list.joining.end(), byOrder);
    const size_t mid = list.entries.size();
    list.entries.insert(list.entries.end(), list.joining.begin(), list.joining.end());
    list.joining.clear();
    std::inplace_merge(list.entries.begin(), list.entries.begin() + mid, list.entries.end(),
                       byOrder);
  }
  if (list.entries.empty()) return;
  list.running = true;
  list.cursor = 0;
  list.limit = w.nextOrder;
  size_t keep = 0;
  // The size is read again after every visit: a visit may insert entries ahead of this one.
  auto& entries = list.entries;
  for (size_t i = 0; i < entries.size(); ++i) {
    Component* c = FramePhaseLists::KeepListed(list, entries[i]);
    if (!c) continue;
    list.cursor = entries[i].order;
    if (keep != i) entries[keep] = entries[i];
    ++keep;
    f(c);  // may insert entries behind i (see World::ListEnabled)
  }
  // A reset during the pass may have emptied the list meanwhile.
  if (keep < list.entries.size()) list.entries.resize(keep);
  list.running = false;
}

// Frees what was destroyed, once no phase entry names it.
void FreeBuried(WorldState& w) {
  for (FramePhaseList* list : {&w.updates, &w.fixedUpdates, &w.lateUpdates})
    FramePhaseLists::DropDoomed(*list);
  w.buriedObjects.clear();
  w.buriedComponents.clear();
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
  RunHooks(w, FramePhase::BeginFrame);

  w.fixedAccumulator += Time::deltaTime();
  int steps = 0;
  while (w.fixedAccumulator >= Time::fixedDeltaTime() && steps < 8) {
    w.fixedAccumulator -= Time::fixedDeltaTime();
    ++steps;
    RunPhase(w, w.fixedUpdates, [](Component* c) {
      if (c->started_) c->FixedUpdate();  // on: the pass just looked
    });
  }
  if (steps == 8) w.fixedAccumulator = 0;  // do not spiral after a long stall

  if (!w.startQueue.empty()) {
    auto starts = std::move(w.startQueue);
    w.startQueue.clear();
    for (auto& h : starts)
      if (Component* c = h.get())
        if (c->enabledState_ && !c->started_) {
          c->started_ = true;
          c->Start();
        }
  }
  RunPhase(w, w.updates, [](Component* c) {
    if (c->started_) c->Update();  // on: the pass just looked
  });
  RoutineScheduler::Tick();
  RunHooks(w, FramePhase::AfterUpdate);
  RunPhase(w, w.lateUpdates, [](Component* c) {
    if (c->started_) c->LateUpdate();  // on: the pass just looked
  });
  RunHooks(w, FramePhase::EndFrame);

  if (!w.destroyQueue.empty()) FlushDestroyQueue();
  SceneManager::OnEndFrame();
  if (!w.destroyQueue.empty()) FlushDestroyQueue();
  if (w.deadComponents > 64 && w.deadComponents * 2 > w.components.size()) {
    CompactComponents();
    w.deadComponents = 0;
  }
  if (!w.buriedObjects.empty() || !w.buriedComponents.empty()) FreeBuried(w);
  if (!w.retiredHookLists.empty()) w.retiredHookLists.clear();  // no pass runs now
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
  RunHooks(w, FramePhase::Reset);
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
  if (!wasInFrame) w.retiredHookLists.clear();  // the reset's own pass was the only one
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

void World::SkipUpdates(Component* component) {
  FramePhaseLists::SetUpdating(W().updates, component, false);
}

void World::ResumeUpdates(Component* component) {
  FramePhaseLists::SetUpdating(W().updates, component, true);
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
