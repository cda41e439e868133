// The game state machine: transitions, the revive lock, mode switching and the claimed items,
// driven with fake controllers so only the machine itself is under test.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "game/GameController.h"
#include "game/GamesSystem.h"
#include "game/IngameData.h"
#include "game/PlayLinks.h"
#include "platform/Debug.h"
#include "platform/MemoryStore.h"
#include "platform/Services.h"
#include "platform/Time.h"
#include "platform/World.h"
#include "player/PrefData.h"

namespace rb {
namespace {

// Shared by all fake controllers because GamesSystem creates them through its factories, out of
// the tests' hands. SetUp() empties it before each test.
std::vector<std::string> calls;

// Records every controller call the state machine makes.
class FakeController : public GameController {
 public:
  // The name becomes the prefix of each entry, so "level.Win" and "classic.Win" stay apart in the
  // one shared list.
  FakeController(rb::GamesSystem* s, std::string n) : GameController(s), name(std::move(n)) {}
  void Initialize() override { calls.push_back(name + ".Initialize"); }
  void OnShoot() override { calls.push_back(name + ".OnShoot"); }
  void StartGame() override { calls.push_back(name + ".StartGame"); }
  void Revoke() override { calls.push_back(name + ".Revoke"); }
  void Lose() override { calls.push_back(name + ".Lose"); }
  void Win() override { calls.push_back(name + ".Win"); }
  void Revive() override { calls.push_back(name + ".Revive"); }
  void Pause() override { calls.push_back(name + ".Pause"); }
  void Resume() override { calls.push_back(name + ".Resume"); }
  void QuitGame() override { calls.push_back(name + ".QuitGame"); }
  void CheckWinWave() override { calls.push_back(name + ".CheckWinWave"); }
  void RemoveBlock() override { calls.push_back(name + ".RemoveBlock"); }
  // This call and DoShowPerfect() leave no entry in calls.
  void AddScore(BlockTarget*) override {}
  void DoShowPerfect() override {}
  std::string name;
};

// The class name itself matters: the mode switching test expects it word for word in the logged
// message, so renaming this class or FakeClassicController means changing those strings.
class FakeLevelController : public FakeController {
 public:
  explicit FakeLevelController(rb::GamesSystem* s) : FakeController(s, "level") {}
};

class FakeClassicController : public FakeController {
 public:
  explicit FakeClassicController(rb::GamesSystem* s) : FakeController(s, "classic") {}
};

// Only counts the offers and never answers them. The tests play the player's part themselves, with
// OnReviveSuccess() for an accepted offer or a second Lose() for a declined one.
class RecordingRevivePopup : public IRevivePopup {
 public:
  void ShowRevive() override { ++shown; }
  int shown = 0;
};

class GamesSystemTest : public ::testing::Test {
 protected:
  // The order matters: store, factories, links, listener and log sink must all be in place before
  // the root is activated, because that activation already creates a controller, starts a play and
  // announces a state.
  void SetUp() override {
    World::Reset();
    // The store is a member of the fixture, and each test gets a new fixture, so saved values such
    // as the revive count start afresh.
    Services::SetStore(&store);
    calls.clear();
    GamesSystem::RegisterController<FakeLevelController>(GameMode::Normal);
    GamesSystem::RegisterController<FakeClassicController>(GameMode::Classic);
    reviveLink = PlayLinks::revivePopup.Scoped(&popup);
    // Lets the slots that this fixture does not fill stay empty for as long as the scope is held.
    emptyLinks = Slots::AllowEmpty();
    EventDispatcher::Instance().AddListener<EventKey::GameStateChanged>(
        this, &GamesSystemTest::OnStateChanged);
    sink = Debug::AddSink(
        [this](const std::string& m, const std::string&, LogType) { logLines.push_back(m); });
    IngameData::currentGameMode = GameMode::Normal;
    GameObject* root = GameObject::Create("GameScene");
    // While the root is inactive the components can be added one by one without starting the play.
    root->SetActive(false);
    GameObject::Create("PrefData", root)->AddComponent<PrefData>();
    system = GameObject::Create("GamesSystem", root)->AddComponent<GamesSystem>();
    root->SetActive(true);  // wakes the scene: GamesSystem starts a level-mode play
  }
  // The dispatcher, the log sinks, the slots and the services outlive the fixture, so everything
  // that points into it is taken back here before its members go.
  void TearDown() override {
    EventDispatcher::Instance().RemoveListener<EventKey::GameStateChanged>(
        this, &GamesSystemTest::OnStateChanged);
    Debug::RemoveSink(sink);
    reviveLink.Reset();
    emptyLinks.Reset();
    World::Reset();
    GamesSystem::ResetControllerFactories();
    Services::SetStore(nullptr);
    // Pausing sets the time scale to 0, and a test that ends paused would hand a stopped clock to
    // the next one.
    Time::SetTimeScale(1);
  }
  void OnStateChanged(EventKey::GameStateChanged e) { announced.push_back(e.gameState); }
  // Counts matching lines, not matches: a line holding the text twice still adds 1.
  int LinesContaining(const std::string& text) const {
    int n = 0;
    for (auto& l : logLines) n += l.find(text) != std::string::npos;
    return n;
  }

  MemoryStore store;
  RecordingRevivePopup popup;
  SlotScope reviveLink, emptyLinks;
  GamesSystem* system = nullptr;
  std::vector<GameState> announced;
  std::vector<std::string> logLines;
  int sink = 0;
};

// Calls nothing itself: what it checks is the result of SetUp() waking the scene. Initialize must
// come before StartGame.
TEST_F(GamesSystemTest, CreationStartsALevelPlayAndAnnouncesIt) {
  EXPECT_EQ(calls, (std::vector<std::string>{"level.Initialize", "level.StartGame"}));
  EXPECT_EQ(system->gameState(), GameState::Playing);
  EXPECT_EQ(announced, (std::vector<GameState>{GameState::Playing}));
  EXPECT_NE(system->GetGameController<FakeLevelController>(), nullptr);
}

TEST_F(GamesSystemTest, EveryTransitionPassesThroughSetStateAndIsAnnounced) {
  // Drops the Playing that creation announced, so the expected list starts with the first
  // OnShoot(). That call announces Playing again although the state is already Playing.
  announced.clear();
  system->OnShoot();     // Playing
  system->RevokeBall();  // Revoking
  system->SetState(GameState::None);
  system->OnShoot();
  system->Pause();  // Pausing, time stops
  EXPECT_EQ(Time::timeScale(), 0);
  system->Resume();  // Playing, time runs
  EXPECT_EQ(Time::timeScale(), 1);
  system->Win();  // WinGame
  // The second Win() must leave no trace at all: one WinGame in the announced list and one
  // "level.Win" among the calls.
  system->Win();  // once only
  system->SetState(GameState::None);
  system->SetState(GameState::None);  // announced even when unchanged
  EXPECT_EQ(announced,
            (std::vector<GameState>{GameState::Playing, GameState::Revoking, GameState::None,
                                    GameState::Playing, GameState::Pausing, GameState::Playing,
                                    GameState::WinGame, GameState::None, GameState::None}));
  int wins = 0;
  for (auto& c : calls) wins += c == "level.Win";
  EXPECT_EQ(wins, 1);
}

// Each row puts the machine into a state, makes one call and compares what reached the controller.
// Pause() needs Playing, Resume() and QuitGame() need Pausing, and CheckWinWave() gets through
// from both Playing and Pausing.
TEST_F(GamesSystemTest, CallsInTheWrongStateAreIgnored) {
  struct Case {
    GameState from;
    std::function<void(rb::GamesSystem&)> op;
    std::string expectedCall;  // "" = the controller is not reached
  };
  const Case cases[] = {
      {GameState::None, [](rb::GamesSystem& g) { g.Resume(); }, ""},
      {GameState::Playing, [](rb::GamesSystem& g) { g.Resume(); }, ""},
      {GameState::None, [](rb::GamesSystem& g) { g.Pause(); }, ""},
      {GameState::Revoking, [](rb::GamesSystem& g) { g.Pause(); }, ""},
      {GameState::Playing, [](rb::GamesSystem& g) { g.QuitGame(); }, ""},
      {GameState::Pausing, [](rb::GamesSystem& g) { g.QuitGame(); }, "level.QuitGame"},
      {GameState::None, [](rb::GamesSystem& g) { g.CheckWinWave(); }, ""},
      {GameState::Revoking, [](rb::GamesSystem& g) { g.CheckWinWave(); }, ""},
      {GameState::Playing, [](rb::GamesSystem& g) { g.CheckWinWave(); }, "level.CheckWinWave"},
      {GameState::Pausing, [](rb::GamesSystem& g) { g.CheckWinWave(); }, "level.CheckWinWave"},
      {GameState::Playing, [](rb::GamesSystem& g) { g.OnReviveSuccess(); }, ""},
  };
  for (const Case& c : cases) {
    // All rows share one GamesSystem, so the state is set anew for each. The calls are cleared
    // only afterwards, leaving just those of the operation under test.
    system->SetState(c.from);
    calls.clear();
    c.op(*system);
    std::vector<std::string> expected;
    if (!c.expectedCall.empty()) expected.push_back(c.expectedCall);
    EXPECT_EQ(calls, expected) << "from state " << static_cast<int>(c.from);
  }
}

TEST_F(GamesSystemTest, ALossOffersOneReviveAndLocksTheStateWhileItIsOpen) {
  system->Lose();  // ReviveCount 0: the offer opens
  EXPECT_EQ(popup.shown, 1);
  EXPECT_EQ(system->gameState(), GameState::Revive);
  EXPECT_TRUE(system->IsLocked());
  // The lock refuses this change. Without it, the end of the board change would replace Revive
  // with None while the popup is still waiting for an answer.
  system->SetState(GameState::None);  // the running board change ends
  EXPECT_EQ(system->gameState(), GameState::Revive);
  calls.clear();
  // Accepting unlocks the state, returns it to Playing and raises the revive count from 0 to 1.
  // That count is what sends the next Lose() straight to the controller with no second popup.
  system->OnReviveSuccess();
  EXPECT_EQ(system->gameState(), GameState::Playing);
  EXPECT_FALSE(system->IsLocked());
  EXPECT_EQ(calls, (std::vector<std::string>{"level.Revive"}));
  EXPECT_EQ(PrefData::Instance()->ReviveCount(), 1);
  calls.clear();
  system->Lose();  // a second loss in the same play goes straight through
  EXPECT_EQ(popup.shown, 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"level.Lose"}));
}

TEST_F(GamesSystemTest, DecliningTheReviveEndsThePlayUnlocked) {
  system->Lose();
  // With the count at 1 the next Lose() makes no new offer. It has to get through although the
  // first loss left the state locked, and must release that lock.
  PrefData::Instance()->SetReviveCount(1);  // what the declined popup writes
  calls.clear();
  system->Lose();
  EXPECT_FALSE(system->IsLocked());
  EXPECT_EQ(calls, (std::vector<std::string>{"level.Lose"}));
  // Shows that the lock is really gone: a state still held would not move to Playing.
  system->OnShoot();  // the next play's first volley
  EXPECT_EQ(system->gameState(), GameState::Playing);
}

TEST_F(GamesSystemTest, SwitchingModesLogsTheWrongControllerOnceAndReusesControllers) {
  // Kept to compare addresses later: switching to classic and back must return this same object,
  // not a new one of the same type.
  GameController* level = system->gameController();
  IngameData::currentGameMode = GameMode::Classic;
  system->ChangeGameMode();
  EXPECT_EQ(
      LinesContaining(
          "Get Wrong GameController!!! This is FakeLevelController not FakeClassicController"),
      1);
  EXPECT_NE(system->GetGameController<FakeClassicController>(), nullptr);
  EXPECT_EQ(system->gameMode(), GameMode::Classic);
  logLines.clear();
  IngameData::currentGameMode = GameMode::Normal;
  system->ChangeGameMode();
  EXPECT_EQ(
      LinesContaining(
          "Get Wrong GameController!!! This is FakeClassicController not FakeLevelController"),
      1);
  EXPECT_EQ(system->gameController(), level);  // made once, kept for the scene
  logLines.clear();
  // The mode has not changed since the last call, so the current controller already fits and
  // nothing is logged.
  system->ChangeGameMode();
  EXPECT_EQ(LinesContaining("Get Wrong GameController"), 0);
  // SetUp() registers no factory for Merge.
  IngameData::currentGameMode = GameMode::Merge;  // no controller: the current one stays
  system->ChangeGameMode();
  EXPECT_EQ(system->gameController(), level);
}

// The two entries for id 5 become one with 10 + 3 = 13 in field a, and id 1 gets its own, so three
// calls leave two entries.
TEST_F(GamesSystemTest, ClaimedItemsMergeByIdAndTestModeSkipsTheController) {
  system->AddClaimedItem(5, 10);
  system->AddClaimedItem(5, 3);
  system->AddClaimedItem(1, 2);
  ASSERT_EQ(system->ItemClaimedCollector().size(), 2u);
  EXPECT_EQ(system->ItemClaimedCollector()[0].a, 13);
  // In test mode StartGame() and RemoveBlock() no longer reach the controller, but Pause() still
  // does. It is also accepted from None, a state in which it is otherwise ignored.
  system->isTest = true;
  calls.clear();
  system->StartGame();
  system->RemoveBlock();
  system->SetState(GameState::None);
  system->Pause();  // any state in test mode
  EXPECT_EQ(system->gameState(), GameState::Pausing);
  EXPECT_EQ(calls, (std::vector<std::string>{"level.Pause"}));
}

// Instance() does not create a missing GamesSystem. The world is emptied first, and the fixture's
// system pointer is not used after that.
TEST_F(GamesSystemTest, WithoutASceneTheBindSingletonLogsAndGivesNothing) {
  World::Reset();
  logLines.clear();
  EXPECT_EQ(GamesSystem::Instance(), nullptr);
  EXPECT_EQ(LinesContaining("[Singleton] Class GamesSystem must be added to scene before run!"), 1);
}

}  // namespace
}  // namespace rb
