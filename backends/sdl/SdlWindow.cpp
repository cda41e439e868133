/*
 * Opens the game's window with a renderer that suits the machine, and converts window points to
 * drawable pixels. Open starts SDL video, then makes the window, then the renderer, trying an
 * accelerated one first and falling back to software. If a step fails after the SDL start, the
 * half-built object's destructor undoes what was made. ToggleFullscreen saves the window's place
 * on the way in, to restore it on the way out.
 */
#include "sdl/SdlWindow.h"

#include <algorithm>
#include <string>

#include "platform/Debug.h"

namespace rb::sdl {
namespace {

// The name of the OpenGL renderer behind `renderer` when it rasterises in software (llvmpipe,
// softpipe, swrast), else "".
std::string SoftwareGl(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  // rfind at position 0 tests the prefix, so both "opengl" and "opengles2" go on to the query.
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name ||
      std::string(info.name).rfind("opengl", 0) != 0)
    return "";
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  const unsigned char* name = getString ? getString(0x1F01) : nullptr;  // GL_RENDERER
  if (!name) return "";
  std::string gl(reinterpret_cast<const char*>(name));
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"})
    if (gl.find(soft) != std::string::npos) return gl;
  return "";
}

}  // namespace

std::unique_ptr<SdlWindow> SdlWindow::Open(const WindowOptions& options, std::string* error) {
  auto fail = [error](const std::string& why) {
    if (error) *error = why;
    return nullptr;
  };
  if (options.offscreen) {
    // SDL picks its drivers when the subsystems start, so this has to come before
    // SDL_InitSubSystem. The final 1 replaces a value already in the environment.
    SDL_setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The software renderer draws into the driver's own framebuffer, not through a GL texture.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    return fail(std::string("no display to open a window on (") + SDL_GetError() + ")");

  // From here on a failing return destroys `w`, which also quits the subsystems started above.
  std::unique_ptr<SdlWindow> w(new SdlWindow());
  w->offscreen_ = options.offscreen;
  int width = options.width, height = options.height;
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  SDL_Rect display;
  if (options.fullscreen && !options.offscreen && SDL_GetDisplayBounds(0, &display) == 0) {
    // Made as large as the screen: without a window manager nothing would resize a smaller
    // window, while SDL already draws for the whole screen.
    x = display.x;
    y = display.y;
    width = display.w;
    height = display.h;
    flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  } else if (!options.offscreen) {
    // A window taller than the desk would hide the gun: shrink it, keeping the shape.
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
      // On a usable area of 1920 x 1040, maxH is 956, so the default 540 x 1080 becomes 478 x 956.
      // The width is checked after the height and works on the already reduced size.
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
  } else {
    // Replaces the flags instead of adding to them: the offscreen window is neither resizable nor
    // high-DPI.
    flags = SDL_WINDOW_HIDDEN;
  }
  w->window_ = SDL_CreateWindow(options.title.c_str(), x, y, width, height, flags);
  if (!w->window_) return fail(std::string("cannot open a window (") + SDL_GetError() + ")");
  SDL_SetWindowMinimumSize(w->window_, 180, 240);

  if (!options.offscreen) {
    w->renderer_ =
        SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    w->vsync_ = w->renderer_ != nullptr;
    if (!w->renderer_) {
      Debug::LogWarning(std::string("[Window] no accelerated renderer (") + SDL_GetError() +
                        "); drawing in software");
    } else if (std::string gl = SoftwareGl(w->renderer_); !gl.empty()) {
      // A GL that rasterises on the processor (a virtual display) costs several times what
      // our own software drawing does; the frame pacer keeps that at 60 frames a second.
      Debug::Log("[Window] the OpenGL driver draws in software (" + gl +
                 "): drawing with SDL's software renderer instead");
      // A window can have just one renderer, so this one must go before the software one is
      // created below. The cleared pointer is what leads there, and the hint keeps the window's
      // surface from going through a GL texture again.
      SDL_DestroyRenderer(w->renderer_);
      w->renderer_ = nullptr;
      w->vsync_ = false;
      SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    }
  }
  if (!w->renderer_) w->renderer_ = SDL_CreateRenderer(w->window_, -1, SDL_RENDERER_SOFTWARE);
  if (!w->renderer_) return fail(std::string("cannot draw in the window (") + SDL_GetError() + ")");
  SDL_SetRenderDrawBlendMode(w->renderer_, SDL_BLENDMODE_BLEND);
  return w;
}

// The renderer goes before the window it draws into. Either may be null when Open gave up halfway;
// the subsystem quit matches the one successful start in Open.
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
  // When the renderer can't tell, the window's size in points stands in for the pixels.
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0)
    SDL_GetWindowSize(window_, &width, &height);
}

Letterbox SdlWindow::Box() const {
  int w = 0, h = 0;
  OutputSize(w, h);
  return Letterbox::Fit(w, h);
}

// With a 540-point window drawn at 1080 pixels, x = 100 becomes 200. A window without a size
// returns the input unchanged, which avoids dividing by zero.
Vector2 SdlWindow::PointsToOutput(float x, float y) const {
  int ww = 0, wh = 0, ow = 0, oh = 0;
  SDL_GetWindowSize(window_, &ww, &wh);
  OutputSize(ow, oh);
  if (ww <= 0 || wh <= 0) return {x, y};
  return {x * ow / ww, y * oh / wh};
}

// Call it before Present, because the back buffer's content is undefined afterwards. The clip
// rectangle is cleared and not put back, so later drawing in the frame must set its own.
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
  // SDL_WINDOW_FULLSCREEN_DESKTOP includes the plain fullscreen bit, so either kind counts as
  // full.
  bool full = SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (full) {
    SDL_SetWindowFullscreen(window_, 0);
    // The saved width is still 0 if the game started in full screen; there is no place to restore
    // then, and the size is left to SDL.
    if (windowed_.w > 0) {
      SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
      SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    }
    return;
  }
  // Grown to the screen first, for the same reason as at the start.
  SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
  SDL_Rect display;
  // A negative index means SDL couldn't tell the display; the first one is used.
  int index = SDL_GetWindowDisplayIndex(window_);
  if (SDL_GetDisplayBounds(index < 0 ? 0 : index, &display) == 0) {
    SDL_SetWindowPosition(window_, display.x, display.y);
    SDL_SetWindowSize(window_, display.w, display.h);
  }
  SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
}

}  // namespace rb::sdl
