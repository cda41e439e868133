#include "sdl/SdlWindow.h"

#include <algorithm>

#include "platform/Debug.h"

namespace rb::sdl {

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options, std::string* error) {
  auto fail = [error](const std::string& why) {
    if (error) *error = why;
    return nullptr;
  };
  if (options.offscreen) {
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The software renderer draws into the driver's own framebuffer, not through a GL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    return fail(std::string("no display to open a window on (") + SDL_GetError() + ")");

  std::unique_ptr<SdlWindow> w(new SdlWindow());
  w->offscreen_ = options.offscreen;
  int width = options.width, height = options.height;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (!options.offscreen) {
    // A window taller than the desk would hide the gun: shrink it, keeping the shape.
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
      const int maxH = usable.h * 92 / 100, maxW = usable.w * 92 / 100;
      if (height > maxH) {
        width = width * maxH / height;
        height = maxH;
      }
      if (width > maxW) {
        height = height * maxW / width;
        width = maxW;
      }
    }
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  } else {
    flags = SDL_WINDOW_HIDDEN;
  }
  w->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                SDL_WINDOWPOS_CENTERED, width, height, flags);
  if (!w->window_) return fail(std::string("cannot open a window (") + SDL_GetError() + ")");
  SDL_SetWindowMinimumSize(w->window_, 180, 240);

  if (!options.offscreen) {
    w->renderer_ =
        SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    w->vsync_ = w->renderer_ != nullptr;
    if (!w->renderer_)
      Debug::LogWarning(std::string("[Window] no accelerated renderer (") + SDL_GetError() +
                        "); drawing in software");
  }
  if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!w->renderer_) return fail(std::string("cannot draw in the window (") + SDL_GetError() + ")");
  SDL_SetRenderDrawBlendMode(w->renderer_, SDL_BLENDMODE_BLEND);
  return w;
}

SdlWindow::~SdlWindow() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

std::string SdlWindow::RendererName() const {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer_, &info) != 0 || !info.name) return "unknown";
  return info.name;
}

void SdlWindow::OutputSize(int& width, int& height) const {
  width = height = 0;
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0)
    SDL_GetWindowSize(window_, &width, &height);
}

Letterbox SdlWindow::Box() const {
  int w = 0, h = 0;
  OutputSize(w, h);
  return Letterbox::Fit(w, h);
}

Vector2 SdlWindow::PointsToOutput(float x, float y) const {
  int ww = 0, wh = 0, ow = 0, oh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  OutputSize(ow, oh);
  if (ww <= 0 || wh <= 0) return {x, y};
  return {x * ow / ww, y * oh / wh};
}

bool SdlWindow::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) const {
  OutputSize(width, height);
  if (width <= 0 || height <= 0) return false;
  rgba.assign(static_cast<size_t>(width) * height * 4, 0);
  SDL_RenderSetClipRect(renderer_, nullptr);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(), width * 4) !=
      0) {
    Debug::LogError(std::string("[Screenshot] cannot read the picture: ") + SDL_GetError());
    return false;
  }
  return true;
}

void SdlWindow::Present() {
  SDL_RenderPresent(renderer_);
}

void SdlWindow::ToggleFullscreen() {
  if (offscreen_) return;
  bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace rb::sdl
