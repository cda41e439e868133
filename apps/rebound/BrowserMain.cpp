#include "BrowserMain.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "DesktopGame.h"
#include "platform/Assets.h"
#include "platform/input/Input.h"

namespace rb::app {
namespace {

DesktopGame* game = nullptr;  // lives as long as the page

// The page's answers (web/rebound.html): why its storage cannot be used (empty when it can),
// and a copy of the store's folder to persistent storage.
EM_JS(char*, PageStorageProblem, (), {
  const text = Module.reboundStorageProblem || "";
  const size = lengthBytesUTF8(text) + 1;
  const out = _malloc(size);
  stringToUTF8(text, out, size);
  return out;
});
EM_JS(void, PageSyncStorage, (), {
  if (Module.reboundSyncStorage) Module.reboundSyncStorage();
});
EM_JS(void, PageStartFailed, (), {
  if (Module.reboundStartFailed) Module.reboundStartFailed();
});

void Frame(void*) {
  if (game->StepFrame()) return;
  emscripten_cancel_main_loop();
  game->Finish();
}

}  // namespace

int RunInBrowser(Options options) {
  Assets::SetRoots({"/data"});  // packed with the page
  game = new DesktopGame(std::move(options));
  DesktopGame::StoreHooks hooks;
  char* problem = PageStorageProblem();
  hooks.unavailable = problem;
  std::free(problem);
  if (hooks.unavailable.empty()) hooks.afterFlush = [] { PageSyncStorage(); };
  game->SetStoreHooks(std::move(hooks));
  const int status = game->Start();
  if (status >= 0) {  // the reason is in the log (the browser's console)
    PageStartFailed();
    return status;
  }
  emscripten_set_main_loop_arg(Frame, nullptr, 0, 0);  // 0: the animation callback's pace
  return 0;
}

}  // namespace rb::app

// Called by the page: hidden (1) pauses the game, which saves; shown again (0) resumes it.
extern "C" EMSCRIPTEN_KEEPALIVE void rebound_page_hidden(int hidden) {
  if (rb::app::game) rb::app::game->SetPaused(hidden != 0);
}

// Called by the page on the browser's back gesture: the game's back key.
extern "C" EMSCRIPTEN_KEEPALIVE void rebound_back_key() {
  rb::Input::QueueKey(rb::KeyCode::Escape);
}

// Called by the page (or from the browser's console): prints the --profile lines so far.
extern "C" EMSCRIPTEN_KEEPALIVE void rebound_print_profile() {
  if (rb::app::game) rb::app::game->PrintProfile();
}
