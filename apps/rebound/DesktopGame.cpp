#include "DesktopGame.h"

#include <SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "DesktopDevices.h"
#include "DeveloperBomb.h"
#include "FramePacer.h"
#include "FramePreview.h"
#include "HookedStore.h"
#include "StressDriver.h"
#include "audio/SoundManager.h"
#include "core/EventDispatcher.h"
#include "core/Format.h"
#include "core/GameReport.h"
#include "core/IngameConsole.h"
#include "game/GamePlayManager.h"
#include "game/IngameData.h"
#include "hud/LevelFlowLinks.h"
#include "platform/Clock.h"
#include "platform/Debug.h"
#include "platform/HeadlessDevices.h"
#include "platform/MemoryStore.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "platform/Services.h"
#include "platform/World.h"
#include "platform/ads/SimulatedAds.h"
#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/input/InputRecorder.h"
#include "platform/render/RenderList.h"
#include "platform/tween/Tweens.h"
#include "player/SaveLoad.h"
#include "scenes/GameScenes.h"
#include "scenes/PlayReport.h"
#include "sdl/ConsoleView.h"
#include "sdl/FrameRenderer.h"
#include "sdl/FrameStats.h"
#include "sdl/MixerAudio.h"
#include "sdl/PngWriter.h"
#include "sdl/PointerRouter.h"
#include "sdl/SdlWindow.h"
#include "sort/BrickSortModeData.h"
#include "sort/SortController.h"
#include "sort/SortEvents.h"
#include "sort/SortIngameHUD.h"
#include "sqlite/SqliteStore.h"
#include "tutorial/TutorialUI.h"
#include "ui/NotificationText.h"

namespace rb::app {
namespace {

constexpr float kOffscreenDelta = 1.f / 60.f;  // offscreen frames are exactly this long
constexpr float kMaxDelta = 0.1f;              // a stall never makes one huge step
constexpr const char* kStoreFile = "prefs.sqlite";
// A save during play that finds the store busy gives up at once and waits for the next pause;
// the last save at quit is allowed to wait for the other program this long.
constexpr int kQuitBusyTimeoutMs = 2000;
constexpr const char* kSaveFailedNotice =
    "Your progress could not be saved. The game tries again when it is paused or closed.";

double Ms(Uint64 from, Uint64 to) {
  return static_cast<double>(to - from) * 1000.0 /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

void PrintLine(const std::string& line) {
  std::fputs(line.c_str(), stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

}  // namespace

struct DesktopGame::Impl {
  Options o;
  std::unique_ptr<PreferenceStore> store;
  SqliteStore* sqlite = nullptr;  // the store, when it is the player's file
  std::string storeNotice;        // what opening the store has to tell the player
  bool saveFailed = false;        // the player was told and no save has made it good since
  DesktopClock clock;
  DesktopHaptics haptics;
  DesktopUrlOpener urls;
  FixedReachability reachability;
  FixedAdvertisingId advertisingId;  // a stand-in: no id of this machine is ever read
  SimulatedAds ads;
  sdl::MixerAudio audio;
  std::unique_ptr<sdl::SdlWindow> window;
  std::unique_ptr<sdl::FrameRenderer> renderer;
  sdl::ConsoleView consoleView;
  std::optional<InputScript> script;
  InputRecorder recorder;
  bool recordHeld = false;  // a recorded press is down: its moves are written too
  uint64_t seed = 0;
  RenderFrame frame;
  sdl::FrameStats stats;
  sdl::FrameStats fullVolleyStats;  // the stress scene's frames with every ball in the air
  Handle<StressDriver> stress;
  Handle<PlayReport> flow;
  Handle<IngameConsole> console;
  sdl::PointerRouter pointer{consoleView, console};
  FramePacer pacer;
  StoreHooks storeHooks;
  uint64_t frameIndex = 0;
  Uint64 last = 0;       // performance counter at the previous frame
  bool stepped = false;  // the last StepFrame advanced the game (it was not paused)
  bool running = true;
  bool minimised = false;

  bool OpenStore();
  void InstallServices();
  // The developer options open a play (or the sort scene) at once; otherwise the logo scene
  // moves on to the loader and the home screen by itself.
  bool DirectStart() const;
  // The --report watcher of the main scene's plays, each time the main scene is loaded.
  void AddPlayFlow();
  void UninstallServices();
  void Boot();
  void ReportSortPlay();
  void InstallReport();
  bool StepFrame();
  void Loop();
  void HandleEvent(const SDL_Event& e);
  Vector2 ToReference(int x, int y) const;
  // The mouse as the one finger: written to --record, then routed (console or game).
  void Pointer(PointerEventKind kind, Vector2 reference);
  void SetPaused(bool paused);
  void CheckSave(bool failed);
  static void TellPlayer(const std::string& text);
  static void ToggleSoundEffects();
  static void UseBomb();
  void DrawFrame();
  void TakeScreenshots();
  void PrintProfile();
  void Shutdown();
};

DesktopGame::DesktopGame(Options options) : impl_(std::make_unique<Impl>()) {
  impl_->o = std::move(options);
}

DesktopGame::~DesktopGame() = default;

std::string DesktopGame::DataDirectory(const std::string& fromOptions) {
  if (!fromOptions.empty()) return fromOptions;
  const char* xdg = std::getenv("XDG_DATA_HOME");
  if (xdg && xdg[0] == '/') return std::string(xdg) + "/rebound";
  const char* home = std::getenv("HOME");
  if (home && home[0]) return std::string(home) + "/.local/share/rebound";
  return "rebound-data";
}

bool DesktopGame::Impl::OpenStore() {
  if (o.stress > 0) {  // the generated level must never reach the player's save
    store = std::make_unique<MemoryStore>();
    return false;
  }
  const std::string dir = DataDirectory(o.dataDir);
  std::string error = storeHooks.unavailable;  // the embedder already knows it cannot work
  if (error.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) {
      error = "cannot make the folder " + dir + ": " + ec.message();
    } else if (auto opened = SqliteStore::Open(dir + "/" + kStoreFile, &error)) {
      sqlite = opened.get();
      sqlite->SetBusyTimeout(0);  // the frame loop never waits for another program
      storeNotice = sqlite->Notice();
      store = std::move(opened);
      if (storeHooks.afterFlush) store = WithAfterFlush(std::move(store), storeHooks.afterFlush);
      return true;
    }
  }
  Debug::LogError("[Desktop] " + error +
                  "; playing on with a store in memory: progress will not be kept");
  store = std::make_unique<MemoryStore>();
  return false;
}

void DesktopGame::Impl::InstallServices() {
  Services::SetPlatform(RuntimePlatform::Desktop);
  Services::SetStore(store.get());
  clock.StartAt(o.now);
  Services::SetClock(&clock);
  Services::SetHaptics(&haptics);
  Services::SetUrlOpener(&urls);
  ads.SetMode(o.ads);
  ads.Install();
  reachability.Set(ads.IsReachable() ? NetworkReachability::ReachableViaLocalArea
                                     : NetworkReachability::NotReachable);
  Services::SetReachability(&reachability);
  Services::SetAdvertisingId(&advertisingId);
  seed = o.seed ? *o.seed : static_cast<uint64_t>(clock.NowTicks());
  Random::Seed(seed);
  Screen::SetResolution(Screen::kReferenceWidth, Screen::kReferenceHeight);
  AudioListener::Reset();
  audio.Start(o.sound && !o.offscreen);
  AudioBackend::Install(&audio);
}

void DesktopGame::Impl::UninstallServices() {
  AudioBackend::Install(nullptr);
  audio.Shutdown();
  Services::SetStore(nullptr);
  Services::SetClock(nullptr);
  Services::SetHaptics(nullptr);
  Services::SetUrlOpener(nullptr);
  Services::SetReachability(nullptr);
  Services::SetAdvertisingId(nullptr);
  ads.Uninstall();
}

// --report: the interface's event lines (frames, notices, videos) with the frame they came in.
void DesktopGame::Impl::InstallReport() {
  Impl* self = this;
  GameReport::SetPrinter([self](const Json& event) {
    PrintLine(DumpJson(GameReport::WithFrame(event, self->frameIndex)));
  });
}

bool DesktopGame::Impl::DirectStart() const {
  return o.level > 0 || o.modeGiven || o.scene != "main" || o.stress > 0 || !o.showFrame.empty();
}

void DesktopGame::Impl::Boot() {
  if (o.report) InstallReport();
  RegisterGameScenes();
  // The mode is set before the main scene wakes, as the mode list sets it before a play: the
  // game system then makes the classic rules at once instead of switching from the level's.
  IngameData::currentGameMode = o.classic && o.stress == 0 ? GameMode::Classic : GameMode::Normal;
  // The start-up scene loads the player's documents; by itself it moves on to the home screen
  // behind the loader's cover.
  SceneManager::LoadScene(GameSceneIndex::Logo);
  sdl::ArtBook::RegisterFieldSprites();
  GameObject* consoleObject = GameObject::Create("Ingame Console");
  GameObject::DontDestroyOnLoad(consoleObject);
  console = consoleObject->AddComponent<IngameConsole>();
  if (o.report) ReportSortPlay();
  if (!DirectStart()) return;

  World::Step(kOffscreenDelta);
  const int scene =
      o.scene == "sort" && o.stress == 0 ? GameSceneIndex::Sort : GameSceneIndex::Main;
  if (SceneManager::ActiveSceneIndex() != scene) SceneManager::LoadScene(scene);
  if (scene == GameSceneIndex::Sort) {
    if (SortIngameHUD* hud = World::FindObjectOfType<SortIngameHUD>(); hud && o.sortLevel >= 0)
      hud->startLevel = o.sortLevel;
    return;
  }
  if (o.stress > 0) {
    stress = StressDriver::AddToScene(o.stress);
    return;
  }
  // --scene home: the home screen, even for a new player (who would go into level 1).
  if (o.scene == "home" && GamePlayManager::Initialized())
    GamePlayManager::Instance()->ActiveCanvas(true);
  // The developer options open a play as the mode list and the level list would, once the
  // scene's own start (home, or a new player's first level) has run.
  const bool classic = o.classic;
  const int level = o.level - 1;
  if (classic || level >= 0)
    Tweens::DelayedCall(0, [classic, level] {
      if (classic)
        LevelFlowLinks::StartClassic();
      else
        LevelFlowLinks::SelectLevel(level);
    });
  AddPlayFlow();
}

void DesktopGame::Impl::AddPlayFlow() {
  PlayReport* report = PlayReport::AddToScene();
  if (o.report) {
    Impl* self = this;
    report->onTurn = [self](const PlayReport::TurnReport& r) {
      Json j = Json::object();
      j["event"] = "turn";
      j["frame"] = self->frameIndex;
      const Json fields = r.ToJson();
      for (auto& [k, v] : fields.items()) j[k] = v;
      PrintLine(DumpJson(j));
    };
  }
  flow = report;
}

// What the player must know about their progress, in the one-line notice (and the log).
void DesktopGame::Impl::TellPlayer(const std::string& text) {
  Debug::LogWarning("[Desktop] notice: " + text);
  if (NotificationText* notice = NotificationText::Instance())
    notice->Show(text, NoticeType::Error);
}

// After each save the game makes: a failed one is told to the player once, and the documents
// stay in memory for the next pause or quit to save them again.
void DesktopGame::Impl::CheckSave(bool failed) {
  if (failed == saveFailed) return;
  saveFailed = failed;
  if (failed) {
    TellPlayer(kSaveFailedNotice);
  } else {
    Debug::Log("[Desktop] progress saved after an earlier save had failed");
  }
}

// One line per move and per win of the sort puzzle.
void DesktopGame::Impl::ReportSortPlay() {
  Impl* self = this;
  EventDispatcher& bus = EventDispatcher::Instance();
  bus.AddListener<SortMoveMade>(this, 0, std::function<void(SortMoveMade)>([self](SortMoveMade m) {
                                  Json j = Json::object();
                                  j["event"] = "sortMove";
                                  j["frame"] = self->frameIndex;
                                  j["level"] = m.level;
                                  j["from"] = m.from;
                                  j["to"] = m.to;
                                  j["moves"] = m.moves;
                                  PrintLine(DumpJson(j));
                                }));
  bus.AddListener<SortLevelWon>(this, 1, std::function<void(SortLevelWon)>([self](SortLevelWon w) {
                                  Json j = Json::object();
                                  j["event"] = "sortWin";
                                  j["frame"] = self->frameIndex;
                                  j["level"] = w.level;
                                  j["moves"] = w.moves;
                                  j["unlocked"] = w.unlocked;
                                  PrintLine(DumpJson(j));
                                }));
}

void DesktopGame::Impl::ToggleSoundEffects() {
  SoundManager* manager = World::FindObjectOfType<SoundManager>(true);
  if (!manager) return;
  const bool on = !manager->SoundEffectEnable();
  // Switching on with the volume at 0 would still be silent.
  if (on && manager->SoundEffectVolume() <= 0) manager->SetSoundEffectVolume(1);
  manager->SetSoundEffectEnable(on);
  Debug::Log(std::string("[Desktop] sound effects ") + (on ? "on" : "off") + " (M switches them)");
}

void DesktopGame::Impl::UseBomb() {
  UseDeveloperBomb();
  Debug::Log("[Desktop] bomb used (developer key)");
}

Vector2 DesktopGame::Impl::ToReference(int x, int y) const {
  Vector2 out = window->PointsToOutput(static_cast<float>(x), static_cast<float>(y));
  return window->Box().ToReference(out);
}

void DesktopGame::Impl::Pointer(PointerEventKind kind, Vector2 reference) {
  if (recorder.IsOpen()) {
    // Every mouse event is written as the script will replay it: through the same router, at
    // the same frame, at the point as written (the live game sees the rounded point too).
    reference = InputRecorder::Rounded(reference);
    if (kind == PointerEventKind::Down) recordHeld = true;
    if (kind != PointerEventKind::Move || recordHeld) recorder.Pointer(frameIndex, kind, reference);
    if (kind == PointerEventKind::Up) recordHeld = false;
  }
  pointer.Route(kind, reference);
}

void DesktopGame::Impl::SetPaused(bool paused) {
  if (paused) pointer.Lift();  // a finger lifted when the window goes away
  if (Application::IsPaused() == paused) return;
  Application::SetPaused(paused);  // going to the background saves
  AudioListener::SetPause(paused);
  if (paused) CheckSave(SaveLoad::LastSaveFailed());
}

void DesktopGame::Impl::HandleEvent(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      running = false;  // Shutdown quits the application, which saves
      break;
    case SDL_WINDOWEVENT:
      switch (e.window.event) {
        case SDL_WINDOWEVENT_FOCUS_LOST:
          SetPaused(true);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          minimised = true;
          SetPaused(true);
          break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          minimised = false;
          SetPaused(false);
          break;
        default:
          break;
      }
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (e.button.button == SDL_BUTTON_LEFT)
        Pointer(PointerEventKind::Down, ToReference(e.button.x, e.button.y));
      break;
    case SDL_MOUSEMOTION:
      Pointer(PointerEventKind::Move, ToReference(e.motion.x, e.motion.y));
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.button == SDL_BUTTON_LEFT)
        Pointer(PointerEventKind::Up, ToReference(e.button.x, e.button.y));
      break;
    case SDL_MOUSEWHEEL: {
      int x = 0, y = 0;
      SDL_GetMouseState(&x, &y);
      pointer.Scroll({static_cast<float>(e.wheel.x), static_cast<float>(e.wheel.y)},
                     ToReference(x, y));
      break;
    }
    case SDL_KEYDOWN:
      if (e.key.repeat) break;
      switch (e.key.keysym.sym) {
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
          recorder.Back(frameIndex);
          Input::QueueKey(KeyCode::Escape);
          break;
        case SDLK_m:
          ToggleSoundEffects();
          break;
        case SDLK_b:
          UseBomb();
          break;
        case SDLK_F11:
          window->ToggleFullscreen();
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

void DesktopGame::Impl::DrawFrame() {
  const sdl::Letterbox box = window->Box();
  renderer->Draw(frame, box);
  if (IngameConsole* c = console.get())
    consoleView.Draw(*renderer, sdl::OutputMap::For(box, frame.width, frame.height), *c);
  if (Application::IsPaused()) {
    const sdl::OutputMap map = sdl::OutputMap::For(box, frame.width, frame.height);
    renderer->FillRect(map,
                       {0, 0, static_cast<float>(frame.width), static_cast<float>(frame.height)},
                       Color{0, 0, 0, 0.45f});
    renderer->DrawText(map, {0, frame.height / 2.f - 60, static_cast<float>(frame.width), 120},
                       "Paused", 72, Color::white(), TextAnchor::MiddleCenter, true);
  }
  renderer->Flush();
}

void DesktopGame::Impl::TakeScreenshots() {
  for (const auto& [at, path] : o.screenshots) {
    if (static_cast<uint64_t>(at) != frameIndex) continue;
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (window->ReadPixels(rgba, w, h) && sdl::WritePng(path, w, h, rgba))
      Debug::Log("[Screenshot] frame " + std::to_string(frameIndex) + " written to " + path);
  }
}

// One pass of the frame loop; false once the game should end.
bool DesktopGame::Impl::StepFrame() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) HandleEvent(e);
  if (!running) return false;
  const Uint64 now = SDL_GetPerformanceCounter();
  const float real = static_cast<float>(Ms(last, now) / 1000.0);
  last = now;
  stepped = false;
  if (!o.offscreen && Application::IsPaused()) {
    if (!minimised) {
      DrawFrame();
      window->Present();
    }
    return true;
  }
  stepped = true;
  if (script)  // scripted presses go where the mouse's would
    script->DeliverUpTo(frameIndex,
                        [this](const ScriptedPointer& e) { pointer.Route(e.kind, e.reference); });
  for (int at : o.bombAt)
    if (static_cast<uint64_t>(at) == frameIndex) UseBomb();
  // A recorded play steps like offscreen, so its script replays frame for frame.
  const float delta =
      o.offscreen || recorder.IsOpen() ? kOffscreenDelta : std::clamp(real, 0.f, kMaxDelta);
  const Uint64 t0 = SDL_GetPerformanceCounter();
  World::Step(delta);
  // The main scene came in (from the logo, or back from the sort scene): it gets its driver.
  if (!flow && !stress && SceneManager::ActiveSceneIndex() == GameSceneIndex::Main) AddPlayFlow();
  const Uint64 t1 = SDL_GetPerformanceCounter();
  RenderList::Build(frame);
  const Uint64 t2 = SDL_GetPerformanceCounter();
  DrawFrame();
  SDL_RenderFlush(window->renderer());  // rasterise now, so the drawing is timed with it
  const Uint64 t3 = SDL_GetPerformanceCounter();
  stats.Add({Ms(t0, t1), Ms(t1, t2), Ms(t2, t3)});
  if (StressDriver* s = stress.get(); s && s->InFlight() >= o.stress)
    fullVolleyStats.Add({Ms(t0, t1), Ms(t1, t2), Ms(t2, t3)});
  TakeScreenshots();
  window->Present();
  ++frameIndex;
  if (o.frames >= 0 && frameIndex >= static_cast<uint64_t>(o.frames)) return false;
  return !Application::IsQuitRequested();
}

void DesktopGame::Impl::Loop() {
  last = SDL_GetPerformanceCounter();
  while (true) {
    if (!o.offscreen && Application::IsPaused()) SDL_WaitEventTimeout(nullptr, 100);
    if (!StepFrame()) break;
    if (stepped && (!o.offscreen || o.pace)) pacer.Wait();
  }
}

void DesktopGame::Impl::PrintProfile() {
  Json j = Json::parse(stats.Json());
  j["event"] = "profile";
  j["renderer"] = window->RendererName();
  j["batchesLastFrame"] = renderer->BatchCount();
  j["drawItemsLastFrame"] = frame.items.size();
  PrintLine(DumpJson(j));
  if (o.stress > 0) {
    Json full = Json::parse(fullVolleyStats.Json());
    full["event"] = "profileFullVolley";
    full["ballsInFlight"] = o.stress;
    PrintLine(DumpJson(full));
  }
}

void DesktopGame::Impl::Shutdown() {
  if (sqlite) sqlite->SetBusyTimeout(kQuitBusyTimeoutMs);
  if (!Application::IsQuitRequested()) Application::Quit();
  // The quit save has waited for a busy store already; other pending writes get their flush.
  const bool saved = !SaveLoad::LastSaveFailed() && (!store || store->Flush());
  CheckSave(!saved);
  if (!saved) Debug::LogError("[Desktop] progress was not saved");
  if (o.report) {
    Json j = Json::object();
    j["event"] = "exit";
    j["frame"] = frameIndex;
    j["saved"] = saved;
    if (PlayReport* f = flow.get()) {
      const Json fields = f->Report().ToJson();
      for (auto& [k, v] : fields.items()) j[k] = v;
    }
    if (const SortController* sort = World::FindObjectOfType<SortController>()) {
      j["scene"] = "sort";
      j["level"] = sort->BoardLevel();
      j["won"] = sort->IsWon();
      j["unlocked"] = SortController::Data().UnlockLevel();
    }
    PrintLine(DumpJson(j));
  }
  if (o.profile) PrintProfile();
  if (EventDispatcher::HasInstance()) {
    EventDispatcher::Instance().RemoveListener<SortMoveMade>(this, 0);
    EventDispatcher::Instance().RemoveListener<SortLevelWon>(this, 1);
  }
  recorder.Close();
  World::Reset();
  GameReport::SetPrinter({});
  renderer.reset();
  UninstallServices();
  window.reset();
  SDL_Quit();
}

int DesktopGame::Run() {
  const int status = Start();
  if (status >= 0) return status;
  impl_->Loop();
  Finish();
  return 0;
}

int DesktopGame::Start() {
  Impl& g = *impl_;
  if (!g.o.inputScript.empty()) {
    std::string error;
    g.script = InputScript::Load(g.o.inputScript, &error);
    if (!g.script) {
      std::fprintf(stderr, "rebound: %s\n", Printable(error).c_str());  // it names the file
      return 2;
    }
    TutorialUI::SetScripted(true);  // a script never waits on a tutorial
  }
  for (const auto& [at, path] : g.o.screenshots)
    if (g.o.frames >= 0 && at >= g.o.frames)
      Debug::LogWarning("[Screenshot] frame " + std::to_string(at) + " comes after the last of " +
                        std::to_string(g.o.frames) + " frames; " + path + " will not be written");

  sdl::WindowOptions wo;
  wo.width = g.o.windowWidth;
  wo.height = g.o.windowHeight;
  wo.fullscreen = g.o.fullscreen;
  wo.offscreen = g.o.offscreen;
  std::string error;
  g.window = sdl::SdlWindow::Open(wo, &error);
  if (!g.window) {
    std::fprintf(stderr,
                 "rebound: %s. Without a display, run offscreen, e.g.: rebound --offscreen "
                 "--frames 600 --screenshot-at 300:shot.png\n",
                 error.c_str());
    return 1;
  }
  const bool onDisk = g.OpenStore();
  g.InstallServices();
  if (!g.o.record.empty()) {
    const std::string storeFile = onDisk ? DataDirectory(g.o.dataDir) + "/" + kStoreFile : "";
    if (!g.recorder.Open(g.o.record, g.seed, storeFile, error)) {
      std::fprintf(stderr, "rebound: --record: %s\n", error.c_str());
      g.UninstallServices();
      return 2;
    }
  }
  g.renderer =
      std::make_unique<sdl::FrameRenderer>(g.window->renderer(), sdl::FrameRenderer::Fonts{});
  g.Boot();
  if (!g.o.showFrame.empty()) ShowFramePreview(g.o.showFrame);
  if (!g.storeNotice.empty()) g.TellPlayer(g.storeNotice);
  g.last = SDL_GetPerformanceCounter();
  return -1;
}

bool DesktopGame::StepFrame() {
  return impl_->StepFrame();
}

void DesktopGame::Finish() {
  impl_->Shutdown();
}

void DesktopGame::PrintProfile() {
  impl_->PrintProfile();
}

void DesktopGame::SetPaused(bool paused) {
  impl_->SetPaused(paused);
}

void DesktopGame::SetStoreHooks(StoreHooks hooks) {
  impl_->storeHooks = std::move(hooks);
}

}  // namespace rb::app
