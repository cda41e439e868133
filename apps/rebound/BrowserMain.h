// The game in a web page: the browser's animation callback drives the frame loop, the store lives
// on the page's persistent storage (the page mounts and restores it before the game starts) and
// is copied back after every flush and when the page is hidden.
#pragma once

#include "Options.h"

namespace rb::app {

// Starts the game and hands the frame loop to the browser; returns at once (the game lives on
// with the page). The exit status when the game could not start.
int RunInBrowser(Options options);

}  // namespace rb::app
