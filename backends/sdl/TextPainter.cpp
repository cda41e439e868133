#include "sdl/TextPainter.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "platform/Debug.h"
#include "sdl/BitmapFont.h"

namespace rb::sdl {
namespace {

constexpr int kMinPixels = 4;
constexpr int kMaxPixels = 512;
constexpr int kProbePixels = 64;  // best fit measures at this size and scales

bool IsSpace(char c) {
  return c == ' ' || c == '\t';
}

// Byte length of the UTF-8 character starting at s[i].
size_t CharLength(const std::string& s, size_t i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 1;
  return std::min(n, s.size() - i);
}

}  // namespace

std::string TextLayout::StripTags(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '<') {
      size_t close = text.find('>', i);
      bool tag = close != std::string::npos && i + 1 < text.size() &&
                 (std::isalpha(static_cast<unsigned char>(text[i + 1])) || text[i + 1] == '/') &&
                 text.find('<', i + 1) > close;
      if (tag) {
        i = close;
        continue;
      }
    }
    out.push_back(text[i]);
  }
  return out;
}

std::vector<std::string> TextLayout::Lines(const std::string& text, bool wrap, float maxWidth,
                                           const Measure& measure) {
  std::vector<std::string> lines;
  size_t start = 0;
  while (true) {
    size_t nl = text.find('\n', start);
    std::string para = text.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    if (!wrap || maxWidth <= 0 || measure(para) <= maxWidth) {
      lines.push_back(para);
    } else {
      std::string line;
      size_t i = 0;
      while (i < para.size()) {
        // The next word with the spaces before it; the spaces go when it starts a line.
        size_t j = i;
        while (j < para.size() && IsSpace(para[j])) ++j;
        size_t wordStart = j;
        while (j < para.size() && !IsSpace(para[j])) j += CharLength(para, j);
        std::string token =
            para.substr(line.empty() ? wordStart : i, j - (line.empty() ? wordStart : i));
        i = j;
        if (measure(line + token) <= maxWidth) {
          line += token;
          continue;
        }
        if (!line.empty()) {
          lines.push_back(line);
          line.clear();
          token = token.substr(token.find_first_not_of(" \t") == std::string::npos
                                   ? token.size()
                                   : token.find_first_not_of(" \t"));
        }
        if (measure(token) <= maxWidth) {
          line = token;
          continue;
        }
        // A word wider than the line is cut between characters.
        for (size_t k = 0; k < token.size();) {
          size_t n = CharLength(token, k);
          std::string ch = token.substr(k, n);
          if (!line.empty() && measure(line + ch) > maxWidth) {
            lines.push_back(line);
            line.clear();
          }
          line += ch;
          k += n;
        }
      }
      lines.push_back(line);
    }
    if (nl == std::string::npos) break;
    start = nl + 1;
  }
  return lines;
}

TextPainter::TextPainter(SDL_Renderer* renderer, std::string regularPath, std::string boldPath)
    : renderer_(renderer), paths_{std::move(regularPath), std::move(boldPath)} {
  if (!TTF_WasInit()) {
    if (TTF_Init() != 0) {
      Debug::LogWarning(std::string("[Text] the font engine did not start (") + TTF_GetError() +
                        "): texts use the built-in font");
      return;
    }
    ttfStarted_ = true;
  }
  TTF_Font* regular = TTF_OpenFont(paths_[0].c_str(), kProbePixels);
  if (!regular) {
    Debug::LogWarning("[Text] cannot open the font " + paths_[0] + " (" + TTF_GetError() +
                      "): texts use the built-in font");
    return;
  }
  fonts_[{false, kProbePixels}] = regular;
  fontsOk_ = true;
  TTF_Font* bold = TTF_OpenFont(paths_[1].c_str(), kProbePixels);
  if (!bold) {
    Debug::LogWarning("[Text] cannot open the bold font " + paths_[1] + " (" + TTF_GetError() +
                      "): bold texts use the regular face");
    paths_[1] = paths_[0];
    bold = TTF_OpenFont(paths_[1].c_str(), kProbePixels);
  }
  if (bold) fonts_[{true, kProbePixels}] = bold;
}

TextPainter::~TextPainter() {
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
    face.bitmapScale = std::max(1, static_cast<int>(std::lround(face.pixels / 9.0)));
    face.lineHeight = 9.f * face.bitmapScale;
    return face;
  }
  auto key = std::make_pair(bold, face.pixels);
  auto it = fonts_.find(key);
  if (it == fonts_.end()) {
    TTF_Font* font = TTF_OpenFont(paths_[bold ? 1 : 0].c_str(), face.pixels);
    if (!font) Debug::LogWarning(std::string("[Text] cannot open a font size: ") + TTF_GetError());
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
  return lines_.emplace(key, c).first->second;
}

std::vector<TextRun> TextPainter::Layout(const DrawItem& item, float width, float height,
                                         float scale) {
  std::vector<TextRun> runs;
  const std::string text = TextLayout::StripTags(item.text);
  if (text.empty()) return runs;
  const float spacing = item.lineSpacing > 0 ? item.lineSpacing : 1;
  int pixels = static_cast<int>(std::lround(item.fontSize * scale));

  if (item.bestFit) {
    // Measure once at the probe size and scale: widths grow with the size.
    Face probe = FaceFor(item.bold, kProbePixels);
    const float ratioLine = probe.lineHeight / kProbePixels;
    int lo = std::max(kMinPixels, static_cast<int>(std::floor(item.minFontSize * scale)));
    int hi = std::max(lo, static_cast<int>(std::floor(item.maxFontSize * scale)));
    auto fits = [&](int px) {
      float k = static_cast<float>(px) / kProbePixels;
      auto measure = [&](const std::string& s) { return Measure(probe, s) * k; };
      auto lines = TextLayout::Lines(text, item.wrap, width, measure);
      if (lines.size() * ratioLine * px * spacing > height + 0.5f) return false;
      for (auto& l : lines)
        if (measure(l) > width + 0.5f) return false;
      return true;
    };
    pixels = lo;
    while (lo <= hi) {
      int mid = (lo + hi) / 2;
      if (fits(mid)) {
        pixels = mid;
        lo = mid + 1;
      } else {
        hi = mid - 1;
      }
    }
  }
  if (pixels < 1) return runs;

  Face face = FaceFor(item.bold, pixels);
  auto measure = [&](const std::string& s) { return Measure(face, s); };
  std::vector<std::string> lines = TextLayout::Lines(text, item.wrap, width, measure);
  const float step = face.lineHeight * spacing;
  const float block = step * (lines.size() - 1) + face.lineHeight;
  const int align = static_cast<int>(item.alignment);
  const int column = align % 3, row = align / 3;  // left/centre/right, upper/middle/lower
  float y = row == 0 ? 0 : row == 1 ? (height - block) / 2 : height - block;
  for (const std::string& line : lines) {
    if (!line.empty()) {
      const Cached& c = Line(face, item.bold, line);
      if (c.texture) {
        float w = static_cast<float>(c.width);
        float x = column == 0 ? 0 : column == 1 ? (width - w) / 2 : width - w;
        // Glyph boxes are taller than the line skip of the bitmap font; centre them on the line.
        float dy = (face.lineHeight - c.height) / 2;
        runs.push_back(
            {c.texture, std::round(x), std::round(y + dy), w, static_cast<float>(c.height)});
      }
    }
    y += step;
  }
  return runs;
}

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
