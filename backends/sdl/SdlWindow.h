// The game's window and its renderer: portrait, resizable and high-DPI aware with a vsync'd
// accelerated renderer, or — offscreen — SDL's offscreen video driver with a software renderer,
// for tests and reviewers on machines without a display.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "sdl/Letterbox.h"

namespace rb::sdl {

struct WindowOptions {
  std::string title = "Rebound";
  int width = 540, height = 1080;  // window points
  bool fullscreen = false;
  bool offscreen = false;
};

class SdlWindow {
 public:
  // Sets the offscreen drivers when asked (before SDL starts video), starts SDL video and
  // opens the window. Null, with the reason in `error`, when there is no display to use.
  static std::unique_ptr<SdlWindow> Open(const WindowOptions& options, std::string* error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }
  bool offscreen() const { return offscreen_; }
  bool vsync() const { return vsync_; }
  std::string RendererName() const;

  // Drawable pixels (more than the window's points on high-DPI screens).
  void OutputSize(int& width, int& height) const;
  Letterbox Box() const;
  // Window points (mouse coordinates) to drawable pixels.
  Vector2 PointsToOutput(float x, float y) const;

  // What the renderer has drawn so far this frame, RGBA rows top to bottom.
  bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) const;
  void Present();
  void ToggleFullscreen();

 private:
  SdlWindow() = default;
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  bool offscreen_ = false;
  bool vsync_ = false;
  SDL_Rect windowed_{0, 0, 0, 0};  // the place to go back to from full screen
};

}  // namespace rb::sdl
