#include "platform/GameObject.h"

#include <deque>
#include <functional>
#include <unordered_map>
#include <unordered_set>

#include "platform/Debug.h"
#include "platform/Routine.h"
#include "platform/SceneManager.h"
#include "platform/World.h"
#include "platform/ui/Canvas.h"

namespace rb {

namespace {

// Pre-order list of an object's subtree, as handles: hooks may destroy parts of it.
void CollectSubtree(GameObject* go, std::vector<Handle<GameObject>>& out) {
  out.push_back(go);
  for (auto& child : go->children()) CollectSubtree(child.get(), out);
}

std::vector<Handle<Component>> ComponentsOf(const std::vector<Handle<GameObject>>& objects) {
  std::vector<Handle<Component>> out;
  for (auto& h : objects)
    if (GameObject* g = h.get())
      for (auto& c : g->components()) out.push_back(c.get());
  return out;
}

// A component named by its registry slot, read back like a handle (null once it is destroyed),
// and cheaper to make than one: no Instantiate ever has to note it.
struct ComponentRef {
  uint32_t slot;
  uint32_t generation;
  Component* get() const { return static_cast<Component*>(Object::Resolve(slot, generation)); }
};

ComponentRef RefTo(const Component* c) {
  return {c->objectSlot(), c->objectGeneration()};
}

// The components of an object's subtree in pre-order.
void CollectSubtreeComponents(const GameObject* go, std::vector<ComponentRef>& out) {
  for (auto& c : go->components()) out.push_back(RefTo(c.get()));
  for (auto& child : go->children()) CollectSubtreeComponents(child.get(), out);
}

// One walk over the components a subtree has when the walk starts, in pre-order; hooks may
// destroy some, which are then skipped. A lone object with a few components (most pooled
// effects) is listed on the stack. Longer lists are kept from walk to walk, so switching a
// pooled object on and off allocates nothing; walks started by the hooks of a walk get their own.
class SubtreeComponents {
 public:
  explicit SubtreeComponents(const GameObject* go) { Collect(go); }
  // Lists the subtree's components again, in place of the old list.
  void Collect(const GameObject* go) {
    count_ = 0;
    const auto& own = go->components();
    if (!list_ && go->children().empty() && own.size() <= kOnStack) {
      for (auto& c : own) onStack_[count_++] = RefTo(c.get());
      return;
    }
    if (!list_) {
      if (depth_ == lists_.size()) lists_.emplace_back();
      list_ = &lists_[depth_++];
    }
    list_->clear();
    CollectSubtreeComponents(go, *list_);
  }
  ~SubtreeComponents() {
    if (!list_) return;
    list_->clear();
    --depth_;
  }
  SubtreeComponents(const SubtreeComponents&) = delete;
  SubtreeComponents& operator=(const SubtreeComponents&) = delete;

  // Calls `visit` on every listed component still alive, in order.
  template <class Visit>
  void ForEach(Visit visit) const {
    const ComponentRef* refs = list_ ? list_->data() : onStack_;
    const size_t n = list_ ? list_->size() : count_;
    for (size_t i = 0; i < n; ++i)
      if (Component* c = refs[i].get()) visit(c);
  }

 private:
  static constexpr size_t kOnStack = 8;
  ComponentRef onStack_[kOnStack];  // filled up to count_
  size_t count_ = 0;
  std::vector<ComponentRef>* list_ = nullptr;
  static inline std::deque<std::vector<ComponentRef>> lists_;  // stable when it grows
  static inline size_t depth_ = 0;
};

}  // namespace

GameObject::GameObject(std::string n) : name(std::move(n)), transform_(this) {}

GameObject::~GameObject() {
  // Children and components go first, while this object is still whole.
  children_.clear();
  components_.clear();
}

GameObject* GameObject::Create(const std::string& name, GameObject* parent) {
  std::unique_ptr<GameObject> go(new GameObject(name));
  GameObject* raw = go.get();
  raw->sceneIndex_ = SceneManager::ActiveSceneIndex();
  raw->AttachTo(parent, std::move(go));
  return raw;
}

GameObject* GameObject::Instantiate(const GameObject* original, GameObject* parent) {
  if (!original || original->destroyed_) {
    Debug::LogError("[GameObject] Instantiate: the original object is missing");
    return nullptr;
  }
  std::unordered_map<const Object*, Object*> map;  // original to copy
  std::unordered_set<HandleBase*> handles;         // made while the components were copied
  std::vector<Component*> copies;
  std::function<std::unique_ptr<GameObject>(const GameObject*, GameObject*)> clone =
      [&](const GameObject* src, GameObject* dstParent) {
        std::unique_ptr<GameObject> dst(new GameObject(src->name));
        map[src] = dst.get();
        dst->tag = src->tag;
        dst->layer = src->layer;
        dst->activeSelf_ = src->activeSelf_;
        dst->activeInHierarchy_ = dst->activeSelf_ && (!dstParent || dstParent->activeInHierarchy_);
        dst->parent_ = dstParent;
        dst->sceneIndex_ = SceneManager::ActiveSceneIndex();
        src->transform_.SettleMove();
        dst->transform_.localPosition_ = src->transform_.localPosition_;
        dst->transform_.localScale_ = src->transform_.localScale_;
        dst->transform_.localEulerZ_ = src->transform_.localEulerZ_;
        for (auto& c : src->components_) {
          if (c->destroyed_) continue;
          HandleBase::BeginNoting(&handles);
          auto cc = c->CloneComponent();
          HandleBase::EndNoting();
          cc->gameObject_ = dst.get();
          if (cc->watchesTransform_) ++dst->watchers_;
          if (IsCanvas(cc.get())) ++dst->canvases_;
          map[c.get()] = cc.get();
          copies.push_back(cc.get());
          dst->components_.push_back(std::move(cc));
        }
        for (auto& child : src->children_) {
          dst->children_.push_back(clone(child.get(), dst.get()));
          dst->children_.back()->siblingHint_ = dst->children_.size() - 1;
        }
        return dst;
      };
  std::unique_ptr<GameObject> root = clone(original, nullptr);
  GameObject* raw = root.get();
  raw->AttachTo(parent, std::move(root));
  raw->ForgetCanvasPlacement();
  raw->transform_.ForgetLinear();
  raw->transform_.MarkSubtreeDirty();
  // Every handle of the copies that names something copied now names its copy. A handle that
  // died meanwhile left the set; the ones left live inside the copies.
  for (HandleBase* h : handles)
    if (auto it = map.find(h->Target()); it != map.end()) h->Retarget(it->second);
  for (Component* c : copies) {
    c->OnCloned();
    World::RegisterComponent(c);
  }
  raw->RefreshHierarchy();
  return raw;
}

void GameObject::DontDestroyOnLoad(GameObject* object) {
  if (!object || object->destroyed_) return;
  // Only whole roots survive a load: a child is lifted out of its scene first.
  if (object->parent_) object->transform_.SetParent(nullptr, true);
  object->dontDestroyOnLoad_ = true;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || destroyed_) return;
  const bool was = activeInHierarchy_;
  activeSelf_ = active;
  SettleActiveInHierarchy();
  const bool now = activeInHierarchy_;
  if (was == now) return;
  RefreshHierarchy(!now);
}

void GameObject::SettleActiveInHierarchy() {
  const bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  if (active != activeInHierarchy_) PassActiveInHierarchyDown(active);
}

void GameObject::PassActiveInHierarchyDown(bool active) {
  activeInHierarchy_ = active;
  // Below an inactive object everything stays inactive, whatever happens above it.
  for (auto& child : children_)
    if (child->activeSelf_) child->PassActiveInHierarchyDown(active);
}

bool GameObject::IsCanvas(const Component* component) {
  return dynamic_cast<const Canvas*>(component) != nullptr;
}

bool GameObject::FindCanvasPlacement() const {
  underCanvas_ = false;
  for (const GameObject* g = parent_; g && !underCanvas_; g = g->parent_)
    underCanvas_ = g->canvases_ > 0;
  rootCanvas_ = underCanvas_ || canvases_ == 0 ? nullptr : GetComponent<Canvas>();
  underCanvasKnown_ = true;
  return underCanvas_;
}

void GameObject::ForgetCanvasPlacement() {
  underCanvasKnown_ = false;
  transform_.worldKept_ = false;
  for (auto& child : children_) child->ForgetCanvasPlacement();
}

Canvas* GameObject::RootCanvas() const {
  UnderCanvas();
  return rootCanvas_;
}

int GameObject::sceneIndex() const {
  const GameObject* root = this;
  while (root->parent_) root = root->parent_;
  return root->dontDestroyOnLoad_ ? -1 : root->sceneIndex_;
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->gameObject_ = this;
  if (IsCanvas(c)) {
    ++canvases_;
    ForgetCanvasPlacement();
  }
  components_.push_back(std::move(component));
  ++componentChanges_;
  ++structureChanges_;
  World::RegisterComponent(c);
  c->RefreshState();
}

void GameObject::RefreshHierarchy() {
  RefreshHierarchy(false);
}

void GameObject::RefreshHierarchy(bool stopRoutinesFirst) {
  SubtreeComponents components(this);
  if (stopRoutinesFirst) {
    const uint64_t listed = structureChanges_;
    components.ForEach([](Component* c) { RoutineScheduler::StopAll(c); });
    // A routine's end may run code that changes the subtree; it is listed again then.
    if (structureChanges_ != listed) components.Collect(this);
  }
  components.ForEach([](Component* c) { c->RefreshState(); });
}

void GameObject::StopRoutinesInHierarchy() {
  SubtreeComponents(this).ForEach([](Component* c) { RoutineScheduler::StopAll(c); });
}

void GameObject::NotifyTransformChanged() {
  for (size_t i = 0; i < components_.size(); ++i) {
    Component* c = components_[i].get();
    if (c->watchesTransform_ && !c->destroyed_) c->OnTransformChanged();
  }
}

std::unique_ptr<GameObject> GameObject::DetachFromParent() {
  if (!parent_) {
    ++structureChanges_;
    return World::TakeRoot(this);
  }
  auto& siblings = parent_->children_;
  const size_t at = PlaceAmongSiblings();
  if (at == siblings.size()) return nullptr;
  auto self = std::move(siblings[at]);
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(at));
  ++structureChanges_;
  parent_ = nullptr;
  return self;
}

size_t GameObject::PlaceAmongSiblings() const {
  const auto& siblings = parent_->children_;
  const size_t n = siblings.size();
  if (n == 0) return 0;
  // Where it was put, unless siblings before it were taken out since: each moved it down by
  // one. A pooled copy leaves its pool's holder from the front (first in, first out).
  const size_t hint = siblingHint_ < n ? siblingHint_ : n - 1;
  if (siblings[hint].get() == this) return hint;
  if (siblings[0].get() == this) return 0;
  for (size_t at = hint; at-- > 1;)
    if (siblings[at].get() == this) return at;
  for (size_t at = hint + 1; at < n; ++at)
    if (siblings[at].get() == this) return at;
  return n;
}

void GameObject::AttachTo(GameObject* parent, std::unique_ptr<GameObject> self, int index) {
  if (!self) return;
  if (parent && parent->destroyed_) parent = nullptr;
  parent_ = parent;
  ++structureChanges_;
  SettleActiveInHierarchy();
  if (!parent) {
    World::AddRoot(std::move(self), index);
    return;
  }
  auto& siblings = parent->children_;
  if (index < 0 || index >= static_cast<int>(siblings.size())) {
    siblingHint_ = siblings.size();
    siblings.push_back(std::move(self));
  } else {
    siblingHint_ = static_cast<size_t>(index);
    siblings.insert(siblings.begin() + index, std::move(self));
  }
}

void GameObject::MoveTo(GameObject* parent, int index) {
  if (parent && parent->destroyed_) parent = nullptr;
  // Only a move into or out of the UI changes where the subtree's objects are laid out.
  const bool wasUnderCanvas = parent_ && parent_->PlacesChildrenUnderCanvas();
  const bool underCanvas = parent && parent->PlacesChildrenUnderCanvas();
  auto self = DetachFromParent();
  if (wasUnderCanvas != underCanvas) ForgetCanvasPlacement();
  AttachTo(parent, std::move(self), index);
}

void GameObject::DestroyNow() {
  if (destroyed_) return;
  std::vector<Handle<GameObject>> objects;
  CollectSubtree(this, objects);
  auto components = ComponentsOf(objects);
  for (auto& h : objects)
    if (GameObject* g = h.get()) g->destroyed_ = true;
  for (auto& h : components)
    if (Component* c = h.get())
      if (c->enabledState_) {
        c->enabledState_ = false;
        c->OnDisable();
      }
  for (auto& h : components)
    if (Component* c = h.get()) {
      if (c->destroyed_) continue;
      c->destroyed_ = true;
      if (IsCanvas(c)) {
        --c->gameObject_->canvases_;
        c->gameObject_->ForgetCanvasPlacement();
      }
      RoutineScheduler::StopAll(c);
      if (c->awoken_) c->OnDestroy();
    }
  for (auto& h : components)
    if (Component* c = h.get()) {
      RoutineScheduler::Orphan(c);
      c->Invalidate();
    }
  for (auto& h : objects)
    if (GameObject* g = h.get()) g->Invalidate();
  // The memory lives until the end of the frame, so callers up the stack stay safe.
  ForgetCanvasPlacement();
  World::Bury(DetachFromParent());
}

}  // namespace rb
