// What a frame shows, in drawing order, as plain values in screen pixels: the only thing a
// backend draws. World renderers (sprites, lines, particles) sort by sorting layer, order, then
// place in the hierarchy; camera and world-space canvases sort among them the same way; overlay
// canvases follow by sorting order, then hierarchy. Inside a canvas, elements draw in hierarchy
// order with canvas-group alpha applied, clipped by the masks above them. Particle systems inside
// a canvas draw with its elements, in hierarchy order; other renderers there still draw in the
// world.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace rb {

class Canvas;
class Component;
class Graphic;
class Renderer;

enum class DrawKind { Sprite, Image, Text, Line, Particles };

struct DrawVertex {
  Vector2 position;
  float width = 0;
  Color color;
};

struct DrawParticle {
  Vector2 position;
  float size = 0;  // diameter
  Color color;
};

struct DrawItem {
  DrawKind kind = DrawKind::Sprite;
  Handle<Component> source;  // the component it shows, for tests and debug views
  bool ui = false;           // from a canvas
  bool clipped = false;      // draw only inside `clip` (screen pixels): a mask above it
  Rect clip;
  Color color;         // final tint, canvas-group alpha included
  std::string sprite;  // empty: a plain rectangle (images) or a round dot (particles)
  Material material;

  // Sprites, images, texts: the drawn rectangle's corners, bottom-left, top-left, top-right,
  // bottom-right (rotation and scale applied), and the part of the picture over it; uvMin is at
  // the bottom-left corner, so a flipped picture has uvMin > uvMax on that axis.
  std::array<Vector2, 4> quad{};
  Vector2 uvMin{0, 0};
  Vector2 uvMax{1, 1};
  bool sliced = false;
  SpriteBorder border;  // screen pixels kept unstretched
  // Radial fill: only the pie from fillOrigin over fillAmount of a turn is drawn.
  bool radialFill = false;
  int fillOrigin = 0;  // Image::Origin360
  float fillAmount = 1;
  bool fillClockwise = true;

  // Texts, sizes in screen pixels.
  std::string text;
  std::string font;
  float fontSize = 0;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool bold = false;
  bool wrap = true;
  float lineSpacing = 1;
  bool bestFit = false;
  float minFontSize = 0, maxFontSize = 0;
  bool richText = true;
  bool outline = false;
  Color outlineColor;
  bool shadow = false;
  Color shadowColor;
  Vector2 effectDistance;

  std::vector<DrawVertex> line;
  std::vector<DrawParticle> particles;
};

struct RenderFrame {
  int width = 0, height = 0;
  Color background = Color::black();
  bool hasCamera = false;       // without one no world renderer is drawn
  std::vector<DrawItem> items;  // back to front
};

// One graphic (or particle system) of a canvas as laid out for this frame.
struct UiElementDraw {
  Graphic* graphic = nullptr;
  Renderer* renderer = nullptr;  // a particle system drawn in the canvas, when graphic is null
  RectFrame frame;
  CanvasGroup::State group;
  bool clipped = false;  // a mask above: only the part inside `clip` (screen pixels) shows
  Rect clip;
  bool Shows(Vector2 screenPoint) const { return !clipped || clip.Contains(screenPoint); }
};

// A canvas with its own sorting (a root, or a nested one that overrides sorting).
struct CanvasDraw {
  Canvas* canvas = nullptr;
  bool root = true;  // false: a nested canvas with its own sorting
  bool overlay = true;
  int sortingLayerValue = 0;
  int sortingOrder = 0;
  int hierarchyIndex = 0;
  CanvasGroup::State group;             // at the canvas's object
  std::vector<UiElementDraw> elements;  // back to front
};

class RenderList {
 public:
  static RenderFrame Build();
  static void Build(RenderFrame& out);  // reuses out's storage
  // The drawn canvases, back to front: the same order the pointer is tested against, front
  // to back. `forPointer` keeps only what can catch the pointer: canvases that receive it, and
  // raycast targets whose groups block raycasts.
  static std::vector<CanvasDraw> CollectCanvases(bool forPointer = false);
};

}  // namespace rb
