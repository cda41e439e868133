// A level framed as a player meets it: the start popup, the panel's stars and double speed, the
// revive offer, the result popup and the next level; and no volley once a play has ended.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "game/GameController.h"
#include "game/GamesSystem.h"
#include "game/IngameData.h"
#include "game/PlayerClassicInfo.h"
#include "hud/LevelFlowFixture.h"
#include "hud/PausePopup.h"
#include "hud/ResultPopup.h"
#include "hud/RevivePopup.h"
#include "hud/StartLevelPopup.h"
#include "platform/Time.h"
#include "platform/ui/Text.h"
#include "player/PrefData.h"
#include "powerups/BoosterGroup.h"
#include "powerups/ShieldController.h"
#include "tutorial/TutorialLinks.h"
#include "ui/ConfirmPopup.h"
#include "ui/IngameHUD.h"

namespace rb::test {
namespace {

// Two bricks straight above the gun: a volley up the middle clears the level.
const FlowLevel kEasy{{Bricks({4}), kEmptyRow, Bricks({4})}, {}, 3, 1};
// Six rows of sturdy bricks beside an empty middle column: volleys up that column break
// nothing, so the board comes down until it loses, and a revive leaves its upper rows.
const Row kWall = Bricks({0, 1, 2, 3, 5, 6, 7, 8});
const FlowLevel kSturdy{{kWall, kWall, kWall, kWall, kWall, kWall}, {}, 2, 500};

// Runs `once` in its next Update: before the frame's routines, where a break in the frame's
// physics scores.
class BeforeRoutines : public Component {
  REBOUND_COMPONENT(BeforeRoutines)

 public:
  std::function<void()> once;

 protected:
  void Update() override {
    if (auto call = std::exchange(once, {})) call();
  }
};

class LevelFlowTest : public LevelFlowFixture {
 protected:
  // Volleys up the empty middle column until the revive offer or the end of the play.
  void PlayUntilTheLineIsCrossed() {
    for (int i = 0; i < 20 && session->Outcome() == LevelOutcome::Playing; ++i) PlayTurn({0.0f, 1});
    ASSERT_NE(session->Outcome(), LevelOutcome::Playing) << "the bricks never reached the line";
  }
  void WaitForResult() {
    runner->RunUntil([this] { return Open<ResultPopup>() != nullptr; }, 60 * 5);
    ASSERT_NE(Open<ResultPopup>(), nullptr);
  }
};

TEST_F(LevelFlowTest, FirstLevelStartsAtOnceAndTheWinUnlocksTheNext) {
  Boot({kEasy, kEasy, kEasy});
  // A new player lands in the first level, already started.
  EXPECT_EQ(Open<StartLevelPopup>(), nullptr);
  EXPECT_TRUE(session->gun()->CanShoot());
  EXPECT_TRUE(Panel()->Showed());
  PlayTurn({0.02f, 1});
  ASSERT_EQ(session->Outcome(), LevelOutcome::Win);
  EXPECT_FALSE(session->gun()->CanShoot()) << "nothing is fired on the result screen";
  WaitForResult();
  ResultPopup* result = Open<ResultPopup>();
  EXPECT_TRUE(result->isWin);
  Wait(1);
  EXPECT_EQ(result->StarsShown(), 3);
  EXPECT_EQ(Profile().LevelUnLock(), 1);
  EXPECT_EQ(quests[TypeMission::PassLevels], 1) << "the result of a won level counts once";
  EXPECT_EQ(quests[TypeMission::GetStart], 3);
  result->OnNextLevel();
  EXPECT_EQ(Profile().Clevel(), 1) << "the next level is the current one";

  // A replayed earlier level leaves the highest unlocked level where it was.
  StartLevel(0, 2);
  PlayTurn({0.02f, 1});
  WaitForResult();
  Open<ResultPopup>()->OnNextLevel();
  EXPECT_EQ(Profile().LevelUnLock(), 2);
  EXPECT_EQ(Profile().Clevel(), 2);
}

TEST_F(LevelFlowTest, ANewPlayerBackFromTheSortPuzzleLandsInTheFirstLevelStarted) {
  IngameData::currentGameMode = GameMode::Sort;  // the mode list chose the puzzle
  Boot({kEasy, kEasy});
  EXPECT_EQ(IngameData::currentGameMode, GameMode::Normal);
  EXPECT_TRUE(Panel()->Showed());
  EXPECT_TRUE(session->gun()->CanShoot());
  PlayTurn({0.02f, 1});
  EXPECT_EQ(session->Outcome(), LevelOutcome::Win);
}

TEST_F(LevelFlowTest, ReviveCostsExactlyOneHundredCoinsAndComesOncePerLevel) {
  struct Case {
    int coins;
    bool revived;
    int coinsAfter;
  };
  for (const Case& k : {Case{100, true, 0}, Case{99, false, 99}}) {
    SCOPED_TRACE(k.coins);
    Boot({kSturdy});
    StartLevel(0, 1);
    SetAmount(ConstantItemID::CoinId, k.coins);
    PlayUntilTheLineIsCrossed();
    ASSERT_EQ(session->Outcome(), LevelOutcome::Revive);
    RevivePopup* offer = Open<RevivePopup>();
    ASSERT_NE(offer, nullptr);
    EXPECT_FALSE(session->gun()->CanShoot()) << "no volley while the offer is open";
    Press(offer->onReviveByCoin.get());
    Step();
    EXPECT_EQ(Amount(ConstantItemID::CoinId), k.coinsAfter);
    if (!k.revived) {
      EXPECT_EQ(session->Outcome(), LevelOutcome::Loss);
      TearDown();
      continue;
    }
    EXPECT_EQ(session->State(), GameState::Playing);
    Step(60);
    EXPECT_TRUE(session->gun()->CanShoot()) << "play goes on from where the gun stands";
    // The next fatal moment loses at once.
    PlayUntilTheLineIsCrossed();
    EXPECT_EQ(session->Outcome(), LevelOutcome::Loss);
    EXPECT_EQ(Open<RevivePopup>(), nullptr);
    WaitForResult();
    EXPECT_FALSE(Open<ResultPopup>()->isWin);
    EXPECT_EQ(quests[TypeMission::PassLevels], 0) << "a lost level is not passed";
    EXPECT_EQ(PrefData::Instance()->ReviveCount(), 0)
        << "the result gives the next play its revive";
    TearDown();
  }
}

TEST_F(LevelFlowTest, BonusPlayAfterAVideoGivesTenBallsOnce) {
  Boot({kSturdy});
  StartLevel(0, 1);
  const int balls = session->NextVolley();
  PlayUntilTheLineIsCrossed();
  Press(Open<RevivePopup>()->onClose.get());  // refused: the level is lost
  WaitForResult();
  ResultPopup* result = Open<ResultPopup>();
  Press(result->replayWithAdsButton.get());
  runner->RunUntil([this] { return Open<StartLevelPopup>() != nullptr; }, 60 * 30);
  ASSERT_NE(Open<StartLevelPopup>(), nullptr) << "a watched video leads to the level's start";
  EXPECT_TRUE(PrefData::Instance()->BallWatchAds());
  Open<StartLevelPopup>()->PlayGame();
  EXPECT_EQ(session->NextVolley(), balls + StartLevelPopup::kBonusBalls);
  EXPECT_FALSE(PrefData::Instance()->BallWatchAds()) << "the bonus is used up";

  // The next start of the level has the usual balls.
  GamesSystem* system = session->system();
  system->ChangeGameMode();
  LevelFlowLinks::SelectLevel(0);
  Step();
  Open<StartLevelPopup>()->PlayGame();
  EXPECT_EQ(session->NextVolley(), balls);
}

TEST_F(LevelFlowTest, StarsCountAtTheThresholdsAndNeverGoOutAgain) {
  Boot({kEasy});
  StartLevel(0, 1);
  GameController* rules = session->controller();
  StarProgress* stars = Panel()->starProgress.get();
  ASSERT_GT(rules->Star3(), 0);
  EXPECT_EQ(stars->LitStars(), 1) << "a level starts with its first star";
  Panel()->ShowStar(rules->Star2() - 1);
  EXPECT_EQ(stars->LitStars(), 1);
  Panel()->ShowStar(rules->Star2());
  EXPECT_EQ(stars->LitStars(), 2);
  Panel()->ShowStar(rules->Star3());
  EXPECT_EQ(stars->LitStars(), 3);
  Panel()->ShowStar(0);  // an undo brings the score down: the bar falls, the stars stay
  EXPECT_EQ(stars->LitStars(), 3);
  stars->ResetStar();
  EXPECT_EQ(stars->LitStars(), 1) << "the first star is never dimmed";
}

TEST_F(LevelFlowTest, AScoreDuringACountCountsAsIfTheCountWereNew) {
  Boot({kEasy});
  StartLevel(0, 1);
  auto* hook = GameObject::Create("BeforeRoutines")->AddComponent<BeforeRoutines>();
  Text* label = Panel()->txtScore.get();
  // The labels of the count from 30 to 90, frame by frame, `scoreAt` starting it.
  auto count = [&](const std::function<void(std::function<void()>)>& scoreAt) {
    scoreAt([this] { Panel()->ShowIETextCounter(30, 90); });
    std::vector<std::string> shown{label->text};
    for (int frame = 0; frame < 40; ++frame) {
      Step();
      shown.push_back(label->text);
    }
    return shown;
  };
  auto betweenFrames = [](const std::function<void()>& score) { score(); };
  auto inAFrame = [&](const std::function<void()>& score) {
    hook->once = score;
    Step();
  };
  for (const auto& scoreAt : {std::function<void(std::function<void()>)>(betweenFrames),
                              std::function<void(std::function<void()>)>(inAFrame)}) {
    Wait(1);  // no count under way
    const std::vector<std::string> fresh = count(scoreAt);
    Panel()->ShowIETextCounter(0, 30);
    Step(10);
    ASSERT_NE(label->text, "30") << "the first count is still under way";
    EXPECT_EQ(count(scoreAt), fresh);
    EXPECT_EQ(fresh.back(), "90");
  }
}

TEST_F(LevelFlowTest, LongVolleyRunsAtDoubleSpeedUntilPauseAndResume) {
  Boot({kSturdy});
  FinishTutorials();
  StartLevel(0, 50);
  // A shield that outlasts six seconds of bounces keeps the volley in the air.
  SetAmount(PowerupItemID::Shield, 1);
  Press(Bar()->ShieldButton());
  Bar()->shield->Initialize(1000);
  ASSERT_TRUE(session->Fire({0.0f, 1}));
  runner->RunUntil([] { return Time::timeScale() == 2; }, 60 * 8);
  ASSERT_EQ(Time::timeScale(), 2);
  Press(Panel()->pauseButton.get());
  EXPECT_EQ(Time::timeScale(), 0);
  auto* pause = IngameHUD::Instance()->GetActiveFrame<PausePopup>();
  ASSERT_NE(pause, nullptr);
  Press(pause->resumeButton.get());
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(LevelFlowTest, LeavingForHomeAbandonsThePlayWithoutAResult) {
  Boot({kSturdy});
  StartLevel(0, 1);
  ASSERT_TRUE(session->Fire({0.0f, 1}));
  Step(5);
  Panel()->Pause();
  IngameHUD::Instance()->GetActiveFrame<PausePopup>()->OnHome();
  Open<ConfirmPopup>();
  ConfirmPopup* confirm = IngameHUD::Instance()->GetActiveFrame<ConfirmPopup>();
  ASSERT_NE(confirm, nullptr);
  confirm->OnButtonYesClicked();
  Wait(3);
  EXPECT_EQ(session->Outcome(), LevelOutcome::Playing) << "no win, no loss, no revive";
  EXPECT_EQ(Open<ResultPopup>(), nullptr);
  EXPECT_FALSE(session->gun()->CanShoot());
  EXPECT_EQ(Time::timeScale(), 1);
}

TEST_F(LevelFlowTest, BoosterTutorialOnLevelThirtySevenGivesOneOfEach) {
  std::vector<FlowLevel> levels(40, kEasy);
  Boot(levels);
  TutorialLinks::overlay.Clear(TutorialLinks::overlay.get());  // the step completes at once
  Profile().levelUnlock = 36;
  LevelFlowLinks::SelectLevel(36);
  Step();
  StartLevelPopup* popup = Open<StartLevelPopup>();
  ASSERT_NE(popup, nullptr);
  EXPECT_TRUE(Tutorial().FinishBooster());
  EXPECT_EQ(Amount(BoosterItemID::Thunder), 1);
  EXPECT_EQ(Amount(BoosterItemID::Missile), 1);
  EXPECT_EQ(Amount(BoosterItemID::Laser), 1);
  EXPECT_TRUE(popup->boosterGroup->gameObject()->activeSelf());
  EXPECT_FALSE(popup->boosterDisplay->activeSelf());
}

TEST_F(LevelFlowTest, ClassicGameShowsItsHeaderFromZero) {
  Boot({kEasy});
  Profile().levelUnlock = 1;
  ResourceManager::instance()->ClassicInfo().maxReachLevel = 12;
  LevelFlowLinks::StartClassic();
  Step();
  EXPECT_TRUE(Panel()->classicModeGroup->activeSelf());
  EXPECT_FALSE(Panel()->levelModeGroup->activeSelf());
  EXPECT_EQ(Panel()->classicCurrentScoreText->text, "0");
  EXPECT_EQ(Panel()->classicHighScoreText->text, "12");
}

}  // namespace
}  // namespace rb::test
