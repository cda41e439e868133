// Command-line options of the desktop game.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/ads/SimulatedAds.h"

namespace rb::app {

struct Options {
  bool help = false;
  bool version = false;
  std::string dataDir;  // the store's folder; empty = the XDG data directory
  std::optional<uint64_t> seed;
  int windowWidth = 540, windowHeight = 1080;
  bool fullscreen = false;
  bool offscreen = false;
  bool pace = false;  // offscreen too: 60 frames a second, as the window keeps
  int frames = -1;    // stop after this many frames; -1 = run until closed
  std::vector<std::pair<int, std::string>> screenshots;  // frame, PNG file
  std::string inputScript;
  bool sound = true;           // --mute turns the audio device off
  bool report = false;         // one JSON line per finished turn and one at exit, on stdout
  bool profile = false;        // frame-cost figures at exit, on stdout
  int stress = 0;              // > 0: the frame-cost scene with this many balls a volley
  std::string scene = "main";  // after start-up: "main", "home" (at once, no logo) or "sort"
  int sortLevel = -1;          // >= 0: the sort scene opens this level (0-based)
  std::optional<int64_t> now;  // the local time the clock starts at (ticks); unset: the machine's
  std::string record;          // write the play's input as a script to this file
  std::string showFrame;       // open this popup at start (see PreviewFrameNames)
  bool classic = false;        // --mode classic: start classic games instead of the level
  bool modeGiven = false;      // --mode was given: open straight into that play
  std::vector<int> bombAt;     // developer option: frames at which the bomb goes off
  int level = 0;  // developer option: the first level to play (1-based); 0: the profile's
  // How the simulated rewarded-video providers behave.
  AdsMode ads = AdsMode::Ready;
};

// Fills `options`; false with a one-line message in `error` on bad arguments.
bool ParseOptions(const std::vector<std::string>& args, Options& options, std::string& error);
std::string UsageText();

}  // namespace rb::app
