// Single preference values: written and committed at once, read with their defaults.
#include "player/PrefData.h"

#include <gtest/gtest.h>

#include "player/PlayerFixture.h"
#include "player/PlayerInfo.h"

namespace rb::test {
namespace {

class PrefDataTest : public PlayerTest {
 protected:
  PrefData* Prefs() { return GameObject::Create("PrefData")->AddComponent<PrefData>(); }
};

TEST_F(PrefDataTest, ValuesAreCommittedAsSoonAsTheyAreSet) {
  PrefData* prefs = Prefs();
  EXPECT_EQ(prefs->ReviveCount(), 0);
  EXPECT_FALSE(prefs->BallWatchAds());
  prefs->SetReviveCount(1);
  prefs->SetBallWatchAds(true);
  auto reopened = store.Reopen();  // what a crash right now would leave
  EXPECT_EQ(reopened->GetInt("ReviveCount"), 1);
  EXPECT_EQ(reopened->GetInt("bwa"), 1);
  EXPECT_EQ(prefs->ReviveCount(), 1);
  EXPECT_TRUE(prefs->BallWatchAds());
  prefs->SetBallWatchAds(false);
  EXPECT_EQ(store.Reopen()->GetInt("bwa"), 0);
  store.SetInt("bwa", 5);  // any value but 0 reads as set
  EXPECT_TRUE(prefs->BallWatchAds());
}

TEST_F(PrefDataTest, GoldenAimIsLentOnLevels30To32) {
  PrefData* prefs = Prefs();
  EXPECT_FALSE(prefs->GoldenAimTrial());  // no profile owner yet
  for (auto [level, lent] :
       {std::pair{29, false}, {30, true}, {31, true}, {32, true}, {33, false}}) {
    Resources()->PlayerInfo().levelUnlock = level;
    EXPECT_EQ(prefs->GoldenAimTrial(), lent) << level;
  }
}

}  // namespace
}  // namespace rb::test
