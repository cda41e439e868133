// Texts on SDL_ttf: DejaVu Sans (regular and bold). The engine's TextGenerator lays them out with
// the metrics of these faces, which the painter installs while it lives; each styled piece is
// rendered once into a white texture and reused while it is shown (the tint comes at drawing).
// Without the font files the built-in bitmap font stands in.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "platform/render/RenderList.h"
#include "platform/ui/FontMetrics.h"

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace rb::sdl {

constexpr const char* kRegularFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr const char* kBoldFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

// A laid-out piece: where its texture goes in the text's rectangle (pixels, y down), and its
// own colour when a tag gave it one.
struct TextRun {
  SDL_Texture* texture = nullptr;
  float x = 0, y = 0, width = 0, height = 0;
  bool hasColor = false;
  Color color;
};

class TextPainter {
 public:
  TextPainter(SDL_Renderer* renderer, std::string regularPath = kRegularFontPath,
              std::string boldPath = kBoldFontPath);
  ~TextPainter();
  TextPainter(const TextPainter&) = delete;
  TextPainter& operator=(const TextPainter&) = delete;

  // True when the TrueType fonts opened; false: the bitmap font draws every text.
  bool HasFonts() const { return fontsOk_; }

  // The runs of `item` inside a `width` x `height` rectangle, `scale` output pixels per screen
  // pixel of the item's sizes.
  std::vector<TextRun> Layout(const DrawItem& item, float width, float height, float scale);

  // Forgets line textures unused for a while; call once a frame.
  void EndFrame();

 private:
  class Metrics final : public FontMetrics {
   public:
    explicit Metrics(TextPainter& p) : painter_(p) {}
    float Width(const std::string& text, float pixelSize, bool bold) const override;
    float LineHeight(float pixelSize, bool bold) const override;

   private:
    TextPainter& painter_;
  };
  struct Face {
    bool bitmap = false;
    TTF_Font* font = nullptr;
    int pixels = 0;  // the requested size
    int bitmapScale = 1;
    float lineHeight = 0;
  };
  struct Cached {
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0;
    uint64_t lastUsed = 0;
  };
  Face FaceFor(bool bold, int pixels);
  float Measure(const Face& face, const std::string& line);
  const Cached& Line(const Face& face, bool bold, const std::string& line);

  SDL_Renderer* renderer_;
  std::string paths_[2];
  bool fontsOk_ = false;
  bool ttfStarted_ = false;
  std::map<std::pair<bool, int>, TTF_Font*> fonts_;
  std::map<std::tuple<bool, int, std::string>, Cached> lines_;
  uint64_t frame_ = 0;
  Metrics metrics_{*this};
};

}  // namespace rb::sdl
