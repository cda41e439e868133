// The start-up listener: one load per run, saves on pause and quit only after it, and the
// online-minute timer in scaled game time.
#include "player/SaveLoadListener.h"

#include <gtest/gtest.h>

#include "platform/Time.h"
#include "player/PlayerFixture.h"
#include "player/PlayerInfo.h"

namespace rb::test {
namespace {

class OnlineMinutes {
 public:
  OnlineMinutes() {
    EventDispatcher::Instance().AddListener<EventKey::QuestUpdateValue>(this, &OnlineMinutes::On);
  }
  ~OnlineMinutes() {
    EventDispatcher::Instance().RemoveListener<EventKey::QuestUpdateValue>(this,
                                                                           &OnlineMinutes::On);
  }
  void On(EventKey::QuestUpdateValue e) {
    if (e.questType == TypeMission::OnlineMinutes) minutes += e.amount;
  }
  int minutes = 0;
};

class SaveLoadListenerTest : public PlayerTest {
 protected:
  SaveLoadListener* Listener() {
    return GameObject::Create("SaveLoad")->AddComponent<SaveLoadListener>();
  }
  static void RunSeconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 10); ++i) World::Step(0.1f);
  }
};

TEST_F(SaveLoadListenerTest, PauseOrQuitBeforeTheLoadWritesNothing) {
  SaveLoadListener* listener = Listener();  // no ResourceManager yet: nothing to load into
  EXPECT_FALSE(listener->IsLoaded());
  World::SendApplicationPause(true);
  World::SendApplicationQuit();
  EXPECT_EQ(store.FlushCount(), 0);
  EXPECT_TRUE(store.Keys().empty());
}

TEST_F(SaveLoadListenerTest, LoadsOnceAndSavesOnPauseAndQuit) {
  Resources();
  SaveLoadListener* listener = Listener();
  ASSERT_TRUE(listener->IsLoaded());
  EXPECT_EQ(listener->gameObject()->sceneIndex(), -1);  // survives the logo scene
  EXPECT_TRUE(store.HasKey("playInfo"));
  EXPECT_FALSE(store.HasKey("inventory"));

  // Progress made after the load survives a second listener (the start-up scene again).
  Resources()->PlayerInfo().levelUnlock = 7;
  EXPECT_FALSE(Listener()->IsLoaded());
  EXPECT_EQ(Resources()->PlayerInfo().levelUnlock, 7);

  int flushes = store.FlushCount();
  World::SendApplicationPause(true);  // one save, from the listener that loaded
  EXPECT_EQ(store.FlushCount(), flushes + 1);
  EXPECT_NE(store.Reopen()->GetString("playInfo").find("\"levelUnlock\":7"), std::string::npos);
  EXPECT_EQ(store.Reopen()->Keys().size(), 7u);
  World::SendApplicationPause(false);  // coming back saves nothing
  EXPECT_EQ(store.FlushCount(), flushes + 1);
  World::SendApplicationQuit();
  EXPECT_EQ(store.FlushCount(), flushes + 2);
}

TEST_F(SaveLoadListenerTest, OnlineMinutesFollowScaledTime) {
  Resources();
  OnlineMinutes online;
  Listener();
  RunSeconds(59.5);
  EXPECT_EQ(online.minutes, 0);
  RunSeconds(61);
  EXPECT_EQ(online.minutes, 2);
  Time::SetTimeScale(0);  // paused play: the clock stands
  RunSeconds(300);
  EXPECT_EQ(online.minutes, 2);
  Time::SetTimeScale(2);  // fast-forward: minutes pass twice as fast
  RunSeconds(60.5);
  EXPECT_EQ(online.minutes, 4);
}

}  // namespace
}  // namespace rb::test
