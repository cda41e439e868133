/*
 * Turns the active scene into a back-to-front list of draw items in screen pixels. A depth-first
 * walk numbers the active objects while it gathers world renderers and separately sorted canvases;
 * each canvas is then filled with its laid-out elements, their group state and mask clip, and both
 * lists are sorted. Build merges the two lists and passes them to the Emit functions, which append
 * at most one item per renderer or element and leave out what cannot show. CollectCanvases stops
 * before that, so pointer tests and drawing share one walk and one order.
 */
#include "platform/render/RenderList.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "platform/Debug.h"
#include "platform/Screen.h"
#include "platform/World.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawIndex.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SortingLayer.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"

namespace rb {
namespace {

// `hierarchy` is the walk's number for the object, so renderers on one object tie on it when layer
// and order match too.
struct WorldEntry {
  Renderer* renderer;
  int layer, order, hierarchy;
};

// One counter runs through all the roots, which makes the indices of world entries and canvases
// comparable in the merge.
struct SceneWalk {
  bool forPointer = false;
  std::vector<WorldEntry> world;
  std::vector<CanvasDraw> canvases;
  int counter = 0;
};

// What the walk carries down the hierarchy.
struct Inherited {
  Canvas* rootCanvas = nullptr;  // the outermost canvas above, switched on or not
  bool canvasHidden = false;     // a canvas above is switched off
  CanvasGroup::State group;
};

// A camera canvas without a camera falls back to overlay. Nested canvases are judged by their
// root, so they land in the same group as it.
bool IsOverlay(const Canvas* root) {
  return root->renderMode == RenderMode::ScreenSpaceOverlay ||
         (root->renderMode == RenderMode::ScreenSpaceCamera && !root->camera());
}

// `in` is passed by value: what an object changes reaches its own subtree but not its siblings. An
// inactive object ends its branch and takes no index.
void Walk(GameObject* g, SceneWalk& w, Inherited in) {
  if (!g->activeSelf()) return;
  // Numbered before the children, so at equal layer and order a parent draws below its
  // descendants.
  int index = w.counter++;
  if (const DrawIndex::Entry* e = DrawIndex::Find(g)) {
    // Applied before the canvas is recorded, so d.group already holds the groups on the canvas's
    // own object; CollectElements must not apply them to that object again.
    if (!e->groups.empty()) in.group = CanvasGroup::ApplyGroups(e->groups, in.group);
    if (!w.forPointer)
      for (Renderer* r : e->renderers)
        if (r->IsActiveAndEnabled() && !(in.rootCanvas && dynamic_cast<ParticleSystem*>(r)))
          w.world.push_back({r, SortingLayer::GetLayerValueFromName(r->sortingLayerName),
                             r->sortingOrder, index});
    if (Canvas* cv = e->canvas) {
      bool root = !in.rootCanvas;
      // Set even when this canvas is off; otherwise a canvas nested under it would pass for a
      // root.
      if (root) in.rootCanvas = cv;
      if (!cv->IsEnabled()) {
        // Hides every canvas further down, those with their own sorting included. A canvas that
        // merely ignores the pointer does not do this: nested ones with their own sorting are
        // still judged by themselves.
        in.canvasHidden = true;
      } else if (!in.canvasHidden && (root || cv->overrideSorting) &&
                 (!w.forPointer || cv->receivesPointer)) {
        CanvasDraw d;
        d.canvas = cv;
        d.root = root;
        d.overlay = IsOverlay(in.rootCanvas);
        d.sortingLayerValue = SortingLayer::GetLayerValueFromName(cv->sortingLayerName);
        d.sortingOrder = cv->sortingOrder;
        d.hierarchyIndex = index;
        d.group = in.group;
        w.canvases.push_back(std::move(d));
      }
    }
  }
  for (auto& child : g->children()) Walk(child.get(), w, in);
}

// `on` separates "no mask above" from a mask whose box is empty, which leaves nothing visible.
struct Clip {
  bool on = false;
  Rect box;
};

Rect Intersect(const Rect& a, const Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
  // Boxes that do not meet give size 0 rather than a negative one: spans 0 to 10 and 20 to 30 give
  // x0 = 20, x1 = 10, width 0.
  return {x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0)};
}

// Culling: an item whose screen bounds share no area with the screen, or with its mask's clip,
// shows nothing and stays out of the list. Edges count as Rect::Contains counts them (the far
// edge is out), so nothing culled could catch the pointer through its mask.
bool Overlap(const Rect& a, const Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

struct CullBox {
  Rect screen;
  bool Shows(const Rect& bounds, bool clipped, const Rect& clip) const {
    // `clip` is ignored unless `clipped`, so callers may pass an empty one. The two tests are
    // separate: an item that reaches both the screen and a clip lying off screen is kept, which
    // costs a draw but loses nothing.
    return Overlap(bounds, screen) && (!clipped || Overlap(bounds, clip));
  }
};

Rect Grow(Rect r, float dx, float dy) {
  // Grows on both sides, hence twice the amount in size: x 10, width 100, dx 2 gives x 8, width
  // 104.
  return {r.x - dx, r.y - dy, r.width + 2 * dx, r.height + 2 * dy};
}

// Points widened by a radius each (line vertices, particles).
template <class Points, class Radius>
Rect PointBounds(const Points& points, Radius radius) {
  float x0 = INFINITY, y0 = INFINITY, x1 = -INFINITY, y1 = -INFINITY;
  for (auto& p : points) {
    // A negative width or size would otherwise shrink the box and cull something visible.
    float r = std::abs(radius(p));
    x0 = std::min(x0, p.position.x - r);
    x1 = std::max(x1, p.position.x + r);
    y0 = std::min(y0, p.position.y - r);
    y1 = std::max(y1, p.position.y + r);
  }
  // With no points the box is still inside out, x1 below x0, and becomes an empty Rect instead of
  // carrying infinities along.
  return x1 < x0 ? Rect{} : Rect{x0, y0, x1 - x0, y1 - y0};
}

// A text's lines may run out of its rectangle (no wrap, a long word, too many lines), and its
// outline and shadow reach past them: when the rectangle alone is culled, the laid-out lines
// decide.
Rect TextBounds(const Text& t, const UiElementDraw& e) {
  // Starts from the element's rectangle and only grows, in local units; the corners go to the
  // screen at the end, so rotation and scale count.
  Rect box = e.frame.rect;
  TextBlock block = TextGenerator::Layout(t.text, t.settings(), {box.width, box.height});
  for (const TextLine& line : block.lines) {
    // line.y runs down from the rectangle's top while local y runs up. With y -50, height 100,
    // line.y 20 and line height 10, top is 30 and the line covers 20 to 30.
    float top = e.frame.rect.y + e.frame.rect.height - line.y;
    Rect r{e.frame.rect.x + line.x, top - line.height, line.width, line.height};
    float x0 = std::min(box.x, r.x), y0 = std::min(box.y, r.y);
    float x1 = std::max(box.x + box.width, r.x + r.width);
    float y1 = std::max(box.y + box.height, r.y + r.height);
    box = {x0, y0, x1 - x0, y1 - y0};
  }
  // Widened on both sides whichever way the effect points, so the box may be a little too large
  // but not too small for the offset.
  if (t.outline || t.shadow)
    box = Grow(box, std::abs(t.effectDistance.x), std::abs(t.effectDistance.y));
  return RectTransform::Bounds(RectTransform::Corners(box, e.frame.toScreen));
}

void CollectElements(GameObject* g, const RectFrame& frame, CanvasGroup::State group,
                     bool forPointer, Clip clip, std::vector<UiElementDraw>& out) {
  // The caller has already checked that `g` is active and put its groups into `group`; `clip`
  // holds just the masks above it. Adding `g` before its children gives the back-to-front order.
  const DrawIndex::Entry* e = DrawIndex::Find(g);
  Mask* mask = e && e->mask && e->mask->IsActiveAndEnabled() ? e->mask : nullptr;
  if (e) {
    // Drawing leaves out the graphic of a mask that hides it, but the pointer can still hit that
    // graphic: the pointer test looks at raycastTarget and the group alone.
    for (Graphic* gr : e->graphics)
      if (gr->IsActiveAndEnabled() &&
          (forPointer ? gr->raycastTarget && group.blocksRaycasts : !mask || mask->showMaskGraphic))
        out.push_back({gr, nullptr, frame, group, clip.on, clip.box});
    if (!forPointer)
      for (Renderer* r : e->renderers)
        if (r->IsActiveAndEnabled() && dynamic_cast<ParticleSystem*>(r))
          out.push_back({nullptr, r, frame, group, clip.on, clip.box});
  }
  // Comes after the object's own elements are added, so a mask clips its descendants and not its
  // own graphic.
  if (mask) {
    // The clip is an upright box: a rotated mask clips to the bounds of its corners. Nested masks
    // narrow each other through Intersect.
    Rect box = RectTransform::Bounds(RectTransform::Corners(frame.rect, frame.toScreen));
    clip = {true, clip.on ? Intersect(clip.box, box) : box};
  }
  for (auto& childPtr : g->children()) {
    GameObject* child = childPtr.get();
    if (!child->activeSelf()) continue;
    // A nested canvas that is on and keeps its parent's sorting passes the test below and draws in
    // place; Walk recorded no CanvasDraw for it, so its elements are listed once.
    const DrawIndex::Entry* ce = DrawIndex::Find(child);
    // A nested canvas that is off hides its part; one with its own sorting draws on its own.
    if (ce && ce->canvas && (!ce->canvas->IsEnabled() || ce->canvas->overrideSorting)) continue;
    CanvasGroup::State childGroup =
        ce && !ce->groups.empty() ? CanvasGroup::ApplyGroups(ce->groups, group) : group;
    CollectElements(child,
                    RectTransform::ChildFrame(frame, ce ? ce->rect : nullptr, child->transform()),
                    childGroup, forPointer, clip, out);
  }
}

void FillCanvas(CanvasDraw& d, bool forPointer) {
  GameObject* g = d.canvas->gameObject();
  RectFrame frame = d.root ? d.canvas->RootFrame() : RectTransform::FrameOf(g);
  if (!frame.valid) return;  // a world-space canvas that no camera shows
  // Starts without a clip, so a nested canvas with its own sorting is not cut by masks above it in
  // the hierarchy.
  CollectElements(g, frame, d.group, forPointer, Clip{}, d.elements);
}

// Both overloads return the same kind of tuple, so a renderer and a canvas compare directly. Layer
// decides first: (0, 5, 90) comes before (1, -3, 2).
auto WorldKey(const WorldEntry& e) {
  return std::make_tuple(e.layer, e.order, e.hierarchy);
}
auto WorldKey(const CanvasDraw& d) {
  return std::make_tuple(d.sortingLayerValue, d.sortingOrder, d.hierarchyIndex);
}

SceneWalk WalkScene(bool forPointer) {
  SceneWalk w;
  w.forPointer = forPointer;
  for (auto& root : World::Roots()) Walk(root.get(), w, Inherited{});
  for (auto& d : w.canvases) FillCanvas(d, forPointer);
  // The stable sort keeps renderers of one object with equal layer and order in the order Walk
  // added them.
  std::stable_sort(w.world.begin(), w.world.end(), [](const WorldEntry& a, const WorldEntry& b) {
    return WorldKey(a) < WorldKey(b);
  });
  std::stable_sort(w.canvases.begin(), w.canvases.end(),
                   [](const CanvasDraw& a, const CanvasDraw& b) {
                     // Build relies on this split: its merge stops at the first overlay and draws
                     // the rest in sequence.
                     if (a.overlay != b.overlay) return !a.overlay;  // overlays last
                     if (a.overlay)
                       return std::tie(a.sortingOrder, a.hierarchyIndex) <
                              std::tie(b.sortingOrder, b.hierarchyIndex);
                     return WorldKey(a) < WorldKey(b);
                   });
  return w;
}

Color WithAlpha(Color c, float alpha) {
  return {c.r, c.g, c.b, c.a * alpha};
}

void EmitSprite(SpriteRenderer& sr, const Matrix2D& toScreen, RenderFrame& out) {
  // Unlike an image, which draws a plain rectangle without a sprite, a sprite renderer then adds
  // nothing.
  if (sr.sprite.empty()) return;
  const Sprite& sp = Sprites::Get(sr.sprite);
  Matrix2D m = toScreen * Matrix2D::FromTransform(sr.transform());
  DrawItem item;
  item.kind = DrawKind::Sprite;
  item.source = &sr;
  item.color = sr.color;
  item.sprite = sr.sprite;
  item.material = sr.material;
  item.quad = RectTransform::Corners(sr.localRect(), m);
  // Flipping swaps the picture coordinates and leaves the quad alone, so the corner order and the
  // culling bounds stay the same.
  if (sr.flipX) std::swap(item.uvMin.x, item.uvMax.x);
  if (sr.flipY) std::swap(item.uvMin.y, item.uvMax.y);
  if (sr.drawMode == SpriteDrawMode::Sliced && !sp.border.IsZero()) {
    item.sliced = true;
    // From picture pixels to world units, then to screen pixels: a 16 pixel border at 100 pixels
    // per unit and a scale of 50 becomes 8 screen pixels.
    float k = m.ScaleX() / sp.pixelsPerUnit;
    item.border = {sp.border.left * k, sp.border.bottom * k, sp.border.right * k,
                   sp.border.top * k};
  }
  out.items.push_back(std::move(item));
}

void EmitLine(LineRenderer& lr, const Matrix2D& toScreen, float pixelsPerUnit, RenderFrame& out) {
  auto points = lr.WorldPositions();
  // Also keeps the division by size() - 1 below away from zero.
  if (points.size() < 2) return;
  DrawItem item;
  item.kind = DrawKind::Line;
  item.source = &lr;
  item.color = lr.startColor;
  item.material = lr.material;
  item.line.reserve(points.size());
  for (size_t i = 0; i < points.size(); ++i) {
    // Goes by point index, not by length: five points get 0, 0.25, 0.5, 0.75 and 1 however far
    // apart they lie.
    float t = float(i) / float(points.size() - 1);
    item.line.push_back({toScreen.Apply(points[i]),
                         Mathf::LerpUnclamped(lr.startWidth, lr.endWidth, t) * pixelsPerUnit,
                         Color::Lerp(lr.startColor, lr.endColor, t)});
  }
  out.items.push_back(std::move(item));
}

// `placed`: `toScreen` already maps the system's local space (UI particles).
void EmitParticles(ParticleSystem& ps, const Matrix2D& toScreen, float pixelsPerUnit,
                   RenderFrame& out, bool placed = false) {
  if (ps.particleCount() == 0) return;
  bool local = ps.simulationSpace == ParticleSystem::SimulationSpace::Local;
  Matrix2D m = local && !placed ? toScreen * Matrix2D::FromTransform(ps.transform()) : toScreen;
  // Local particles grow with their object's scale, which is part of `m`; world ones take the
  // plain scale of the view.
  float sizeScale = local ? m.ScaleX() : pixelsPerUnit;
  DrawItem item;
  item.kind = DrawKind::Particles;
  item.source = &ps;
  item.color = ps.startColor;
  item.sprite = ps.sprite;
  item.material = ps.material;
  item.particles.reserve(ps.particles().size());
  for (auto& p : ps.particles())
    item.particles.push_back(
        {m.Apply(p.position), ps.ParticleSize(p) * sizeScale, ps.ParticleColor(p)});
  out.items.push_back(std::move(item));
}

void EmitImage(Image& img, const UiElementDraw& e, RenderFrame& out) {
  Rect r = e.frame.rect;
  const Sprite* sp = img.sprite.empty() ? nullptr : &Sprites::Get(img.sprite);
  DrawItem item;
  item.kind = DrawKind::Image;
  item.ui = true;
  item.source = &img;
  item.color = WithAlpha(img.color, e.group.alpha);
  item.sprite = img.sprite;
  item.material = img.material;
  // The zero checks guard the divisions by width and height below. Sliced images keep the full
  // rectangle.
  if (img.preserveAspect && sp && img.type != Image::Type::Sliced && r.height != 0 &&
      r.width != 0) {
    // Shrink one side to the sprite's shape, keeping the pivot's place.
    Vector2 pivot{-r.x / r.width, -r.y / r.height};
    // The rectangle is measured from the pivot at the origin. For x -100, y -50, 200 by 100, the
    // pivot is (0.5, 0.5); a square sprite gives w = 100 and x = -100 + 100 * 0.5 = -50, still
    // centred.
    float aspect = sp->aspect();
    if (r.width / r.height > aspect) {
      float w = r.height * aspect;
      r.x += (r.width - w) * pivot.x;
      r.width = w;
    } else {
      float h = r.width / aspect;
      r.y += (r.height - h) * pivot.y;
      r.height = h;
    }
  }
  // Works on the rectangle after the aspect fit, so the amount is a share of the picture as shown.
  if (img.type == Image::Type::Filled) {
    float amount = img.fillAmount();
    if (amount <= 0) return;
    switch (img.fillMethod) {
      case Image::FillMethod::Horizontal:
        // Rectangle and picture are cut by the same share, so the picture is not squeezed. From
        // the right with x 0, width 200 and amount 0.25: x becomes 150, uvMin.x 0.75 and the width
        // 50.
        if (img.fillOrigin == Image::Right) {
          r.x += r.width * (1 - amount);
          item.uvMin.x = 1 - amount;
        } else {
          item.uvMax.x = amount;
        }
        // Must follow the shift above, which needs the full width.
        r.width *= amount;
        break;
      case Image::FillMethod::Vertical:
        if (img.fillOrigin == Image::Top) {
          r.y += r.height * (1 - amount);
          item.uvMin.y = 1 - amount;
        } else {
          item.uvMax.y = amount;
        }
        r.height *= amount;
        break;
      case Image::FillMethod::Radial360:
        // The quad stays whole and the backend cuts the pie; a full turn is drawn as a plain
        // image.
        item.radialFill = amount < 1;
        item.fillOrigin = Mathf::Clamp(img.fillOrigin, 0, 3);
        item.fillAmount = amount;
        item.fillClockwise = img.fillClockwise;
        break;
    }
  }
  if (img.type == Image::Type::Sliced && sp && !sp->border.IsZero()) {
    item.sliced = true;
    // Canvas scale times the ratio of reference to sprite density: a sprite with twice the
    // reference pixels per unit gets borders half as thick.
    float k = e.frame.toScreen.ScaleX() * Sprites::kReferencePixelsPerUnit / sp->pixelsPerUnit;
    item.border = {sp->border.left * k, sp->border.bottom * k, sp->border.right * k,
                   sp->border.top * k};
  }
  item.quad = RectTransform::Corners(r, e.frame.toScreen);
  out.items.push_back(std::move(item));
}

void EmitText(Text& t, const UiElementDraw& e, RenderFrame& out) {
  if (t.text.empty()) return;
  // The item's font sizes are in screen pixels, so the normal, smallest and largest size must all
  // take this factor, or best fit would search the wrong range.
  float k = e.frame.toScreen.ScaleY();
  DrawItem item;
  item.kind = DrawKind::Text;
  item.ui = true;
  item.source = &t;
  item.color = WithAlpha(t.color, e.group.alpha);
  item.material = t.material;
  item.quad = RectTransform::Corners(e.frame.rect, e.frame.toScreen);
  item.text = t.text;
  item.font = t.font;
  item.fontSize = t.fontSize * k;
  item.alignment = t.alignment;
  item.bold = t.bold;
  item.wrap = t.wrap;
  item.lineSpacing = t.lineSpacing;
  item.bestFit = t.resizeTextForBestFit;
  item.minFontSize = t.resizeTextMinSize * k;
  item.maxFontSize = t.resizeTextMaxSize * k;
  item.richText = t.richText;
  item.outline = t.outline;
  // Outline and shadow fade with the text's own alpha as well as the group's: 0.5 and 0.5 leave an
  // opaque outline at 0.25.
  item.outlineColor = WithAlpha(t.outlineColor, e.group.alpha * t.color.a);
  item.shadow = t.shadow;
  item.shadowColor = WithAlpha(t.shadowColor, e.group.alpha * t.color.a);
  // An offset rather than a point, so it goes through ApplyVector and not Apply.
  item.effectDistance = e.frame.toScreen.ApplyVector(t.effectDistance);
  out.items.push_back(std::move(item));
}

// A particle system in a canvas: local particles in the units of its place in the layout,
// world ones in the world of UI elements.
void EmitCanvasParticles(ParticleSystem& ps, const UiElementDraw& e, const Canvas* canvas,
                         RenderFrame& out) {
  Matrix2D worldToScreen;
  RectTransform::ScreenToWorldMatrix(canvas).Invert(worldToScreen);
  bool local = ps.simulationSpace == ParticleSystem::SimulationSpace::Local;
  size_t before = out.items.size();
  EmitParticles(ps, local ? e.frame.toScreen : worldToScreen,
                local ? e.frame.toScreen.ScaleX() : worldToScreen.ScaleX(), out, local);
  // Without particles nothing was added, and back() would be an earlier element's item, or the
  // list could be empty.
  if (out.items.size() == before) return;
  DrawItem& item = out.items.back();
  item.ui = true;
  // Each particle carries its own colour, so the group's alpha has to go into every one.
  for (auto& p : item.particles) p.color.a *= e.group.alpha;
}

// The bounds of what an item covers on screen.
Rect ItemBounds(const DrawItem& item) {
  // Line widths and particle sizes are full diameters, so half of each is the radius.
  switch (item.kind) {
    case DrawKind::Line:
      return PointBounds(item.line, [](const DrawVertex& v) { return v.width / 2; });
    case DrawKind::Particles:
      return PointBounds(item.particles, [](const DrawParticle& p) { return p.size / 2; });
    default:
      return RectTransform::Bounds(item.quad);
  }
}

void EmitCanvas(const CanvasDraw& d, const CullBox& cull, RenderFrame& out) {
  for (const UiElementDraw& e : d.elements) {
    // Skips drawing only; CollectCanvases does not come through here, so this test takes no
    // element away from the pointer.
    if (e.group.alpha <= 0) continue;
    size_t before = out.items.size();
    // An image draws inside its rectangle, a text mostly so.
    bool rectShows =
        e.graphic &&
        cull.Shows(RectTransform::Bounds(RectTransform::Corners(e.frame.rect, e.frame.toScreen)),
                   e.clipped, e.clip);
    // dynamic_cast of a null pointer gives null, so an element without a graphic falls through to
    // the particle case.
    if (auto* img = dynamic_cast<Image*>(e.graphic)) {
      if (rectShows) EmitImage(*img, e, out);
    } else if (auto* txt = dynamic_cast<Text*>(e.graphic)) {
      // The order matters for cost: the text is laid out for its bounds only when its rectangle
      // alone would be culled.
      if (!txt->text.empty() && (rectShows || cull.Shows(TextBounds(*txt, e), e.clipped, e.clip)))
        EmitText(*txt, e, out);
    } else if (auto* ps = dynamic_cast<ParticleSystem*>(e.renderer)) {
      // Particle bounds are known only once the item is built, so it is added first and taken back
      // if it does not show.
      EmitCanvasParticles(*ps, e, d.canvas, out);
      if (out.items.size() > before && !cull.Shows(ItemBounds(out.items.back()), e.clipped, e.clip))
        out.items.pop_back();
    }
    // An element adds one item at most, so marking the last one is enough; the size check keeps a
    // culled element from marking its predecessor.
    if (e.clipped && out.items.size() > before) {
      out.items.back().clipped = true;
      out.items.back().clip = e.clip;
    }
  }
}

void EmitWorld(const WorldEntry& e, const Camera& cam, const Matrix2D& toScreen,
               const CullBox& cull, RenderFrame& out) {
  size_t before = out.items.size();
  if (auto* sr = dynamic_cast<SpriteRenderer*>(e.renderer))
    EmitSprite(*sr, toScreen, out);
  else if (auto* lr = dynamic_cast<LineRenderer*>(e.renderer))
    EmitLine(*lr, toScreen, cam.PixelsPerUnit(), out);
  else if (auto* ps = dynamic_cast<ParticleSystem*>(e.renderer))
    EmitParticles(*ps, toScreen, cam.PixelsPerUnit(), out);
  // Passes no clip: UI masks do not affect world renderers.
  if (out.items.size() > before && !cull.Shows(ItemBounds(out.items.back()), false, {}))
    out.items.pop_back();
}

}  // namespace

std::vector<CanvasDraw> RenderList::CollectCanvases(bool forPointer) {
  return WalkScene(forPointer).canvases;
}

RenderFrame RenderList::Build() {
  RenderFrame frame;
  Build(frame);
  return frame;
}

void RenderList::Build(RenderFrame& out) {
  static bool reportedNoCamera = false;
  // clear() keeps the vector's capacity, and the other fields are all set anew below, so nothing
  // of the previous frame remains.
  out.items.clear();
  out.width = Screen::width();
  out.height = Screen::height();
  SceneWalk w = WalkScene(false);
  Camera* cam = Camera::main();
  out.hasCamera = cam != nullptr;
  out.background = cam ? cam->backgroundColor : Color::black();
  if (!cam && !w.world.empty() && !reportedNoCamera)
    Debug::LogWarning("[RenderList] No enabled camera: world renderers are not drawn");
  // Warns once per stretch without a camera: the flag drops when a camera returns or no world
  // renderer is left, and the next such frame warns again.
  reportedNoCamera = !cam && !w.world.empty();
  Matrix2D toScreen = cam ? cam->WorldToScreenMatrix() : Matrix2D{};
  const CullBox cull{{0, 0, float(out.width), float(out.height)}};

  // World renderers and the canvases that sort with them, merged by the same key.
  size_t i = 0, j = 0;
  auto& canvases = w.canvases;
  while (i < w.world.size() || (j < canvases.size() && !canvases[j].overlay)) {
    // On equal keys the renderer goes first, so one on the same object as a canvas, with the same
    // layer and order, draws below it.
    bool takeWorld = j >= canvases.size() || canvases[j].overlay ||
                     (i < w.world.size() && !(WorldKey(canvases[j]) < WorldKey(w.world[i])));
    if (takeWorld) {
      // Without a camera the entry is still consumed: the loop has to advance to reach the
      // canvases behind it.
      if (cam) EmitWorld(w.world[i], *cam, toScreen, cull, out);
      ++i;
    } else {
      EmitCanvas(canvases[j++], cull, out);
    }
  }
  // Only overlays are left, already in their own order.
  for (; j < canvases.size(); ++j) EmitCanvas(canvases[j], cull, out);
}

}  // namespace rb
