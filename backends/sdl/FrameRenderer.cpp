/*
 * Draws a frame by mapping its items to output pixels and breaking them into quads and triangles.
 * These collect in one batch for as long as texture and blend mode stay the same; Use starts a new
 * batch and Flush sends the old one. On a software renderer, upright quads skip the batch and
 * become plain rectangle copies. Because geometry waits in the queue, anything that draws directly
 * or changes the clip has to flush first, or the painting order and masks go wrong. FillRect and
 * DrawText build a single item and take the same paths, without a flush of their own.
 */
#include "sdl/FrameRenderer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Sprite.h"
#include "sdl/DottedLine.h"

namespace rb::sdl {
namespace {

// Panels (unknown sprites among them) round their corners by this share of their short side,
// up to this many screen pixels.
constexpr float kPanelCornerShare = 0.22f;
constexpr float kPanelCornerMax = 28;

float Length(Vector2 v) {
  return std::sqrt(v.x * v.x + v.y * v.y);
}

// Texture corners in the order the quads use: bottom-left, top-left, top-right, bottom-right. The
// full range 0 to 1 gives (0,1), (0,0), (1,0), (1,1).
std::array<Vector2, 4> Uvs(Vector2 uvMin, Vector2 uvMax) {
  // Item uvs grow upwards; texture rows grow downwards.
  return {Vector2{uvMin.x, 1 - uvMin.y}, Vector2{uvMin.x, 1 - uvMax.y},
          Vector2{uvMax.x, 1 - uvMax.y}, Vector2{uvMax.x, 1 - uvMin.y}};
}

// `pixels` rounded to whole pixels up to 16 and to steps of about 6 % above.
float QuantisedSize(float pixels) {
  // Above 16 the size snaps to the nearest power of 1.06, then to a whole pixel: 97 to 102 all
  // become 100, and 103 becomes 106.
  if (pixels <= 16) return std::round(pixels);
  const float step = std::log(1.06f);
  return std::round(std::exp(std::round(std::log(pixels) / step) * step));
}

}  // namespace

// Clamps before scaling, so values outside 0 to 1 cannot wrap around in a byte; adding 0.5 rounds
// to nearest, so 0.5 becomes 128.
SDL_Color ToSdl(Color c) {
  auto b = [](float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255 + 0.5f); };
  return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

// Each axis gets its own scale, so the frame fills the box exactly even when the box's whole-pixel
// size is not quite in proportion. A box 540 wide for a frame 1080 wide gives 0.5. A frame without
// a size falls back to the reference height and the box's own scale.
OutputMap OutputMap::For(const Letterbox& box, int frameWidth, int frameHeight) {
  OutputMap m;
  m.box = box;
  m.frameHeight = static_cast<float>(frameHeight > 0 ? frameHeight : kReferenceHeight);
  m.sx = frameWidth > 0 ? static_cast<float>(box.width) / frameWidth : box.scale;
  m.sy = frameHeight > 0 ? static_cast<float>(box.height) / frameHeight : box.scale;
  return m;
}

FrameRenderer::FrameRenderer(SDL_Renderer* renderer, Fonts fonts)
    : renderer_(renderer), art_(renderer), text_(renderer, fonts.regular, fonts.bold) {
  // Plain blending is the resting state of the renderer. Code further down that switches the mode
  // puts it back, and later draws count on that.
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SDL_RendererInfo info;
  // If the query fails, the renderer is treated as not being software and everything goes through
  // the geometry path.
  software_ = SDL_GetRendererInfo(renderer_, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

// Call this before adding vertices. The flush has to come before the new key is stored, since
// Flush draws the queued vertices with the old texture and blend mode.
void FrameRenderer::Use(SDL_Texture* texture) {
  if (texture != batchTexture_ || itemBlend_ != batchBlend_) {
    Flush();
    batchTexture_ = texture;
    batchBlend_ = itemBlend_;
  }
}

void FrameRenderer::Flush() {
  if (!vertices_.empty()) {
    const bool additive = batchBlend_ != SDL_BLENDMODE_BLEND;
    // SDL takes the blend mode of geometry from its texture, or from the renderer when there is
    // none, so the mode is set on whichever applies. It is restored afterwards because the same
    // texture may next be drawn with plain blending.
    if (additive) {
      if (batchTexture_)
        SDL_SetTextureBlendMode(batchTexture_, batchBlend_);
      else
        SDL_SetRenderDrawBlendMode(renderer_, batchBlend_);
    }
    SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(),
                       static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    if (additive) {
      if (batchTexture_)
        SDL_SetTextureBlendMode(batchTexture_, SDL_BLENDMODE_BLEND);
      else
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    }
    ++batches_;
  }
  // Clearing keeps the vectors' capacity, so later batches reuse the memory.
  vertices_.clear();
  indices_.clear();
}

// Draws an axis-aligned quad as a rectangle copy. False means the shape does not qualify and the
// caller must use geometry; true means it is dealt with, even if nothing was visible.
bool FrameRenderer::CopyUpright(SDL_Texture* texture, const std::array<Vector2, 4>& p,
                                const std::array<Vector2, 4>& uv, SDL_Color color) {
  auto same = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
  // Corners bottom-left, top-left, top-right, bottom-right on screen and in the picture.
  const bool upright = same(p[0].x, p[1].x) && same(p[2].x, p[3].x) && same(p[1].y, p[2].y) &&
                       same(p[0].y, p[3].y) && p[1].x < p[2].x && p[1].y < p[0].y;
  // The picture must be neither turned, mirrored nor squeezed to a line. The glow under a line
  // fails here, since its four corners share one u.
  const bool straight = same(uv[0].x, uv[1].x) && same(uv[2].x, uv[3].x) &&
                        same(uv[1].y, uv[2].y) && same(uv[0].y, uv[3].y) && uv[1].x < uv[2].x &&
                        uv[1].y < uv[0].y;
  if (!upright || !straight) return false;
  // The copy below is drawn at once, so geometry queued earlier has to reach the output first to
  // stay underneath.
  Flush();
  // Edges snap to whole pixels the same way on both sides, so neighbouring pieces (the nine of
  // a sliced panel) neither overlap nor leave a seam.
  const int x0 = static_cast<int>(std::lround(p[1].x)), x1 = static_cast<int>(std::lround(p[2].x));
  const int y0 = static_cast<int>(std::lround(p[1].y)), y1 = static_cast<int>(std::lround(p[0].y));
  // Less than a pixel after rounding: nothing to draw, and the caller must not try again with
  // geometry.
  if (x1 <= x0 || y1 <= y0) return true;
  SDL_Rect dst{x0, y0, x1 - x0, y1 - y0};
  if (itemBlend_ != SDL_BLENDMODE_BLEND) {
    // Additive effects grow and shrink every frame: sizes in steps, around the same middle, so
    // their exact-size copies are reused.
    const int w = static_cast<int>(QuantisedSize(static_cast<float>(dst.w)));
    const int h = static_cast<int>(QuantisedSize(static_cast<float>(dst.h)));
    // A width of 103 becomes 106 and the left edge moves one pixel to the left.
    dst = {dst.x + (dst.w - w) / 2, dst.y + (dst.h - h) / 2, w, h};
  }
  if (!texture) {
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_SetRenderDrawBlendMode(renderer_, itemBlend_);
    SDL_RenderFillRect(renderer_, &dst);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    return true;
  }
  int tw = 0, th = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &tw, &th);
  // Both edges are rounded and the size is their difference, so neighbouring parts of a picture
  // meet at the same texel. On a texture 128 wide, u from 0.25 to 0.75 gives x 32 and width 64.
  SDL_Rect src{static_cast<int>(uv[1].x * tw + 0.5f), static_cast<int>(uv[1].y * th + 0.5f), 0, 0};
  src.w = static_cast<int>(uv[2].x * tw + 0.5f) - src.x;
  src.h = static_cast<int>(uv[0].y * th + 0.5f) - src.y;
  if (src.w <= 0 || src.h <= 0) return true;
  // A copy already at the target size needs no scaling when drawn. If none is returned, the
  // original texture is scaled by the copy call instead.
  if (src.w != dst.w || src.h != dst.h)
    if (SDL_Texture* exact = art_.ExactSize(texture, src.x, src.y, src.w, src.h, dst.w, dst.h)) {
      texture = exact;
      // The source region was already cut out when the copy was made, so its whole area is used
      // now.
      src = {0, 0, dst.w, dst.h};
    }
  // Tint, alpha and blend mode are stored on the texture, not passed with the call, so they are
  // put back after the copy; otherwise the next user of this texture would inherit them.
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  if (itemBlend_ != SDL_BLENDMODE_BLEND) SDL_SetTextureBlendMode(texture, itemBlend_);
  SDL_RenderCopy(renderer_, texture, &src, &dst);
  if (itemBlend_ != SDL_BLENDMODE_BLEND) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  return true;
}

// Corners come in the order bottom-left, top-left, top-right, bottom-right, in output pixels with
// y pointing down. CopyUpright relies on this order to recognise an upright quad.
void FrameRenderer::Quad(SDL_Texture* texture, const std::array<Vector2, 4>& p,
                         const std::array<Vector2, 4>& uv, SDL_Color color) {
  // With zero alpha neither plain nor additive blending changes a pixel, so this also saves a
  // needless batch change.
  if (color.a == 0) return;
  if (software_ && CopyUpright(texture, p, uv, color)) return;
  Use(texture);
  const int base = static_cast<int>(vertices_.size());
  for (int i = 0; i < 4; ++i) vertices_.push_back({{p[i].x, p[i].y}, color, {uv[i].x, uv[i].y}});
  // Two triangles sharing the diagonal from corner 0 to corner 2. Indices are relative to the
  // whole batch: the second quad uses 4, 5, 6 and 4, 6, 7.
  for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

// Has no copy shortcut, so it goes through the batch on a software renderer too.
void FrameRenderer::Triangle(SDL_Texture* texture, Vector2 a, Vector2 b, Vector2 c, Vector2 ua,
                             Vector2 ub, Vector2 uc, SDL_Color color) {
  if (color.a == 0) return;
  Use(texture);
  const int base = static_cast<int>(vertices_.size());
  vertices_.push_back({{a.x, a.y}, color, {ua.x, ua.y}});
  vertices_.push_back({{b.x, b.y}, color, {ub.x, ub.y}});
  vertices_.push_back({{c.x, c.y}, color, {uc.x, uc.y}});
  for (int i = 0; i < 3; ++i) indices_.push_back(base + i);
}

void FrameRenderer::Draw(const RenderFrame& frame, const Letterbox& box) {
  batches_ = 0;
  // The batch key is dropped without a flush, so nothing may still be queued from earlier calls
  // when a frame starts.
  batchTexture_ = nullptr;
  // The previous frame leaves its clip set to the picture; it has to go before the bars outside
  // that area can be painted.
  SDL_RenderSetClipRect(renderer_, nullptr);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  if (box.width <= 0 || box.height <= 0) {
    SDL_RenderClear(renderer_);
    return;
  }
  ClearBars(box);  // the picture covers the rest at once
  const OutputMap map = OutputMap::For(box, frame.width, frame.height);
  SDL_Rect clip{box.x, box.y, box.width, box.height};
  SDL_RenderSetClipRect(renderer_, &clip);
  bool clipping = false;  // an item's mask narrows the clip to `current`
  SDL_Rect current = clip;
  if (frame.hasCamera) {
    if (SDL_Texture* bg = Background(frame.background, box))
      SDL_RenderCopy(renderer_, bg, nullptr, &clip);
  } else {
    SDL_Color c = ToSdl(frame.background);
    // Without blending, the fill replaces the last frame's pixels outright.
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, c.r, c.g, c.b, 255);
    SDL_RenderFillRect(renderer_, &clip);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }
  for (const DrawItem& item : frame.items) {
    // Use and CopyUpright read this while the item's quads are made, so it must be set before any
    // of the draw methods below run.
    itemBlend_ = item.material.IsAdditive() ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    // An unmasked item also enters here when the one before was masked, so that the clip widens to
    // the whole picture again.
    if (item.clipped || clipping) {
      SDL_Rect want = clip;
      if (item.clipped) {
        // The mask's box in output pixels (y down), inside the letterbox.
        const Vector2 a = map({item.clip.x, item.clip.y + item.clip.height});
        const Vector2 b = map({item.clip.x + item.clip.width, item.clip.y});
        SDL_Rect r{static_cast<int>(std::lround(a.x)), static_cast<int>(std::lround(a.y)), 0, 0};
        r.w = static_cast<int>(std::lround(b.x)) - r.x;
        r.h = static_cast<int>(std::lround(b.y)) - r.y;
        // Leaving before anything is changed keeps `clipping` and `current` in agreement with the
        // clip the renderer really has.
        if (!SDL_IntersectRect(&clip, &r, &want)) continue;  // masked out entirely
      }
      // Items under one mask share its clip, and their batch.
      if (!clipping || !SDL_RectEquals(&want, &current)) {
        // Queued quads belong to the old clip and must be drawn before it changes.
        Flush();
        SDL_RenderSetClipRect(renderer_, &want);
        current = want;
      }
      clipping = item.clipped;
    }
    switch (item.kind) {
      case DrawKind::Sprite:
      case DrawKind::Image:
        DrawPicture(item, map);
        break;
      case DrawKind::Text:
        DrawTextItem(item, map);
        break;
      case DrawKind::Line:
        DrawLine(item, map);
        break;
      case DrawKind::Particles:
        DrawParticles(item, map);
        break;
    }
  }
  // Later FillRect and DrawText calls do not set a blend mode themselves, so an additive last item
  // must not leave its mode behind.
  itemBlend_ = SDL_BLENDMODE_BLEND;
  Flush();
  // Back to the picture's area, which stays in force after this method returns.
  if (clipping) SDL_RenderSetClipRect(renderer_, &clip);
  // The last batch may still use a text texture, so the frame is ended for the text only after
  // that batch is drawn.
  text_.EndFrame();
}

// Paints just the area outside the picture, in the draw colour the caller has set. The upper and
// lower bars span the full width and the side bars only the picture's height, so none overlap. An
// output of 1000 x 2000 with a 1000 x 1778 picture at y 111 gets two bars 111 high, and the empty
// side bars are skipped.
void FrameRenderer::ClearBars(const Letterbox& box) {
  int w = 0, h = 0;
  // Without the output size the bars cannot be placed, so everything is cleared.
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0) {
    SDL_RenderClear(renderer_);
    return;
  }
  const SDL_Rect bars[4] = {{0, 0, w, box.y},
                            {0, box.y + box.height, w, h - box.y - box.height},
                            {0, box.y, box.x, box.height},
                            {box.x + box.width, box.y, w - box.x - box.width, box.height}};
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
  for (const SDL_Rect& r : bars)
    if (r.w > 0 && r.h > 0) SDL_RenderFillRect(renderer_, &r);
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
}

SDL_Texture* FrameRenderer::Background(Color color, const Letterbox& box) {
  // Made at the picture's own size (up to the reference size), where a copy without scaling is
  // the cheapest full-screen draw; while the window is being resized the last one stretches
  // until the size has settled.
  const int w = std::min(box.width, kReferenceWidth), h = std::min(box.height, kReferenceHeight);
  // Counts how many frames in a row have asked for the same size; any change starts the count
  // again.
  if (w == wantedW_ && h == wantedH_) {
    ++stableFrames_;
  } else {
    stableFrames_ = 0;
    wantedW_ = w;
    wantedH_ = h;
  }
  // A new size is taken up at once the first time, when there is nothing to stretch, and
  // afterwards only when it has held for kSettleFrames. Without the wait, dragging the window edge
  // would ask for a new background on nearly every frame.
  if ((w != backgroundW_ || h != backgroundH_) &&
      (backgroundW_ == 0 || stableFrames_ >= kSettleFrames)) {
    backgroundW_ = w;
    backgroundH_ = h;
  }
  return art_.Background(color, backgroundW_, backgroundH_);
}

// Picks the way to draw by the first case that fits: no sprite, radial fill, borders given by the
// item, a panel with generated corners, or one plain quad.
void FrameRenderer::DrawPicture(const DrawItem& item, const OutputMap& map) {
  std::array<Vector2, 4> out;
  for (int i = 0; i < 4; ++i) out[i] = map(item.quad[i]);
  // Edge lengths rather than coordinate differences, so the size is also right for a rotated quad.
  const float w = Length(out[3] - out[0]), h = Length(out[1] - out[0]);
  // Also protects DrawSliced, which divides by both lengths.
  if (w < 0.01f || h < 0.01f) return;
  if (item.sprite.empty()) {  // a plain rectangle of the colour
    SDL_Color color = ToSdl(item.color);
    if (item.radialFill)
      DrawRadial(nullptr, item, out, color);
    else
      Quad(nullptr, out, Uvs(item.uvMin, item.uvMax), color);
    return;
  }
  const Art& art = art_.Get(item.sprite);
  SDL_Color color = ToSdl(item.color);
  // Such pictures keep their own colours; the item's colour then contributes only its alpha.
  if (art.recipe.ownColors) color.r = color.g = color.b = 255;
  if (item.radialFill) {
    DrawRadial(art.ForSize(std::max(w, h)), item, out, color);
    return;
  }
  const float scale = map.sy;
  if (item.sliced && art.width > 0) {
    const Sprite& sp = Sprites::Get(item.sprite);
    // Borders are passed twice: in output pixels for the quad, and as shares of the sprite for the
    // texture. A border of 20 on a sprite 100 wide is 0.2. The fallback to 1 avoids dividing by
    // zero when the sprite has no size.
    const float pw = sp.pixelSize.x > 0 ? sp.pixelSize.x : 1;
    const float ph = sp.pixelSize.y > 0 ? sp.pixelSize.y : 1;
    DrawSliced(art.texture(), out, item.uvMin, item.uvMax, item.border.left * scale,
               item.border.bottom * scale, item.border.right * scale, item.border.top * scale,
               sp.border.left / pw, sp.border.bottom / ph, sp.border.right / pw, sp.border.top / ph,
               color);
    return;
  }
  if (art.recipe.kind == ArtKind::Panel && art.width > 0) {
    // At scale 1 a panel of 100 x 300 gets corners of 22 pixels, while 400 x 300 would give 66 and
    // is held at 28.
    const float corner = std::min(std::min(w, h) * kPanelCornerShare, kPanelCornerMax * scale);
    // The share of the texture one corner takes, with two pixels to spare. A corner of 20 on a
    // texture 64 wide gives 22 / 64, about 0.34; to show it 28 pixels large, the whole picture is
    // wanted at 28 / 0.34, about 81 pixels.
    const float tex = (art.recipe.corner + 2) / art.width;
    DrawSliced(art.ForSize(corner / tex), out, item.uvMin, item.uvMax, corner, corner, corner,
               corner, tex, tex, tex, tex, color);
    return;
  }
  Quad(art.ForSize(h), out, Uvs(item.uvMin, item.uvMax), color);
}

// Cuts the quad into three columns and three rows. The outer ones keep the given border size while
// the middle ones stretch. Positions are built from the quad's own edge vectors, so a rotated
// panel works the same way.
void FrameRenderer::DrawSliced(SDL_Texture* texture, const std::array<Vector2, 4>& out,
                               Vector2 uvMin, Vector2 uvMax, float left, float bottom, float right,
                               float top, float texLeft, float texBottom, float texRight,
                               float texTop, SDL_Color color) {
  const Vector2 origin = out[0], u = out[3] - out[0], v = out[1] - out[0];
  const float w = Length(u), h = Length(v);
  // Borders wider than the quad shrink in proportion: 30 and 30 on a width of 40 become 20 and 20,
  // which leaves no middle column.
  if (left + right > w) {
    float k = w / (left + right);
    left *= k;
    right *= k;
  }
  if (bottom + top > h) {
    float k = h / (bottom + top);
    bottom *= k;
    top *= k;
  }
  const float xs[4] = {0, left / w, 1 - right / w, 1};
  const float ys[4] = {0, bottom / h, 1 - top / h, 1};
  const float us[4] = {0, texLeft, 1 - texRight, 1};
  const float vs[4] = {0, texBottom, 1 - texTop, 1};
  auto at = [&](float x, float y) { return origin + u * x + v * y; };
  auto uv = [&](float su, float sv) {
    return Vector2{Mathf::LerpUnclamped(uvMin.x, uvMax.x, su),
                   1 - Mathf::LerpUnclamped(uvMin.y, uvMax.y, sv)};
  };
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) {
      // Columns or rows without extent are left out, be it a missing border or a middle squeezed
      // away.
      if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
      Quad(texture,
           {at(xs[i], ys[j]), at(xs[i], ys[j + 1]), at(xs[i + 1], ys[j + 1]), at(xs[i + 1], ys[j])},
           {uv(us[i], vs[j]), uv(us[i], vs[j + 1]), uv(us[i + 1], vs[j + 1]), uv(us[i + 1], vs[j])},
           color);
    }
}

// Draws the filled part of a picture as a fan of triangles around its centre. Angles are in
// degrees, counter-clockwise from the right, and are measured on a unit square that is then
// stretched over the quad, so 45 degrees is a corner whatever the quad's proportions.
void FrameRenderer::DrawRadial(SDL_Texture* texture, const DrawItem& item,
                               const std::array<Vector2, 4>& out, SDL_Color color) {
  static constexpr float kStart[4] = {-90, 0, 90, 180};  // bottom, right, top, left
  const float start = kStart[std::clamp(item.fillOrigin, 0, 3)];
  const float dir = item.fillClockwise ? -1.f : 1.f;
  const float sweep = std::clamp(item.fillAmount, 0.f, 1.f) * 360;
  if (sweep <= 0) return;
  // Boundary points at the start, at every corner passed, and at the end: between two of them
  // the boundary is one straight edge, so the fan is exact.
  std::vector<float> offsets = {0};
  for (float corner : {45.f, 135.f, 225.f, 315.f}) {
    // How far the sweep travels before it reaches this corner, from 0 up to 360. Going clockwise
    // from the top (90), the corner at 45 lies 45 away and the one at 135 lies 315 away. Adding
    // 720 keeps the value positive, as fmod would otherwise return a negative remainder.
    float d = std::fmod(dir * (corner - start) + 720.f, 360.f);
    if (d > 0 && d < sweep) offsets.push_back(d);
  }
  // The corners were tested in a fixed order, not in the order the sweep meets them. Clockwise
  // from the top with half filled, the sorted offsets are 0, 45, 135 and 180, which makes three
  // triangles.
  std::sort(offsets.begin(), offsets.end());
  offsets.push_back(sweep);
  const Vector2 origin = out[0], u = out[3] - out[0], v = out[1] - out[0];
  auto local = [&](float offset) {
    float a = (start + dir * offset) * Mathf::Deg2Rad;
    Vector2 d{std::cos(a), std::sin(a)};
    // Stretches the direction until its larger component is 0.5, which puts the point on the
    // square's edge: 90 degrees gives (0.5, 1) and 45 degrees gives (1, 1).
    float k = 0.5f / std::max(std::fabs(d.x), std::fabs(d.y));
    return Vector2{0.5f + d.x * k, 0.5f + d.y * k};
  };
  auto pos = [&](Vector2 s) { return origin + u * s.x + v * s.y; };
  auto uv = [&](Vector2 s) {
    return Vector2{Mathf::LerpUnclamped(item.uvMin.x, item.uvMax.x, s.x),
                   1 - Mathf::LerpUnclamped(item.uvMin.y, item.uvMax.y, s.y)};
  };
  const Vector2 centre{0.5f, 0.5f};
  for (size_t i = 0; i + 1 < offsets.size(); ++i) {
    Vector2 a = local(offsets[i]), b = local(offsets[i + 1]);
    Triangle(texture, pos(centre), pos(a), pos(b), uv(centre), uv(a), uv(b), color);
  }
}

void FrameRenderer::DrawTextItem(const DrawItem& item, const OutputMap& map) {
  const Vector2 bl = map(item.quad[0]), tl = map(item.quad[1]), tr = map(item.quad[2]);
  const float w = Length(tr - tl), h = Length(bl - tl);
  if (w < 0.5f || h < 0.5f || item.color.a <= 0) return;
  // Unit vectors along and down the text, so that runs laid out in a flat w x h box follow a
  // rotated quad.
  const Vector2 xAxis = (tr - tl) / w, yAxis = (bl - tl) / h;  // y points down the text
  std::vector<TextRun> runs = text_.Layout(item, w, h, map.sy);
  // Draws all runs once, moved by `offset`. With `own` false the colours of tags are ignored,
  // which keeps shadow and outline in one colour.
  auto put = [&](Vector2 offset, SDL_Color color, bool own) {
    for (const TextRun& r : runs) {
      Vector2 o = tl + offset + xAxis * r.x + yAxis * r.y;
      SDL_Color c = color;
      if (own && r.hasColor)  // a tag's colour, faded like the text
        c = ToSdl({r.color.r, r.color.g, r.color.b, r.color.a * item.color.a});
      Quad(r.texture,
           {o + yAxis * r.height, o, o + xAxis * r.width, o + xAxis * r.width + yAxis * r.height},
           {Vector2{0, 1}, Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}}, c);
    }
  };
  // Effect distances are screen vectors (y up); on the output y points down.
  const Vector2 d{item.effectDistance.x * map.sx, -item.effectDistance.y * map.sy};
  // Shadow, outline and face are painted in that order, so the face ends up on top. A distance of
  // (2, -2) at scale 0.5 moves the shadow one pixel right and one down.
  if (item.shadow) put(d, ToSdl(item.shadowColor), false);
  if (item.outline) {
    SDL_Color oc = ToSdl(item.outlineColor);
    // The outline is four copies of the text, one towards each diagonal.
    for (Vector2 o :
         {Vector2{d.x, d.y}, Vector2{-d.x, d.y}, Vector2{d.x, -d.y}, Vector2{-d.x, -d.y}})
      put(o, oc, false);
  }
  put({0, 0}, ToSdl(item.color), true);
}

void FrameRenderer::DrawLine(const DrawItem& item, const OutputMap& map) {
  if (item.line.size() < 2) return;
  if (DottedLine::IsDotted(item.material)) {
    std::vector<Dot> dots = DottedLine::Place(item.line, DottedLine::DotCount(item.material));
    if (dots.empty()) return;
    // One texture, chosen by the first dot, serves the whole line so that the dots can share a
    // batch.
    SDL_Texture* tex = art_.Disc().ForSize(std::max(2.f, dots.front().diameter * map.sy));
    for (const Dot& dot : dots) {
      Vector2 c = map(dot.position);
      float r = std::max(2.f, dot.diameter * map.sy) / 2;
      Quad(tex, {c + Vector2{-r, r}, c + Vector2{-r, -r}, c + Vector2{r, -r}, c + Vector2{r, r}},
           {Vector2{0, 1}, Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}}, ToSdl(dot.color));
    }
    return;
  }
  // A soft glow three times as wide under a solid core, with round joints.
  const Art& glow = art_.Glow();
  // The glow of the whole line comes first; drawn segment by segment, the glow of one segment
  // would cover the core of its neighbour.
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t i = 0; i + 1 < item.line.size(); ++i) {
      const DrawVertex& a = item.line[i];
      const DrawVertex& b = item.line[i + 1];
      Vector2 pa = map(a.position), pb = map(b.position);
      Vector2 along = pb - pa;
      float len = Length(along);
      // Points that coincide have no direction, and the normal below divides by the length.
      if (len < 1e-3f) continue;
      Vector2 n{-along.y / len, along.x / len};
      float k = pass == 0 ? 3.f : 1.f;
      // Half widths, with the line kept at least one pixel wide before the pass factor: a width of
      // 4 at scale 1 gives 2 for the core and 6 for the glow.
      float wa = std::max(1.f, a.width * map.sy) * k / 2,
            wb = std::max(1.f, b.width * map.sy) * k / 2;
      Color ca = a.color, cb = b.color;
      if (pass == 0) {
        ca.a *= 0.35f;
        cb.a *= 0.35f;
        Color mid = Color::Lerp(ca, cb, 0.5f);
        // All four corners sample the middle column of the glow picture, so it fades across the
        // line but not along it. A quad takes one colour, hence the mean of both ends.
        Quad(glow.ForSize(2 * wa), {pa + n * wa, pa - n * wa, pb - n * wb, pb + n * wb},
             {Vector2{0.5f, 0}, Vector2{0.5f, 1}, Vector2{0.5f, 1}, Vector2{0.5f, 0}}, ToSdl(mid));
      } else {
        Quad(nullptr, {pa + n * wa, pa - n * wa, pb - n * wb, pb + n * wb},
             {Vector2{0, 0}, Vector2{0, 1}, Vector2{1, 1}, Vector2{1, 0}},
             ToSdl(Color::Lerp(ca, cb, 0.5f)));
      }
    }
    // Discs on the inner vertices fill the wedge that opens between two segments at a bend; the
    // two ends of the line get none.
    if (pass == 1) {
      SDL_Texture* disc = art_.Disc().ForSize(item.line[0].width * map.sy);
      for (size_t i = 1; i + 1 < item.line.size(); ++i) {
        Vector2 c = map(item.line[i].position);
        float r = std::max(1.f, item.line[i].width * map.sy) / 2;
        Quad(disc, {c + Vector2{-r, r}, c + Vector2{-r, -r}, c + Vector2{r, -r}, c + Vector2{r, r}},
             {Vector2{0, 1}, Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}},
             ToSdl(item.line[i].color));
      }
    }
  }
}

void FrameRenderer::DrawParticles(const DrawItem& item, const OutputMap& map) {
  if (item.particles.empty()) return;
  const Art& art = item.sprite.empty() ? art_.Disc() : art_.Get(item.sprite);
  float largest = 0;
  for (const DrawParticle& p : item.particles) largest = std::max(largest, p.size);
  // A single texture sized for the largest particle lets the whole group go out in one batch.
  SDL_Texture* tex = art.ForSize(largest * map.sy);
  for (const DrawParticle& p : item.particles) {
    Vector2 c = map(p.position);
    // Sizes change every frame as particles grow and shrink; in steps of about 6 % the software
    // path keeps reusing a few exact-size copies instead of making new ones frame after frame.
    float r = std::max(0.5f, QuantisedSize(p.size * map.sy) / 2);
    SDL_Color color = ToSdl(p.color);
    if (art.recipe.ownColors) color.r = color.g = color.b = 255;
    Quad(tex, {c + Vector2{-r, r}, c + Vector2{-r, -r}, c + Vector2{r, -r}, c + Vector2{r, r}},
         {Vector2{0, 1}, Vector2{0, 0}, Vector2{1, 0}, Vector2{1, 1}}, color);
  }
}

// `r` has its origin at the lower left, in the frame's units. The rectangle takes the same route
// as a picture item; when rounded it becomes the "panel" sprite, tinted with the colour.
void FrameRenderer::FillRect(const OutputMap& map, Rect r, Color color, bool rounded) {
  DrawItem item;
  item.kind = DrawKind::Image;
  item.color = color;
  item.quad = {Vector2{r.x, r.y}, Vector2{r.x, r.y + r.height},
               Vector2{r.x + r.width, r.y + r.height}, Vector2{r.x + r.width, r.y}};
  if (rounded) item.sprite = "panel";
  DrawPicture(item, map);
}

// Same coordinates as FillRect. Wrapping is off, so a long text is not broken at the rectangle's
// width.
void FrameRenderer::DrawText(const OutputMap& map, Rect r, const std::string& text, float fontSize,
                             Color color, TextAnchor alignment, bool bold) {
  DrawItem item;
  item.kind = DrawKind::Text;
  item.color = color;
  item.text = text;
  item.fontSize = fontSize;
  item.alignment = alignment;
  item.bold = bold;
  item.wrap = false;
  item.quad = {Vector2{r.x, r.y}, Vector2{r.x, r.y + r.height},
               Vector2{r.x + r.width, r.y + r.height}, Vector2{r.x + r.width, r.y}};
  DrawTextItem(item, map);
}

}  // namespace rb::sdl
