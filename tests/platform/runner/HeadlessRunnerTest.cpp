// Booting, stepping and replaying with the headless runner; two runs of one config and one
// script must come out the same.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "platform/Debug.h"
#include "platform/HeadlessRunner.h"
#include "platform/Random.h"
#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "platform/audio/AudioSource.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"

namespace rb {
namespace {

// Shared by the two components below and set only while Play runs. Null means nobody is recording,
// so the same scene can boot in other tests without writing anything.
std::ostringstream* journal = nullptr;

// Writes what a gun would see every frame: pointer, world point, phase, UI hit, a random draw.
class PointerProbe : public Component {
  REBOUND_COMPONENT(PointerProbe)
 protected:
  void Update() override {
    if (!journal) return;
    Vector3 screen = Input::mousePosition();
    // The camera shows 20 units over 2160 pixels, or 108 pixels a unit, centred on the screen. A
    // pointer at y 660 is (660 - 1080) / 108 = -3.88889 in the world.
    Vector3 world = Camera::main()->ScreenToWorldPoint(screen);
    *journal << Time::frameCount() << ' ' << screen.x << ',' << screen.y << ' ' << world.x << ','
             << world.y << ' ' << Input::touchCount();
    if (Input::touchCount() > 0) *journal << " phase " << int(Input::GetTouch(0).phase);
    *journal << (EventSystem::current()->IsPointerOverGameObject() ? " ui" : "") << ' '
             << Random::Range(0, 1000);
    // The count is checked first because back() on an empty list is undefined. Writing a particle
    // position brings the particle simulation into the comparison of two runs.
    if (auto* ps = World::FindObjectOfType<ParticleSystem>(); ps && ps->particleCount() > 0)
      *journal << " p " << ps->particles().back().position.x;
    *journal << '\n';
  }
};

// Needs an AudioSource on the same object, since the result of GetComponent is used without a null
// check. One click leaves two traces: a journal line and a clip in the runner's audio record.
class Clicker : public Component, public IPointerClickHandler {
  REBOUND_COMPONENT(Clicker)
 public:
  void OnPointerClick(PointerEventData&) override {
    if (journal) *journal << "click\n";
    GetComponent<AudioSource>()->PlayOneShot("click");
  }
};

// Handed to HeadlessRunner as its registration callback. The scene takes index 0, the one Boot
// loads when the config names no other.
void RegisterTestScenes() {
  SceneManager::Register(0, "probe", [] {
    GameObject* root = GameObject::Create("root");
    // The tree is built under an inactive root and switched on in one go at the end, so no
    // component wakes while the camera, event system or canvas it may look up is still to be made.
    root->SetActive(false);
    GameObject* cam = GameObject::Create("Main Camera", root);
    cam->tag = "MainCamera";
    cam->transform().SetPosition({0, 0, -10});
    cam->AddComponent<Camera>()->orthographicSize = 10;
    GameObject::Create("EventSystem", root)->AddComponent<EventSystem>();
    GameObject* canvas = GameObject::Create("Canvas", root);
    canvas->AddComponent<Canvas>();
    GameObject* button = GameObject::Create("Button", canvas);
    // The script's tap at y 2000 is 2160 - 2000 = 160 pixels above the bottom edge and has to land
    // on this rectangle. Moving or shrinking it can cost the test its click.
    button->AddComponent<RectTransform>()->Place({0.5f, 0}, {0, 100}, {400, 200});
    button->AddComponent<Image>();
    button->AddComponent<Clicker>();
    button->AddComponent<AudioSource>();
    auto* fx = GameObject::Create("fx", root)->AddComponent<ParticleSystem>();
    fx->startSpeed = {1, 3};
    GameObject::Create("probe", root)->AddComponent<PointerProbe>();
    root->SetActive(true);
  });
}

// Aim from the middle up to the left, fire, then tap the button at the foot of the screen.
const char* kScript =
    "# aim\n"
    "2 down 540 1500\n"
    "4 move 400 1200\n"
    "5 move 200 900\n"
    "6 up 200 900\n"
    "8 down 540 2000\n"
    "8 up 540 2000   # a tap within one frame\n";

class HeadlessRunnerTest : public ::testing::Test {
 protected:
  void TearDown() override {
    journal = nullptr;
    SceneManager::ClearRegistry();
  }
  // Runs the scene in a fresh runner and returns everything the probes wrote. The journal points
  // at a local stream, so it is set before Boot and cleared before the function returns; the
  // runner's own teardown then writes nothing.
  static std::string Play(HeadlessConfig config, int frames) {
    std::ostringstream out;
    journal = &out;
    HeadlessRunner runner(config, RegisterTestScenes);
    // EXPECT rather than ASSERT, because ASSERT returns without a value and this function returns
    // a string.
    EXPECT_TRUE(runner.Boot());
    runner.Step(frames);
    out << "clips " << runner.audio().ClipsPlayed().size() << '\n';
    journal = nullptr;
    return out.str();
  }
};

// Both runs share one process, so the second also shows that Boot leaves nothing over from the
// first: frame count, random state and pointer all have to start again.
TEST_F(HeadlessRunnerTest, TwoRunsOfOneConfigAndScriptAreIdentical) {
  HeadlessConfig config;
  config.seed = 42;
  config.inputScript = kScript;
  // The script measures y from the top, the engine from the bottom: "2 down 540 1500" becomes
  // 540,660, as 2160 - 1500 = 660. It shows up in the journal under frame count 3, one more than
  // the script's number.
  std::string first = Play(config, 12);
  std::string second = Play(config, 12);
  EXPECT_EQ(first, second);
  // The script really drove the play: a drag, the tap on the button, its sound.
  EXPECT_NE(first.find("3 540,660 0,-3.88889 1 phase 0"), std::string::npos) << first;
  EXPECT_NE(first.find(" ui "), std::string::npos);
  EXPECT_NE(first.find("click\n"), std::string::npos);
  EXPECT_NE(first.find("clips 1\n"), std::string::npos);

  config.seed = 43;
  EXPECT_NE(Play(config, 12), first);  // the seed reaches the random source
}

TEST_F(HeadlessRunnerTest, BootInstallsTheHeadlessServices) {
  // A size unlike the configured one, so the 1080 x 2160 found below can only come from Boot.
  Screen::SetResolution(100, 100);
  // Declared outside the inner block because the runner only borrows it through a pointer; it has
  // to outlive the runner.
  MemoryStore store;
  HeadlessConfig config;
  config.nowTicks = 638000000000000000;
  config.store = &store;
  {
    // The inner block ends the runner's life early, so the checks after it see what its destructor
    // leaves behind.
    HeadlessRunner runner(config, RegisterTestScenes);
    ASSERT_TRUE(runner.Boot());
    EXPECT_EQ(Services::GetClock().NowTicks(), 638000000000000000);
    EXPECT_EQ(&Services::Store(), &store);
    // With a store supplied by the config, the runner has no memory store of its own to offer.
    EXPECT_EQ(runner.memoryStore(), nullptr);
    EXPECT_EQ(Screen::width(), 1080);
    EXPECT_EQ(Screen::height(), 2160);
    EXPECT_EQ(Services::Platform(), RuntimePlatform::Headless);
    Services::GetHaptics().Pulse(HapticKind::Light);
    EXPECT_EQ(runner.haptics().Count(), 1);
    EXPECT_NE(World::Find("probe"), nullptr);
    // Services hands out the runner's own clock, so moving it by hand shows at once through
    // GetClock.
    runner.clock().Advance(Ticks::PerDay);
    EXPECT_EQ(Services::GetClock().NowTicks(), 638000000000000000 + Ticks::PerDay);
  }
  // Gone with the runner: nothing points at its members any more.
  EXPECT_NE(Services::GetClock().NowTicks(), 638000000000000000 + Ticks::PerDay);
  EXPECT_NE(&Services::Store(), &store);
  EXPECT_EQ(World::Roots().size(), 0u);
}

TEST_F(HeadlessRunnerTest, BadScriptsAndMissingScenesAreRefused) {
  std::vector<std::string> lines;
  Debug::SetConsoleOutput(false);
  int sink = Debug::AddSink(
      [&](const std::string& m, const std::string&, LogType) { lines.push_back(m); });

  HeadlessConfig config;
  config.inputScript = "0 down 10 10\n\n# fine so far\n3 tap 10 10\n";
  HeadlessRunner bad(config, RegisterTestScenes);
  EXPECT_FALSE(bad.Boot());
  EXPECT_FALSE(bad.booted());
  // After a refused script a step only logs: the frame count stays 0. A missing scene is milder,
  // as the second runner shows: Boot fails there too, but frames still run.
  bad.Step();
  EXPECT_EQ(bad.Frame(), 0u);

  HeadlessConfig missing;
  missing.bootScene = 7;
  HeadlessRunner empty(missing, RegisterTestScenes);
  EXPECT_FALSE(empty.Boot());
  empty.Step(2);  // an empty world still runs
  EXPECT_EQ(empty.Frame(), 2u);

  Debug::RemoveSink(sink);
  Debug::SetConsoleOutput(true);
  // Guards the three indexed reads below, which would be out of bounds if a message were missing.
  ASSERT_GE(lines.size(), 3u);
  // rfind with start position 0 can match only at the beginning, so comparing with 0 is a "starts
  // with" test.
  EXPECT_EQ(lines[0].rfind("input script line 4: unknown pointer event 'tap'", 0), 0u) << lines[0];
  EXPECT_NE(lines[1].find("Step before Boot"), std::string::npos);
  EXPECT_NE(lines[2].find("Boot scene 7 is not registered"), std::string::npos);
}

TEST_F(HeadlessRunnerTest, RunUntilStopsWhenThePredicateHoldsOrTheFramesRunOut) {
  HeadlessRunner runner({}, RegisterTestScenes);
  ASSERT_TRUE(runner.Boot());
  EXPECT_TRUE(runner.RunUntil([] { return Time::time() >= 0.5; }, 100));
  // With the default config half a second takes 30 frames, so a frame is 1/60 s.
  EXPECT_EQ(runner.Frame(), 30u);
  EXPECT_FALSE(runner.RunUntil([] { return false; }, 10));
  EXPECT_EQ(runner.Frame(), 40u);
  // The predicate is asked before the first step: one that already holds returns true without
  // running a frame, and the count stays at 40.
  EXPECT_TRUE(runner.RunUntil([] { return true; }, 10));
  EXPECT_EQ(runner.Frame(), 40u);
}

TEST_F(HeadlessRunnerTest, ShutdownSendsApplicationQuit) {
  struct QuitProbe : Component {
    REBOUND_COMPONENT(QuitProbe)
   public:
    // Set by the scene builder straight after AddComponent. The quit handler dereferences it
    // unchecked, so a probe made elsewhere has to set it too.
    int* quits = nullptr;
    void OnApplicationQuit() override { ++*quits; }
  };
  // Captured by reference in the scene builder and pointed at by the probe, so it is declared
  // before the runner and outlives it.
  int quits = 0;
  HeadlessRunner runner({}, [&] {
    SceneManager::Register(
        0, "quit", [&] { GameObject::Create("q")->AddComponent<QuitProbe>()->quits = &quits; });
  });
  ASSERT_TRUE(runner.Boot());
  runner.Step();
  // Called by hand so that the count can be read while the runner still exists.
  runner.Shutdown();
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(Application::IsQuitRequested());
}

}  // namespace
}  // namespace rb
