// The desktop game: boots the engine layer on the player's store and the machine's clock,
// loads the game's scenes and runs the frame loop in a window (or offscreen), with the mouse as
// the one finger, Escape as the back key, sound, screenshots, replayed input and reports.
#pragma once

#include <functional>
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
  // Where the game runs inside a host (the browser page), what the host knows about the store.
  struct StoreHooks {
    std::string unavailable;           // non-empty: the reason no store can be kept
    std::function<void()> afterFlush;  // runs after each flush that reached the store
  };
  void SetStoreHooks(StoreHooks hooks);  // before Start

  // The exit status: 0 after a normal end, 1 when no window could open, 2 for bad input.
  int Run();
  // Run in three parts, for hosts that own the frame loop: Start returns -1 when the game is
  // ready (else the exit status), StepFrame runs one frame and is false once the game should
  // end, Finish saves and closes.
  int Start();
  bool StepFrame();
  void Finish();
  // The --profile lines (frame-cost figures so far) now, for hosts whose game never exits.
  void PrintProfile();
  // The host went away or came back (a hidden page): pauses the game, which saves at once.
  void SetPaused(bool paused);

  // The store's folder: --data-dir, else $XDG_DATA_HOME/rebound, else ~/.local/share/rebound.
  static std::string DataDirectory(const std::string& fromOptions);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace rb::app
