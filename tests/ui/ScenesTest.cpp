// Scenes, loading and transitions as the game runs them: the start-up logo that moves on by
// itself to the loader and home, the background load's minimum time and its ignoring of input,
// a second load cancelling the first, a transition asked for while one runs, and going home from
// the sort scene.
#include "audio/SettingPopup.h"
#include "board/BlockTarget.h"
#include "board/TemplateCached.h"
#include "core/PoolManager.h"
#include "platform/SceneManager.h"
#include "platform/World.h"
#include "platform/ui/EventSystem.h"
#include "ui/HomeFixture.h"
#include "ui/HomeFrame.h"
#include "ui/LogoScene.h"
#include "ui/PopupHUD.h"
#include "ui/SceneLoader.h"
#include "ui/Transition.h"
#include "ui/UiFixture.h"

namespace rb::test {
namespace {

class ScenesTest : public HomeFixture {
 protected:
  bool InputOn() const {
    EventSystem* events = World::FindObjectOfType<EventSystem>(true);
    return events && events->IsEnabled();
  }
  // The first report line of `event` (and `name`, when given) at or after `from`, or -1.
  int FrameOf(const std::string& event, const std::string& name, bool shown = true) const {
    for (auto& r : reports)
      if (r["event"] == event && (name.empty() || r["name"] == name) &&
          (event != "frame" || r["shown"] == shown))
        return r.value("at", -1);
    return -1;
  }
  void Record() {
    GameReport::SetPrinter([this](const Json& e) {
      Json line = e;
      line["at"] = static_cast<int>(runner->Frame());
      reports.push_back(line);
    });
  }
};

TEST_F(ScenesTest, TheLogoMovesOnByItselfToTheLoaderAndThenHome) {
  Boot({}, AdsMode::Ready, GameSceneIndex::Logo);
  Record();
  ASSERT_TRUE(runner->RunUntil(
      [] { return SceneManager::ActiveSceneIndex() == GameSceneIndex::Main; }, 400));
  Wait(1.5f);
  // In order: the logo, the loader's background over the switch, home.
  const int loader = FrameOf("frame", "SceneLoader"), main = FrameOf("scene", "Main"),
            home = FrameOf("frame", "HomeFrame"), loaded = FrameOf("frame", "SceneLoader", false);
  ASSERT_GT(loader, 0);
  EXPECT_LT(loader, main);
  EXPECT_LE(main, home);
  EXPECT_LE(home, loaded);
  // 2 s of logo and 0.3 s of mask before the loader starts; then its cover's fade.
  EXPECT_NEAR(loader / 60.0, 2.0 + 0.3 + SceneLoader::kFadeTime, 0.1);
  // The mask went away 0.2 s after the switch began, and nobody waits for input any more.
  ASSERT_TRUE(Transition::Initialized());
  EXPECT_FALSE(Transition::Instance()->transitionRunning);
  EXPECT_FALSE(Transition::Instance()->gameObject()->activeSelf());
  EXPECT_TRUE(InputOn());
  EXPECT_NE(Home()->GetFrameOnTop<HomeFrame>(), nullptr);
}

TEST_F(ScenesTest, ABackgroundLoadKeepsItsBackgroundUpForItsMinimumAndIgnoresInputMeanwhile) {
  Boot();
  Record();
  SceneLoader* loader = SceneLoader::Instance();
  ASSERT_NE(loader, nullptr);
  int fadedIn = 0, fadedOut = 0;
  bool inputDuringLoad = true;
  loader->LoadSceneAsyn(
      GameSceneIndex::Sort, 0.5f, [&] { ++fadedIn; }, [&] { ++fadedOut; });
  runner->Step();
  inputDuringLoad = InputOn();
  ASSERT_TRUE(runner->RunUntil([&] { return !loader->IsLoading(); }, 300));
  EXPECT_FALSE(inputDuringLoad);
  EXPECT_TRUE(InputOn());
  EXPECT_EQ(fadedIn, 1);
  EXPECT_EQ(fadedOut, 1);
  EXPECT_EQ(SceneManager::ActiveSceneIndex(), GameSceneIndex::Sort);
  // The scene is ready within a few frames; the background stays for the cover's fade back and
  // the minimum time after that.
  const int up = FrameOf("frame", "SceneLoader"), down = FrameOf("frame", "SceneLoader", false);
  EXPECT_GE(down - up, static_cast<int>((SceneLoader::kFadeTime + 0.5f) * 60));
}

TEST_F(ScenesTest, ASecondLoadCancelsTheFirstWhichRunsNoCallbackAndInputWaitsForTheSecond) {
  Boot();
  SceneLoader* loader = SceneLoader::Instance();
  int first = 0, second = 0;
  loader->LoadSceneAsyn(
      GameSceneIndex::Sort, [&] { ++first; }, [&] { ++first; });
  runner->Step(5);  // the cover is still fading in
  loader->LoadGamePlayScene(
      LoadSceneType::LoadAsyn, [&] { ++second; }, [&] { ++second; });
  int framesWithInput = 0;
  ASSERT_TRUE(runner->RunUntil(
      [&] {
        framesWithInput += InputOn() && loader->IsLoading();
        return !loader->IsLoading();
      },
      300));
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 2);
  EXPECT_EQ(framesWithInput, 0);
  EXPECT_TRUE(InputOn());
  EXPECT_EQ(SceneManager::ActiveSceneIndex(), GameSceneIndex::Main);
}

TEST_F(ScenesTest, ATransitionAskedForWhileOneRunsDoesNothing) {
  Boot();
  Transition* t = Transition::Instance();
  ASSERT_NE(t, nullptr);
  int enter = 0, exit = 0, other = 0;
  int enteredAt = -1, exitedAt = -1;
  t->StartTransition(
      [&] {
        ++enter;
        enteredAt = static_cast<int>(runner->Frame());
      },
      [&] {
        ++exit;
        exitedAt = static_cast<int>(runner->Frame());
      },
      0, 0.2f);
  DoTransition(
      *t, [&] { ++other; }, [&] { ++other; });
  EXPECT_TRUE(t->transitionRunning);
  Wait(1.2f);
  EXPECT_EQ(enter, 1);
  EXPECT_EQ(exit, 1);
  EXPECT_EQ(other, 0);
  EXPECT_FALSE(t->transitionRunning);
  EXPECT_NEAR((exitedAt - enteredAt) / 60.0, 0.2 + t->fadeDuration, 0.05);
}

TEST_F(ScenesTest, GoingHomeFromTheSortSceneClosesThePopupsAndWarmsThePlayPools) {
  Boot({}, AdsMode::Ready, GameSceneIndex::Sort);
  SettingPopup* settings = PopupHUD::Instance()->Show<SettingPopup>();
  Wait(0.4f);
  SceneLoader::Instance()->LoadGamePlayScene(LoadSceneType::LoadAsyn);
  EXPECT_FALSE(settings->Showed());
  ASSERT_TRUE(runner->RunUntil([] { return !SceneLoader::Instance()->IsLoading(); }, 300));
  EXPECT_EQ(SceneManager::ActiveSceneIndex(), GameSceneIndex::Main);
  BlockTarget* brick = TemplateCached::Instance()->GetBlock(1);
  ASSERT_NE(brick, nullptr);
  EXPECT_TRUE(PoolManager::Instance()->IsRegistered(brick->gameObject()));
}

// The logo scene without its picture: an error line, and the next scene after its duration.
class LogoSceneTest : public UiFixture {
 protected:
  LogCapture logs;
};

TEST_F(LogoSceneTest, WithoutAPictureItSaysSoAndLoadsTheNextSceneAfterItsDuration) {
  LogSwitches switches(true, false, false);
  int built = 0;
  SceneManager::ClearRegistry();
  SceneManager::Register(1, "Next", [&] { ++built; });
  GameObject* canvas = MakeCanvas();
  GameObject* logo = GameObject::Create("Logo", canvas);
  logo->AddComponent<RectTransform>();
  logo->AddComponent<LogoScene>()->duration = 1;
  Step();
  EXPECT_EQ(logs.Count("Add for me the image logo please :)"), 1);
  Wait(0.9f);
  EXPECT_EQ(built, 0);
  Wait(0.2f);
  EXPECT_EQ(built, 1);
  SceneManager::ClearRegistry();
}

}  // namespace
}  // namespace rb::test
