// Which drawing components each scene object holds, kept up to date by the components
// themselves (from Awake to OnDestroy), so the frame walk finds them without probing every
// component of every object by type.
#pragma once

#include <vector>

namespace rb {

class Canvas;
class CanvasGroup;
class Component;
class GameObject;
class Graphic;
class Mask;
class RectTransform;
class Renderer;

class DrawIndex {
 public:
  struct Entry {
    std::vector<Renderer*> renderers;  // in the order they woke
    std::vector<Graphic*> graphics;
    std::vector<CanvasGroup*> groups;
    Canvas* canvas = nullptr;
    RectTransform* rect = nullptr;
    Mask* mask = nullptr;
  };

  // Null when the object holds none of them (or has not woken yet).
  static const Entry* Find(const GameObject* object);

  static void Add(Renderer* r);
  static void Remove(Renderer* r);
  static void Add(Graphic* g);
  static void Remove(Graphic* g);
  static void Add(CanvasGroup* g);
  static void Remove(CanvasGroup* g);
  static void Add(Canvas* c);
  static void Remove(Canvas* c);
  static void Add(RectTransform* r);
  static void Remove(RectTransform* r);
  static void Add(Mask* m);
  static void Remove(Mask* m);
};

}  // namespace rb
