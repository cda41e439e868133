// Rasterises a frame's render list with SDL_Renderer: the background, then every draw item in
// order (sprites, UI images with fill and slicing, texts, plain and dotted lines, particles),
// inside the letterbox, blended normally or, for additive materials, by adding their light.
// Consecutive items with the same texture and blending go out as one geometry call.
#pragma once

#include <SDL.h>

#include <array>
#include <string>
#include <vector>

#include "platform/render/RenderList.h"
#include "sdl/ArtBook.h"
#include "sdl/Letterbox.h"
#include "sdl/TextPainter.h"

namespace rb::sdl {

// Screen pixels of the frame (origin bottom-left, y up) to output pixels (y down).
struct OutputMap {
  Letterbox box;
  float frameHeight = kReferenceHeight;
  float sx = 1, sy = 1;
  static OutputMap For(const Letterbox& box, int frameWidth, int frameHeight);
  Vector2 operator()(Vector2 screen) const {
    return {box.x + screen.x * sx, box.y + (frameHeight - screen.y) * sy};
  }
};

class FrameRenderer {
 public:
  struct Fonts {
    std::string regular = kRegularFontPath;
    std::string bold = kBoldFontPath;
  };
  FrameRenderer(SDL_Renderer* renderer, Fonts fonts);
  FrameRenderer(const FrameRenderer&) = delete;
  FrameRenderer& operator=(const FrameRenderer&) = delete;

  // Clears the output to the bars' colour and draws `frame` into `box`.
  void Draw(const RenderFrame& frame, const Letterbox& box);

  // Overlay drawing in the same frame's screen pixels (the developer console draws with these).
  void FillRect(const OutputMap& map, Rect screenRect, Color color, bool rounded = false);
  void DrawText(const OutputMap& map, Rect screenRect, const std::string& text, float fontSize,
                Color color, TextAnchor alignment, bool bold = false);
  void Flush();

  ArtBook& art() { return art_; }
  TextPainter& text() { return text_; }
  // Geometry calls of the last frame (batches), for the frame-cost figures.
  int BatchCount() const { return batches_; }

 private:
  void Quad(SDL_Texture* texture, const std::array<Vector2, 4>& p, const std::array<Vector2, 4>& uv,
            SDL_Color color);
  void Triangle(SDL_Texture* texture, Vector2 a, Vector2 b, Vector2 c, Vector2 ua, Vector2 ub,
                Vector2 uc, SDL_Color color);
  void Use(SDL_Texture* texture);
  // The software renderer draws upright, unflipped quads much faster as scaled copies.
  bool CopyUpright(SDL_Texture* texture, const std::array<Vector2, 4>& p,
                   const std::array<Vector2, 4>& uv, SDL_Color color);
  SDL_Texture* Background(Color color, const Letterbox& box);
  // Black bars around the letterbox; the picture inside is drawn over whole.
  void ClearBars(const Letterbox& box);

  void DrawPicture(const DrawItem& item, const OutputMap& map);
  void DrawSliced(SDL_Texture* texture, const std::array<Vector2, 4>& out, Vector2 uvMin,
                  Vector2 uvMax, float left, float bottom, float right, float top, float texLeft,
                  float texBottom, float texRight, float texTop, SDL_Color color);
  void DrawRadial(SDL_Texture* texture, const DrawItem& item, const std::array<Vector2, 4>& out,
                  SDL_Color color);
  void DrawTextItem(const DrawItem& item, const OutputMap& map);
  void DrawLine(const DrawItem& item, const OutputMap& map);
  void DrawParticles(const DrawItem& item, const OutputMap& map);

  SDL_Renderer* renderer_;
  ArtBook art_;
  TextPainter text_;
  SDL_Texture* batchTexture_ = nullptr;
  // How the item being drawn blends (additive items add their light); batches keep one mode.
  SDL_BlendMode itemBlend_ = SDL_BLENDMODE_BLEND;
  SDL_BlendMode batchBlend_ = SDL_BLENDMODE_BLEND;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  int batches_ = 0;
  bool software_ = false;
  static constexpr int kSettleFrames = 10;
  int backgroundW_ = 0, backgroundH_ = 0;  // the size the background was made for
  int wantedW_ = 0, wantedH_ = 0, stableFrames_ = 0;
};

SDL_Color ToSdl(Color c);

}  // namespace rb::sdl
