// A whole walk of the state machine on the headless runner: an otherwise empty main scene with
// the state machine, plays in level and classic mode with fake rules, every change announced.
#include <gtest/gtest.h>

#include <vector>

#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "core/Slot.h"
#include "game/GameController.h"
#include "game/GamesSystem.h"
#include "game/IngameData.h"
#include "platform/HeadlessRunner.h"
#include "platform/SceneManager.h"
#include "player/PrefData.h"

namespace rb {
namespace {

// Every override is empty except Lose(), so the states in the journal come from GamesSystem alone
// and never from the rules acting on the board.
class QuietRules : public GameController {
 public:
  explicit QuietRules(rb::GamesSystem* s) : GameController(s) {}
  void Initialize() override {}
  void OnShoot() override {}
  void CheckWinWave() override {}
  void AddScore(BlockTarget*) override {}
  void DoShowPerfect() override {}
  void Win() override {}
  void Lose() override { ++losses; }
  void Revive() override {}
  int losses = 0;
};
// Adds nothing but a distinct type: GetGameController<T>() can then show which rules the current
// mode has picked.
class QuietLevelRules : public QuietRules {
  using QuietRules::QuietRules;
};
class QuietClassicRules : public QuietRules {
  using QuietRules::QuietRules;
};

// The root stays inactive while its children are built, so GamesSystem wakes only once PrefData is
// in the scene too.
void RegisterEmptyMainScene() {
  SceneManager::Register(1, "main", [] {
    GameObject* root = GameObject::Create("Main");
    root->SetActive(false);
    GameObject::Create("PrefData", root)->AddComponent<PrefData>();
    GameObject::Create("GamesSystem", root)->AddComponent<GamesSystem>();
    root->SetActive(true);
  });
}

// Keeps repeats as well as changes, in order of arrival.
struct Journal {
  std::vector<GameState> states;
  void OnState(EventKey::GameStateChanged e) { states.push_back(e.gameState); }
};

TEST(GamesSystemHeadlessTest, WalksLevelAndClassicPlaysThroughEveryState) {
  // The factories must be registered before Boot(), because waking the scene already creates the
  // controller for the current mode.
  GamesSystem::RegisterController<QuietLevelRules>(GameMode::Normal);
  GamesSystem::RegisterController<QuietClassicRules>(GameMode::Classic);
  Journal journal;
  const SlotScope emptySlots = Slots::AllowEmpty();  // no screens above the rules here
  // Listening starts before the boot, so the Playing announced by the scene's own start is the
  // first entry.
  EventDispatcher::Instance().AddListener<EventKey::GameStateChanged>(&journal, &Journal::OnState);
  {
    HeadlessConfig config;
    config.bootScene = 1;
    config.seed = 7;
    HeadlessRunner runner(config, RegisterEmptyMainScene);
    IngameData::currentGameMode = GameMode::Normal;
    ASSERT_TRUE(runner.Boot());
    GamesSystem* games = GamesSystem::Instance();
    ASSERT_NE(games, nullptr);
    ASSERT_NE(games->GetGameController<QuietLevelRules>(), nullptr);

    // Advances the runner after each action, so that whatever the action sets going gets some
    // steps before the next one.
    auto step = [&](auto&& action) {
      action();
      runner.Step(3);
    };
    step([&] { games->OnShoot(); });
    step([&] { games->RevokeBall(); });
    step([&] { games->SetState(GameState::None); });
    step([&] { games->OnShoot(); });
    step([&] { games->Pause(); });
    step([&] { games->Resume(); });
    step([&] { games->Win(); });

    IngameData::currentGameMode = GameMode::Classic;
    // ChangeGameMode() takes the new mode from IngameData, so the field has to be set first. The
    // switch also starts a classic play, which gives the Playing after WinGame.
    step([&] { games->ChangeGameMode(); });
    auto* classic = games->GetGameController<QuietClassicRules>();
    ASSERT_NE(classic, nullptr);
    step([&] { games->Lose(); });                     // the revive offer, locked
    step([&] { games->SetState(GameState::None); });  // the board change cannot end it
    EXPECT_EQ(games->gameState(), GameState::Revive);
    step([&] { games->OnReviveSuccess(); });
    step([&] { games->Lose(); });  // the revive is spent: the loss goes through
    EXPECT_EQ(classic->losses, 1);
    runner.Shutdown();
  }
  EventDispatcher::Instance().RemoveListener<EventKey::GameStateChanged>(&journal,
                                                                         &Journal::OnState);
  // Factories and mode are static and would otherwise carry over into the next test.
  GamesSystem::ResetControllerFactories();
  IngameData::currentGameMode = GameMode::Normal;
  using S = GameState;
  // The first two Playing entries are the boot and the first OnShoot(). The None refused during
  // the revive offer and the final Lose() add no entry, so the list ends with the Playing of
  // OnReviveSuccess().
  EXPECT_EQ(journal.states,
            (std::vector<S>{S::Playing, S::Playing, S::Revoking, S::None, S::Playing, S::Pausing,
                            S::Playing, S::WinGame, S::Playing, S::Revive, S::Playing}));
}

}  // namespace
}  // namespace rb
