/*
 * Draws anti-aliased shapes into an RGBA8 buffer and rescales such buffers. Each shape walks the
 * pixels of its bounding box, clipped to the picture, measures at the pixel centre and passes a
 * coverage to Blend, which does the compositing. Colours are stored without alpha multiplied in,
 * so the code that averages pixels weighs colour by alpha and divides it out again. Shapes drawn
 * later lie over earlier ones.
 */
#include "sdl/Pixmap.h"

#include <algorithm>
#include <cmath>

namespace rb::sdl {
namespace {

// Distances are negative inside. A pixel centre on the edge gets 0.5, one half a pixel inside gets
// 1 and one half a pixel outside gets 0, which makes the soft edge one pixel wide.
float Coverage(float signedDistance) {
  return std::clamp(0.5f - signedDistance, 0.f, 1.f);
}

// Shrinks the box by r, measures the distance to that inner box and takes r off again, which
// rounds the corners. With hw 10, hh 5, r 2 and a point 12 right of the centre, qx is 4 and qy -3,
// so the result is 4 - 2 = 2. Inside the inner box the square root is 0 and the larger of qx and
// qy gives the negative depth. r must not exceed hw or hh.
float RoundedBoxDistance(float px, float py, float cx, float cy, float hw, float hh, float r) {
  float qx = std::fabs(px - cx) - (hw - r);
  float qy = std::fabs(py - cy) - (hh - r);
  float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - r;
}

// Clamping comes before the cast, since converting an out-of-range float to a byte is undefined.
// Adding 0.5 rounds to nearest.
uint8_t ToByte(float v) {
  return static_cast<uint8_t>(std::clamp(v, 0.f, 255.f) + 0.5f);
}

}  // namespace

Rgba Rgba::Mix(Rgba x, Rgba y, float t) {
  t = std::clamp(t, 0.f, 1.f);
  auto m = [t](uint8_t a, uint8_t b) { return ToByte(a + (b - a) * t); };
  return {m(x.r, y.r), m(x.g, y.g), m(x.b, y.b), m(x.a, y.a)};
}

Rgba Rgba::Scaled(float brightness) const {
  return {ToByte(r * brightness), ToByte(g * brightness), ToByte(b * brightness), a};
}

// Negative sizes become 0, giving an empty picture on which At and the shapes still work, because
// each of them checks or clips its bounds.
Pixmap::Pixmap(int width, int height, Rgba fill)
    : width_(std::max(width, 0)), height_(std::max(height, 0)) {
  // The cast widens the product before it can overflow int.
  pixels_.resize(static_cast<size_t>(width_) * height_ * 4);
  for (size_t i = 0; i < pixels_.size(); i += 4) {
    pixels_[i] = fill.r;
    pixels_[i + 1] = fill.g;
    pixels_[i + 2] = fill.b;
    pixels_[i + 3] = fill.a;
  }
}

Rgba Pixmap::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {0, 0, 0, 0};
  const uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  return {p[0], p[1], p[2], p[3]};
}

void Pixmap::Blend(int x, int y, Rgba c, float coverage) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_ || coverage <= 0) return;
  uint8_t* p = &pixels_[(static_cast<size_t>(y) * width_ + x) * 4];
  float sa = c.a / 255.f * std::min(coverage, 1.f);
  float da = p[3] / 255.f;
  // Source-over on unmultiplied colour: the sum of the weighted colours is divided by the
  // resulting alpha. White at coverage 0.5 on an empty pixel gives oa 0.5 and stays 255 with alpha
  // 128, not grey; on opaque black it gives 128 with alpha 255.
  float oa = sa + da * (1 - sa);
  // Both alphas are 0 here, and the division below needs a positive oa.
  if (oa <= 0) return;
  auto ch = [&](uint8_t s, uint8_t d) { return ToByte((s * sa + d * da * (1 - sa)) / oa); };
  p[0] = ch(c.r, p[0]);
  p[1] = ch(c.g, p[1]);
  p[2] = ch(c.b, p[2]);
  p[3] = ToByte(oa * 255);
}

Pixmap Pixmap::Resampled(int x, int y, int w, int h, int outW, int outH) const {
  // The result has at least one pixel each way; an empty source part leaves it transparent.
  Pixmap out(std::max(outW, 1), std::max(outH, 1));
  if (w <= 0 || h <= 0 || width_ <= 0 || height_ <= 0) return out;
  const float kx = static_cast<float>(w) / out.width_, ky = static_cast<float>(h) / out.height_;
  for (int oy = 0; oy < out.height_; ++oy)
    for (int ox = 0; ox < out.width_; ++ox) {
      float r = 0, g = 0, b = 0, a = 0, n = 0;
      auto take = [&](int sx, int sy, float weight) {
        // Samples clamp to the requested part, not to the whole picture, so neighbouring art on a
        // shared sheet cannot leak in at the border.
        Rgba c = At(std::clamp(sx, x, x + w - 1), std::clamp(sy, y, y + h - 1));
        float wa = weight * c.a / 255.f;
        r += c.r * wa;
        g += c.g * wa;
        b += c.b * wa;
        a += wa;
        n += weight;
      };
      // Taken only when neither axis grows; one growing axis sends both to the bilinear branch.
      if (kx >= 1 && ky >= 1) {  // shrinking: every source pixel under the footprint
        // From 10 pixels to 4, kx is 2.5 and output pixel 1 covers source pixels 2 to 4. The max
        // in the loops guarantees at least one sample.
        const int x0 = x + static_cast<int>(ox * kx), x1 = x + static_cast<int>((ox + 1) * kx);
        const int y0 = y + static_cast<int>(oy * ky), y1 = y + static_cast<int>((oy + 1) * ky);
        for (int sy = y0; sy < std::max(y1, y0 + 1); ++sy)
          for (int sx = x0; sx < std::max(x1, x0 + 1); ++sx) take(sx, sy, 1);
      } else {  // growing: the four nearest source pixels
        // The half-pixel shifts line up pixel centres. Going from 2 to 4, kx is 0.5 and output
        // pixel 0 lands at -0.25: ix is -1, which `take` clamps to 0.
        const float fx = x + (ox + 0.5f) * kx - 0.5f, fy = y + (oy + 0.5f) * ky - 0.5f;
        const int ix = static_cast<int>(std::floor(fx)), iy = static_cast<int>(std::floor(fy));
        const float tx = fx - ix, ty = fy - iy;
        take(ix, iy, (1 - tx) * (1 - ty));
        take(ix + 1, iy, tx * (1 - ty));
        take(ix, iy + 1, (1 - tx) * ty);
        take(ix + 1, iy + 1, tx * ty);
      }
      uint8_t* p = &out.pixels_[(static_cast<size_t>(oy) * out.width_ + ox) * 4];
      // With no alpha there is no colour to recover, and the pixel keeps the zeros it was made
      // with.
      if (a > 0) {
        p[0] = ToByte(r / a);
        p[1] = ToByte(g / a);
        p[2] = ToByte(b / a);
      }
      p[3] = n > 0 ? ToByte(a / n * 255) : 0;
    }
  return out;
}

void Pixmap::BleedEdges(int passes) {
  for (int pass = 0; pass < passes; ++pass) {
    // Each pass reads the old pixels and writes a copy, so colour spreads exactly one pixel per
    // pass whatever the scan order.
    std::vector<uint8_t> out = pixels_;
    bool changed = false;
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) {
        uint8_t* p = &out[(static_cast<size_t>(y) * width_ + x) * 4];
        if (p[3] != 0) continue;
        float r = 0, g = 0, b = 0, w = 0;
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            int nx = x + dx, ny = y + dy;
            if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
            const uint8_t* q = &pixels_[(static_cast<size_t>(ny) * width_ + nx) * 4];
            // Drawn pixels weigh by their alpha; pixels bled in the last pass count a little.
            float k = q[3] > 0 ? q[3] / 255.f : ((q[0] | q[1] | q[2]) ? 0.01f : 0.f);
            // The small weight lets a second pass carry colour outwards, while any clearly drawn
            // neighbour still outweighs it.
            r += q[0] * k;
            g += q[1] * k;
            b += q[2] * k;
            w += k;
          }
        if (w <= 0) continue;
        p[0] = ToByte(r / w);
        p[1] = ToByte(g / w);
        p[2] = ToByte(b / w);
        changed = true;
      }
    pixels_.swap(out);
    // Nothing received colour, so further passes would find the same.
    if (!changed) break;
  }
}

Pixmap Pixmap::Downsampled() const {
  Pixmap out(std::max(1, width_ / 2), std::max(1, height_ / 2));
  for (int y = 0; y < out.height_; ++y)
    for (int x = 0; x < out.width_; ++x) {
      float r = 0, g = 0, b = 0, a = 0;
      for (int dy = 0; dy < 2; ++dy)
        for (int dx = 0; dx < 2; ++dx) {
          // A side of one pixel repeats its only row or column, so there are four samples in each
          // case and dividing by 4 below holds. An empty picture reads as transparent.
          Rgba c = At(std::min(2 * x + dx, width_ - 1), std::min(2 * y + dy, height_ - 1));
          float w = c.a / 255.f;
          r += c.r * w;
          g += c.g * w;
          b += c.b * w;
          a += w;
        }
      uint8_t* p = &out.pixels_[(static_cast<size_t>(y) * out.width_ + x) * 4];
      if (a > 0) {
        p[0] = ToByte(r / a);
        p[1] = ToByte(g / a);
        p[2] = ToByte(b / a);
      }
      p[3] = ToByte(a / 4 * 255);
    }
  return out;
}

void Pixmap::FillRoundedRectGradient(float x, float y, float w, float h, float radius, Rgba top,
                                     Rgba bottom) {
  const float hw = w / 2, hh = h / 2, cx = x + hw, cy = y + hh;
  // A radius beyond half the shorter side is cut to it, which gives a pill shape.
  const float r = std::clamp(radius, 0.f, std::min(hw, hh));
  for (int py = std::max(0, static_cast<int>(y) - 1);
       py < std::min(height_, static_cast<int>(y + h) + 2); ++py) {
    // One colour serves a whole row, taken at its centre: with y 0 and h 10, row 0 mixes 0.05 of
    // `bottom`. Alpha is mixed too.
    const Rgba c = Rgba::Mix(top, bottom, h > 0 ? (py + 0.5f - y) / h : 0);
    for (int px = std::max(0, static_cast<int>(x) - 1);
         px < std::min(width_, static_cast<int>(x + w) + 2); ++px)
      Blend(px, py, c, Coverage(RoundedBoxDistance(px + 0.5f, py + 0.5f, cx, cy, hw, hh, r)));
  }
}

void Pixmap::FillRoundedRect(float x, float y, float w, float h, float radius, Rgba color) {
  FillRoundedRectGradient(x, y, w, h, radius, color, color);
}

void Pixmap::StrokeRoundedRect(float x, float y, float w, float h, float radius, float thickness,
                               Rgba color) {
  const float hw = w / 2, hh = h / 2, cx = x + hw, cy = y + hh;
  const float r = std::clamp(radius, 0.f, std::min(hw, hh));
  for (int py = std::max(0, static_cast<int>(y) - 1);
       py < std::min(height_, static_cast<int>(y + h) + 2); ++py)
    for (int px = std::max(0, static_cast<int>(x) - 1);
         px < std::min(width_, static_cast<int>(x + w) + 2); ++px) {
      // For thickness 4 the band's middle is at d = -2 and fully covered, while d = 0 and d = -4
      // are its two half-covered edges.
      float d = RoundedBoxDistance(px + 0.5f, py + 0.5f, cx, cy, hw, hh, r);
      // Inside band of the outline: from the edge inwards by `thickness`.
      Blend(px, py, color, Coverage(std::fabs(d + thickness / 2) - thickness / 2));
    }
}

void Pixmap::FillCircle(float cx, float cy, float r, Rgba color) {
  for (int py = std::max(0, static_cast<int>(cy - r) - 1);
       py < std::min(height_, static_cast<int>(cy + r) + 2); ++py)
    for (int px = std::max(0, static_cast<int>(cx - r) - 1);
         px < std::min(width_, static_cast<int>(cx + r) + 2); ++px) {
      float dx = px + 0.5f - cx, dy = py + 0.5f - cy;
      Blend(px, py, color, Coverage(std::sqrt(dx * dx + dy * dy) - r));
    }
}

void Pixmap::FillSphere(float cx, float cy, float r, Rgba base) {
  const Rgba light = Rgba::Mix(base, {255, 255, 255, base.a}, 0.65f);
  const Rgba dark = base.Scaled(0.55f);
  const float hx = cx - r * 0.35f, hy = cy - r * 0.4f;  // highlight centre
  for (int py = std::max(0, static_cast<int>(cy - r) - 1);
       py < std::min(height_, static_cast<int>(cy + r) + 2); ++py)
    for (int px = std::max(0, static_cast<int>(cx - r) - 1);
         px < std::min(width_, static_cast<int>(cx + r) + 2); ++px) {
      float dx = px + 0.5f - cx, dy = py + 0.5f - cy;
      float d = std::sqrt(dx * dx + dy * dy);
      float lx = px + 0.5f - hx, ly = py + 0.5f - hy;
      // Measured from the highlight, not the centre: `base` is reached 0.8 r away and `dark` at
      // 1.6 r. The highlight sits about 0.53 r off centre, so the far rim is 1.53 r away and comes
      // close to full dark.
      float toLight = std::sqrt(lx * lx + ly * ly) / (r * 1.6f);
      Rgba c = toLight < 0.5f ? Rgba::Mix(light, base, toLight * 2)
                              : Rgba::Mix(base, dark, (toLight - 0.5f) * 2);
      Blend(px, py, c, Coverage(d - r));
    }
}

void Pixmap::StrokeCircle(float cx, float cy, float r, float thickness, Rgba color) {
  // The band straddles r, half of it outside: r 10 with thickness 4 covers 8 to 12.
  // StrokeRoundedRect instead keeps its band inside the outline.
  const float outer = r + thickness / 2;
  for (int py = std::max(0, static_cast<int>(cy - outer) - 1);
       py < std::min(height_, static_cast<int>(cy + outer) + 2); ++py)
    for (int px = std::max(0, static_cast<int>(cx - outer) - 1);
         px < std::min(width_, static_cast<int>(cx + outer) + 2); ++px) {
      float dx = px + 0.5f - cx, dy = py + 0.5f - cy;
      Blend(px, py, color, Coverage(std::fabs(std::sqrt(dx * dx + dy * dy) - r) - thickness / 2));
    }
}

void Pixmap::FillGlow(float cx, float cy, float r, Rgba color) {
  for (int py = std::max(0, static_cast<int>(cy - r));
       py < std::min(height_, static_cast<int>(cy + r) + 1); ++py)
    for (int px = std::max(0, static_cast<int>(cx - r));
         px < std::min(width_, static_cast<int>(cx + r) + 1); ++px) {
      float dx = px + 0.5f - cx, dy = py + 0.5f - cy;
      float t = 1 - std::sqrt(dx * dx + dy * dy) / r;
      // The smoothstep serves as coverage, so it multiplies the colour's own alpha: halfway out t
      // is 0.5 and so is the result.
      if (t > 0) Blend(px, py, color, t * t * (3 - 2 * t));
    }
}

void Pixmap::FillPolygon(const std::vector<Vector2>& pts, Rgba color) {
  if (pts.size() < 3) return;
  float minX = pts[0].x, maxX = pts[0].x, minY = pts[0].y, maxY = pts[0].y;
  for (auto& p : pts) {
    minX = std::min(minX, p.x);
    maxX = std::max(maxX, p.x);
    minY = std::min(minY, p.y);
    maxY = std::max(maxY, p.y);
  }
  for (int py = std::max(0, static_cast<int>(minY) - 1);
       py < std::min(height_, static_cast<int>(maxY) + 2); ++py)
    for (int px = std::max(0, static_cast<int>(minX) - 1);
         px < std::min(width_, static_cast<int>(maxX) + 2); ++px) {
      const Vector2 q{px + 0.5f, py + 0.5f};
      bool inside = false;
      float best = 1e9f;
      // j trails i and starts at the last point, which closes the outline. Each pixel in the box
      // tests each edge, so cost grows with area times points.
      for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        const Vector2 a = pts[j], b = pts[i];
        // Comparing with > at both ends counts a vertex shared by two edges once, and skips
        // horizontal edges, so a.y - b.y is not 0 in the division.
        if ((b.y > q.y) != (a.y > q.y) && q.x < (a.x - b.x) * (q.y - b.y) / (a.y - b.y) + b.x)
          inside = !inside;
        const Vector2 ab = b - a;
        // Finds the nearest point on the edge, held between its ends. The floor of 1e-6 covers two
        // equal points, where the length is 0.
        float t =
            std::clamp(Vector2::Dot(q - a, ab) / std::max(ab.SqrMagnitude(), 1e-6f), 0.f, 1.f);
        best = std::min(best, (q - (a + ab * t)).Magnitude());
      }
      Blend(px, py, color, Coverage(inside ? -best : best));
    }
}

}  // namespace rb::sdl
