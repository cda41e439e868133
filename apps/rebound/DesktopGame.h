// The desktop game: boots the engine layer on the player's store and the machine's clock,
// loads the game's scenes and runs the frame loop in a window (or offscreen), with the mouse as
// the one finger, Escape as the back key, sound, screenshots, replayed input and reports.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Options.h"
#include "platform/input/InputScript.h"

namespace rb::app {

class DesktopGame {
 public:
  explicit DesktopGame(Options options);
  ~DesktopGame();
  // The exit status: 0 after a normal end, 1 when no window could open, 2 for bad input.
  int Run();

  // The store's folder: --data-dir, else $XDG_DATA_HOME/rebound, else ~/.local/share/rebound.
  static std::string DataDirectory(const std::string& fromOptions);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace rb::app
