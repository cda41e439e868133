/*
 * Maps each game object to the drawing components registered on it. Every Add creates the object's
 * entry on demand through At, while every Remove goes through Change, which drops the entry once
 * its last component has left. The map is shared by all callers and emptied on the world's Reset
 * phase.
 */
#include "platform/render/DrawIndex.h"

#include <algorithm>
#include <unordered_map>

#include "platform/World.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectTransform.h"

namespace rb {
namespace {

using Map = std::unordered_map<const GameObject*, DrawIndex::Entry>;

// The initializer runs once, so the Reset hook is added a single time, on first use.
Map& M() {
  static Map* map = [] {
    World::AddHook(FramePhase::Reset, [] { M().clear(); });
    return new Map();  // never destroyed: components may leave it while statics shut down
  }();
  return *map;
}

DrawIndex::Entry& At(const Component* c) {
  return M()[c->gameObject()];
}

template <class T>
void Erase(std::vector<T*>& list, T* item) {
  list.erase(std::remove(list.begin(), list.end(), item), list.end());
}

bool Empty(const DrawIndex::Entry& e) {
  return e.renderers.empty() && e.graphics.empty() && e.groups.empty() && !e.canvas && !e.rect &&
         !e.mask;
}

// Looks the entry up with find, not operator[], so a removal arriving after a Reset has emptied
// the map does nothing and leaves no blank entry behind.
template <class F>
void Change(const Component* c, F&& f) {
  auto it = M().find(c->gameObject());
  if (it == M().end()) return;
  f(it->second);
  if (Empty(it->second)) M().erase(it);
}

}  // namespace

// The pointer goes stale once the entry is erased, by the last Remove or a Reset.
const DrawIndex::Entry* DrawIndex::Find(const GameObject* object) {
  auto it = M().find(object);
  return it == M().end() ? nullptr : &it->second;
}

void DrawIndex::Add(Renderer* r) {
  At(r).renderers.push_back(r);
}
void DrawIndex::Remove(Renderer* r) {
  Change(r, [r](Entry& e) { Erase(e.renderers, r); });
}
void DrawIndex::Add(Graphic* g) {
  At(g).graphics.push_back(g);
}
void DrawIndex::Remove(Graphic* g) {
  Change(g, [g](Entry& e) { Erase(e.graphics, g); });
}
void DrawIndex::Add(CanvasGroup* g) {
  At(g).groups.push_back(g);
}
void DrawIndex::Remove(CanvasGroup* g) {
  Change(g, [g](Entry& e) { Erase(e.groups, g); });
}
void DrawIndex::Add(Canvas* c) {
  Entry& e = At(c);
  if (!e.canvas) e.canvas = c;  // the first canvas of an object is the one that counts
}
void DrawIndex::Remove(Canvas* c) {
  Change(c, [c](Entry& e) {
    // A canvas that was never recorded, because another came first, must not clear the slot.
    if (e.canvas == c) e.canvas = nullptr;
  });
}
void DrawIndex::Add(RectTransform* r) {
  Entry& e = At(r);
  if (!e.rect) e.rect = r;
}
void DrawIndex::Remove(RectTransform* r) {
  Change(r, [r](Entry& e) {
    if (e.rect == r) e.rect = nullptr;
  });
}

void DrawIndex::Add(Mask* m) {
  Entry& e = At(m);
  if (!e.mask) e.mask = m;
}
void DrawIndex::Remove(Mask* m) {
  Change(m, [m](Entry& e) {
    if (e.mask == m) e.mask = nullptr;
  });
}

}  // namespace rb
