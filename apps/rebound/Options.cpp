/*
 * Turns the command-line arguments into an Options record and holds the help text that describes
 * them. ParseOptions walks the list once from left to right; a plain switch sets its field, while
 * an option with a value takes the next argument and checks it before the walk goes on. The first
 * bad argument ends the walk with a message, and fields set before it stay changed, so the record
 * is of use only after a true result.
 */
#include "Options.h"

#include <algorithm>
#include <charconv>

#include "FramePreview.h"
#include "platform/Clock.h"

namespace rb::app {
namespace {

// Accepts text only if the whole of it is one number that fits T. "12" passes; "12x" stops at the
// x and fails, though out already holds 12; an empty text, a leading space or a plus sign fails
// too. A number too large for T fails and leaves out as it was. For unsigned types a minus sign is
// refused.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

// The defaults, ranges and popup names are written out by hand here, so a change to Options, to
// the checks in ParseOptions or to the preview list has to be repeated in this text. It ends with
// a newline of its own.
std::string UsageText() {
  return "usage: rebound [options]\n"
         "  --help                  show this text\n"
         "  --version               print the version\n"
         "  --data-dir DIR          keep the save in DIR (default $XDG_DATA_HOME/rebound)\n"
         "  --seed S                seed the game's random source\n"
         "  --window WxH            window size in pixels (default 540x1080)\n"
         "  --fullscreen            start full screen\n"
         "  --mute                  no audio device\n"
         "  --offscreen             no window: offscreen video driver, software renderer, no "
         "audio\n"
         "  --pace                  offscreen too, keep to 60 frames a second of real time\n"
         "  --frames N              stop after N frames\n"
         "  --screenshot-at N:FILE  write what the window shows at frame N as a PNG (repeatable)\n"
         "  --input FILE            replay pointer events: lines 'FRAME down|move|up X Y' in\n"
         "                          reference pixels of 1080 x 2160, y from the top, 'FRAME key\n"
         "                          back' and 'FRAME click NAME' (the button named NAME)\n"
         "  --report                print one JSON line per finished turn, per frame shown or\n"
         "                          hidden (with its buttons), per notice, and one at exit\n"
         "  --profile               print frame-time figures (median, 99th percentile, share\n"
         "                          of drawing and of game logic) at exit\n"
         "  --stress N              frame-cost scene: volleys of N balls fired by themselves;\n"
         "                          while a whole volley is up, bombs break the full board\n"
         "                          (progress is not kept)\n"
         "  --scene main|home|sort  open the home screen after the logo (default), open it at\n"
         "                          once without the logo and the loader, even for a new\n"
         "                          player (home), or go\n"
         "                          straight to the tube sort puzzle at its highest unlocked\n"
         "                          level\n"
         "  --sort-level N          with --scene sort: open sort level N (0-based) instead\n"
         "  --record FILE           write the play's pointer and key input as an input script\n"
         "                          (every frame then steps 1/60 s, so it replays exactly)\n"
         "  --show-frame NAME       open a popup at start, over the home screen, with sample\n"
         "                          content, to look at its layout (ConfirmPopup, RewardPopup,\n"
         "                          SettingPopup, BallFrame, ShopFrame, RoyalPassPopup,\n"
         "                          DailyMissionPopup, DailyRewardPopup, SpecialOfferPopup,\n"
         "                          RateUsPopup; the level flow's StartLevelPopup, PausePopup,\n"
         "                          RevivePopup and ResultPopup over a level), or play a\n"
         "                          rewarded video as soon as one is loaded (VideoFrame)\n"
         "  --now YYYY-MM-DDTHH:MM:SS\n"
         "                          start the local clock there; it runs on with the game\n"
         "                          (the daily gifts, missions and the royal pass follow it)\n"
         "  --mode level|classic    developer option: skip the logo and the loader; classic\n"
         "                          starts a classic game at once, as the mode list would\n"
         "  --level N               developer option: the same, opening level N's start popup\n"
         "                          (as the level list would), then going on from there\n"
         "  --bomb-at N             developer option: the bomb powerup goes off at frame N, free\n"
         "                          (repeatable; B does the same in the window)\n"
         "  --ads MODE              rewarded videos, from local simulated providers: ready\n"
         "                          (default: always a video), none (no video ever loads),\n"
         "                          backup (only the backup provider serves), skip (every\n"
         "                          video is closed before its end), offline (no connection)\n"
         "\n"
         "In the window: drag with the mouse to aim, release to fire; Escape is the back key;\n"
         "B sets off a free bomb (a developer key);\n"
         "M switches the sound effects on and off (a new player starts with them off);\n"
         "F11 switches full screen. Offscreen, every frame steps 1/60 s of game time.\n";
}

// When an option is repeated the last value wins, except for --bomb-at and --screenshot-at, which
// add an entry each time. --help and --version do not end the walk, so a bad argument after them
// still gives an error.
bool ParseOptions(const std::vector<std::string>& args, Options& o, std::string& error) {
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Captures i by reference and moves it onto the value, so the loop's own ++i then lands on the
    // next option. The value is taken whatever it looks like: in "--level -3" the -3 gets as far
    // as the range check and is refused there.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      o.help = true;
    } else if (a == "--version") {
      o.version = true;
    } else if (a == "--fullscreen") {
      o.fullscreen = true;
    } else if (a == "--offscreen") {
      o.offscreen = true;
    } else if (a == "--pace") {
      o.pace = true;
    } else if (a == "--mute") {
      o.sound = false;
    } else if (a == "--report") {
      o.report = true;
    } else if (a == "--profile") {
      o.profile = true;
    } else if (a == "--stress") {
      if (!value(v)) return false;
      // At least 1, because 0 in o.stress means that the stress scene is off.
      if (!ParseNumber(v, o.stress) || o.stress < 1 || o.stress > 5000) {
        error = "--stress takes a number of balls from 1 to 5000, not '" + v + "'";
        return false;
      }
    } else if (a == "--scene") {
      // Written to the field before the check, so after a refusal it still holds the bad name,
      // which the message quotes.
      if (!value(o.scene)) return false;
      if (o.scene != "main" && o.scene != "home" && o.scene != "sort") {
        error = "--scene takes main, home or sort, not '" + o.scene + "'";
        return false;
      }
    } else if (a == "--sort-level") {
      if (!value(v)) return false;
      // Negative levels are refused, which keeps -1 free to mean that no level was given. Nothing
      // here requires --scene sort beside it.
      if (!ParseNumber(v, o.sortLevel) || o.sortLevel < 0 || o.sortLevel > 499) {
        error = "--sort-level takes a level from 0 to 499, not '" + v + "'";
        return false;
      }
    } else if (a == "--mode") {
      if (!value(v)) return false;
      if (v != "level" && v != "classic") {
        error = "--mode takes level or classic, not '" + v + "'";
        return false;
      }
      // "--mode level" leaves classic false, just as giving no mode does; modeGiven tells the two
      // apart.
      o.classic = v == "classic";
      o.modeGiven = true;
    } else if (a == "--level") {
      if (!value(v)) return false;
      // Levels count from 1 here, unlike the 0-based sort levels, and 0 stays the mark for the
      // profile's own level.
      if (!ParseNumber(v, o.level) || o.level < 1) {
        error = "--level takes a level number from 1, not '" + v + "'";
        return false;
      }
    } else if (a == "--bomb-at") {
      int frame = 0;
      if (!value(v)) return false;
      if (!ParseNumber(v, frame) || frame < 0) {
        error = "--bomb-at takes a frame number, not '" + v + "'";
        return false;
      }
      // Frames are kept in the order given, neither sorted nor freed of duplicates.
      o.bombAt.push_back(frame);
    } else if (a == "--ads") {
      if (!value(v)) return false;
      auto mode = ParseAdsMode(v);
      if (!mode) {
        // The accepted words come from AdsModeList, so this message needs no list of its own.
        error = "--ads takes one of " + AdsModeList() + ", not '" + v + "'";
        return false;
      }
      o.ads = *mode;
    } else if (a == "--data-dir") {
      if (!value(o.dataDir)) return false;
    } else if (a == "--record") {
      if (!value(o.record)) return false;
    } else if (a == "--show-frame") {
      if (!value(o.showFrame)) return false;
      // The check and the message both read the preview's own list of names, so a popup added
      // there is accepted and listed here without a change.
      if (!IsPreviewFrame(o.showFrame)) {
        error = "--show-frame takes " + PreviewFrameNames() + ", not '" + o.showFrame + "'";
        return false;
      }
    } else if (a == "--now") {
      int64_t ticks = 0;
      if (!value(v)) return false;
      // Parsed into a local first, so o.now stays unset, meaning the machine's clock, when the
      // text is refused.
      if (!Ticks::Parse(v, ticks)) {
        error = "--now takes a local time YYYY-MM-DDTHH:MM:SS, not '" + v + "'";
        return false;
      }
      o.now = ticks;
    } else if (a == "--input") {
      if (!value(o.inputScript)) return false;
    } else if (a == "--seed") {
      uint64_t s = 0;
      if (!value(v)) return false;
      // Read as an unsigned 64-bit number, so a negative seed is refused. o.seed is optional,
      // which keeps a seed of 0 distinct from no seed at all.
      if (!ParseNumber(v, s)) {
        error = "--seed takes a whole number, not '" + v + "'";
        return false;
      }
      o.seed = s;
    } else if (a == "--frames") {
      if (!value(v)) return false;
      // 0 is accepted as a count of its own; only the default of -1 stands for no limit, and it
      // cannot be typed in.
      if (!ParseNumber(v, o.frames) || o.frames < 0) {
        error = "--frames takes a whole number of frames, not '" + v + "'";
        return false;
      }
    } else if (a == "--window") {
      if (!value(v)) return false;
      auto x = v.find('x');
      int w = 0, h = 0;
      // "800x600" splits at index 3 into 800 and 600. The test for a missing x comes first,
      // because npos + 1 would wrap round to 0. In "800x600x2" the second part is "600x2", which
      // ParseNumber refuses. Both sizes are stored only once both have passed.
      if (x == std::string::npos || !ParseNumber(v.substr(0, x), w) ||
          !ParseNumber(v.substr(x + 1), h) || w < 64 || h < 64 || w > 16384 || h > 16384) {
        error = "--window takes WIDTHxHEIGHT in pixels (64 to 16384), not '" + v + "'";
        return false;
      }
      o.windowWidth = w;
      o.windowHeight = h;
    } else if (a == "--screenshot-at") {
      if (!value(v)) return false;
      // Only the first colon separates, so a file name may hold more of them: "120:a:b.png" gives
      // frame 120 and "a:b.png". "120:" is refused for its empty name; the ending of the name is
      // not checked.
      auto colon = v.find(':');
      int frame = 0;
      if (colon == std::string::npos || !ParseNumber(v.substr(0, colon), frame) || frame < 0 ||
          colon + 1 >= v.size()) {
        error = "--screenshot-at takes FRAME:FILE.png, not '" + v + "'";
        return false;
      }
      o.screenshots.emplace_back(frame, v.substr(colon + 1));
    } else {
      // Options are compared as whole strings, so "--stress=300" and bare words end up here too.
      error = "unknown option '" + a + "' (see --help)";
      return false;
    }
  }
  return true;
}

}  // namespace rb::app
