/*
 * Turns text items into textured runs for the renderer, with SDL_ttf faces or, when the regular
 * face can't be opened, a built-in bitmap font. Layout has TextGenerator break and place the text
 * using metrics_, then takes a texture for each piece from a cache. Measuring and drawing both
 * choose their face through FaceFor, so widths match what is drawn. Faces stay open until the
 * destructor, while EndFrame advances the frame count and drops lines long unused.
 */
#include "sdl/TextPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/Debug.h"
#include "platform/ui/TextGenerator.h"
#include "sdl/BitmapFont.h"

namespace rb::sdl {
namespace {

constexpr int kMinPixels = 4;
constexpr int kMaxPixels = 512;
constexpr int kProbePixels = 64;  // the face opened first, to know the fonts are there

// Rounds to the nearest whole size and keeps it in range: 12.4 gives 12, and 2 gives 4.
int Pixels(float size) {
  return std::clamp(static_cast<int>(std::lround(size)), kMinPixels, kMaxPixels);
}

}  // namespace

TextPainter::TextPainter(SDL_Renderer* renderer, std::string regularPath, std::string boldPath)
    : renderer_(renderer), paths_{std::move(regularPath), std::move(boldPath)} {
  if (!TTF_WasInit()) {
    if (TTF_Init() != 0) {
      Debug::LogWarning(std::string("[Text] the font engine did not start (") + TTF_GetError() +
                        "): texts use the built-in font");
      return;
    }
    // Remembered so that the destructor quits the font engine only if this painter started it.
    ttfStarted_ = true;
  }
  TTF_Font* regular = TTF_OpenFont(paths_[0].c_str(), kProbePixels);
  if (!regular) {
    Debug::LogWarning("[Text] cannot open the font " + paths_[0] + " (" + TTF_GetError() +
                      "): texts use the built-in font");
    return;
  }
  fonts_[{false, kProbePixels}] = regular;
  // The returns above leave this false, which makes FaceFor hand out the bitmap font for every
  // request.
  fontsOk_ = true;
  TTF_Font* bold = TTF_OpenFont(paths_[1].c_str(), kProbePixels);
  if (!bold) {
    Debug::LogWarning("[Text] cannot open the bold font " + paths_[1] + " (" + TTF_GetError() +
                      "): bold texts use the regular face");
    // Later sizes are opened by path, so replacing it makes them use the regular face as well.
    paths_[1] = paths_[0];
    bold = TTF_OpenFont(paths_[1].c_str(), kProbePixels);
  }
  if (bold) fonts_[{true, kProbePixels}] = bold;
  FontMetrics::Install(&metrics_);
}

// Must run while the renderer still exists, since the cached textures belong to it. Fonts are
// closed before the engine quits, and the metrics are withdrawn only if they are still this
// painter's.
TextPainter::~TextPainter() {
  if (&FontMetrics::Current() == &metrics_) FontMetrics::Install(nullptr);
  for (auto& [key, line] : lines_)
    if (line.texture) SDL_DestroyTexture(line.texture);
  for (auto& [key, font] : fonts_)
    if (font) TTF_CloseFont(font);
  if (ttfStarted_) TTF_Quit();
}

TextPainter::Face TextPainter::FaceFor(bool bold, int pixels) {
  Face face;
  face.pixels = std::clamp(pixels, kMinPixels, kMaxPixels);
  if (!fontsOk_) {
    face.bitmap = true;
    // The bitmap font grows in whole steps of 9 pixels: a size of 20 gives scale 2 and a line
    // height of 18, and a size of 4 still gives scale 1.
    face.bitmapScale = std::max(1, static_cast<int>(std::lround(face.pixels / 9.0)));
    face.lineHeight = 9.f * face.bitmapScale;
    return face;
  }
  auto key = std::make_pair(bold, face.pixels);
  auto it = fonts_.find(key);
  if (it == fonts_.end()) {
    TTF_Font* font = TTF_OpenFont(paths_[bold ? 1 : 0].c_str(), face.pixels);
    if (!font) Debug::LogWarning(std::string("[Text] cannot open a font size: ") + TTF_GetError());
    // A null is stored too, so a size that fails is tried and logged once, then drawn with the
    // bitmap font.
    it = fonts_.emplace(key, font).first;
  }
  face.font = it->second;
  if (!face.font) {  // should not happen once the probe opened; draw with the bitmap font
    face.bitmap = true;
    face.bitmapScale = std::max(1, static_cast<int>(std::lround(face.pixels / 9.0)));
    face.lineHeight = 9.f * face.bitmapScale;
    return face;
  }
  face.lineHeight = static_cast<float>(TTF_FontLineSkip(face.font));
  return face;
}

float TextPainter::Measure(const Face& face, const std::string& line) {
  if (line.empty()) return 0;
  if (face.bitmap) return static_cast<float>(line.size() * BitmapFont::kAdvance * face.bitmapScale);
  int w = 0, h = 0;
  if (TTF_SizeUTF8(face.font, line.c_str(), &w, &h) != 0) return 0;
  return static_cast<float>(w);
}

const TextPainter::Cached& TextPainter::Line(const Face& face, bool bold, const std::string& line) {
  // Bitmap scales go in as negative numbers, so they can't collide with pixel sizes. Colour isn't
  // part of the key: the pixels are white, and one texture serves every colour.
  auto key = std::make_tuple(bold, face.bitmap ? -face.bitmapScale : face.pixels, line);
  auto it = lines_.find(key);
  if (it != lines_.end()) {
    it->second.lastUsed = frame_;
    return it->second;
  }
  Cached c;
  c.lastUsed = frame_;
  SDL_Surface* surface = nullptr;
  if (face.bitmap) {
    BitmapFont::Image img = BitmapFont::Render(line, face.bitmapScale);
    if (img.width > 0) {
      surface =
          SDL_CreateRGBSurfaceWithFormat(0, img.width, img.height, 32, SDL_PIXELFORMAT_RGBA32);
      if (surface) {
        auto* px = static_cast<uint8_t*>(surface->pixels);
        for (int y = 0; y < img.height; ++y)
          for (int x = 0; x < img.width; ++x) {
            // Rows are stepped by the surface's pitch, which may be wider than width * 4.
            uint8_t* p = px + y * surface->pitch + x * 4;
            p[0] = p[1] = p[2] = 255;
            p[3] = img.alpha[static_cast<size_t>(y) * img.width + x];
          }
      }
    }
  } else {
    surface = TTF_RenderUTF8_Blended(face.font, line.c_str(), SDL_Color{255, 255, 255, 255});
  }
  if (surface) {
    c.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    c.width = surface->w;
    c.height = surface->h;
    SDL_FreeSurface(surface);
    if (c.texture) SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
  }
  // Stored even when no texture could be made, which saves trying again every frame; Layout skips
  // such entries.
  return lines_.emplace(key, c).first->second;
}

float TextPainter::Metrics::Width(const std::string& text, float pixelSize, bool bold) const {
  return painter_.Measure(painter_.FaceFor(bold, Pixels(pixelSize)), text);
}

float TextPainter::Metrics::LineHeight(float pixelSize, bool bold) const {
  return painter_.FaceFor(bold, Pixels(pixelSize)).lineHeight;
}

// The textures in the runs stay owned by the cache, so the caller must not destroy them. Sizes are
// multiplied by `scale` before layout, so glyphs are rasterised at their final size and not
// stretched.
std::vector<TextRun> TextPainter::Layout(const DrawItem& item, float width, float height,
                                         float scale) {
  std::vector<TextRun> runs;
  if (item.text.empty()) return runs;
  TextSettings s;
  s.fontSize = item.fontSize * scale;
  s.bold = item.bold;
  s.wrap = item.wrap;
  s.lineSpacing = item.lineSpacing;
  s.alignment = item.alignment;
  s.bestFit = item.bestFit;
  s.minSize = item.minFontSize * scale;
  s.maxSize = item.maxFontSize * scale;
  s.richText = item.richText;
  // Best fit works from the minimum and maximum size, so a tiny fontSize doesn't rule it out.
  if (s.fontSize < 1 && !s.bestFit) return runs;
  const TextBlock block = TextGenerator::Layout(item.text, s, {width, height}, metrics_);
  for (const TextLine& line : block.lines)
    for (const TextPiece& piece : line.pieces) {
      if (piece.text.find_first_not_of(" \t") == std::string::npos) continue;
      const Face face = FaceFor(piece.style.bold, Pixels(piece.style.size));
      const Cached& c = Line(face, piece.style.bold, piece.text);
      if (!c.texture) continue;
      // Glyph boxes are taller than the line skip of the bitmap font; centre them on the line.
      const float dy = (line.height - c.height) / 2;
      // Whole-pixel positions keep the glyphs from being blurred by filtering.
      runs.push_back({c.texture, std::round(line.x + piece.x), std::round(line.y + dy),
                      static_cast<float>(c.width), static_cast<float>(c.height),
                      piece.style.hasColor, piece.style.color});
    }
  return runs;
}

// The cache is swept every 120 frames, and a line goes once it has been unused for more than 240.
// One last used in frame 100 survives the sweep at 240 and is dropped at 360. Runs kept that long
// without a new Layout would point to destroyed textures.
void TextPainter::EndFrame() {
  ++frame_;
  if (frame_ % 120 != 0) return;
  for (auto it = lines_.begin(); it != lines_.end();) {
    if (frame_ - it->second.lastUsed > 240) {
      if (it->second.texture) SDL_DestroyTexture(it->second.texture);
      it = lines_.erase(it);
    } else {
      ++it;
    }
  }
}

}  // namespace rb::sdl
