// Listener components: a bus registration that follows an object's life or its enabled state.
#include "core/EventListenerBase.h"

#include <gtest/gtest.h>

#include "core/EventKey.h"
#include "platform/World.h"

namespace rb {
namespace {

// Stands in for game code that listens. Summing the amounts into coins lets a test tell which
// events arrived, not just how many.
struct Receiver {
  int boards = 0, coins = 0;
  void OnBoardChanged() { ++boards; }
  void OnInventory(EventKey::InventoryChanged e) { coins += e.amount; }
};

class EventListenerBaseTest : public ::testing::Test {
 protected:
  // The world and the dispatcher outlive a single test, so both are cleared before and after it. A
  // registration left behind would point at a Receiver that lived on a finished test's stack.
  void SetUp() override {
    World::Reset();
    EventDispatcher::Dispose();
  }
  void TearDown() override {
    World::Reset();
    EventDispatcher::Dispose();
  }
  EventDispatcher& bus() { return EventDispatcher::Instance(); }
};

TEST_F(EventListenerBaseTest, DestroyListenerHoldsTheRegistrationUntilDestroyed) {
  Receiver r;
  GameObject* go = GameObject::Create("listener");
  go->AddComponent<EventDestroyListener>()->SetListener(EventKey::OnBoardChanged, &r,
                                                        &Receiver::OnBoardChanged);
  go->AddComponent<EventDestroyListener>()->SetListener<EventKey::InventoryChanged>(
      &r, &Receiver::OnInventory);
  int lambdaCalls = 0;
  go->AddComponent<EventDestroyListener>()->SetListener(EventKey::OnBoardChanged, &r, 1,
                                                        [&] { ++lambdaCalls; });

  bus().Dispatch(EventKey::OnBoardChanged);
  bus().Dispatch(EventKey::InventoryChanged{1, 5});
  go->SetActive(false);  // disabling does not matter to this kind
  bus().Dispatch(EventKey::OnBoardChanged);
  bus().Dispatch(EventKey::InventoryChanged{1, 5});
  // Each event was sent once before and once after SetActive(false), so boards is 2 and coins is 5
  // + 5 = 10.
  EXPECT_EQ(r.boards, 2);
  EXPECT_EQ(r.coins, 10);
  EXPECT_EQ(lambdaCalls, 2);

  // The counts are read straight after this call with no frame stepped, so the registrations have
  // to end during the destroy itself, while r is still in scope.
  Object::Destroy(go);
  EXPECT_EQ(bus().ListenerCount(EventKey::OnBoardChanged), 0u);
  EXPECT_EQ(bus().ListenerCount<EventKey::InventoryChanged>(), 0u);
}

TEST_F(EventListenerBaseTest, DisableListenerFollowsTheEnabledState) {
  Receiver r;
  GameObject* go = GameObject::Create("listener");
  auto* listener = go->AddComponent<EvenDisableListener>();
  listener->SetListener<EventKey::InventoryChanged>(
      &r, 1, [&](EventKey::InventoryChanged e) { r.coins += e.amount; });
  bus().Dispatch(EventKey::InventoryChanged{1, 2});
  go->SetActive(false);
  bus().Dispatch(EventKey::InventoryChanged{1, 3});
  go->SetActive(true);
  bus().Dispatch(EventKey::InventoryChanged{1, 4});
  listener->SetEnabled(false);
  bus().Dispatch(EventKey::InventoryChanged{1, 5});
  // Only 2 and 4 arrive. The 3 was sent while the object was inactive, and the 5 while the
  // component itself was disabled.
  EXPECT_EQ(r.coins, 2 + 4);
  // Enabled again so that the destroy has a live registration to remove. Destroyed while disabled,
  // a count of zero would prove little.
  listener->SetEnabled(true);
  Object::Destroy(go);
  EXPECT_EQ(bus().ListenerCount<EventKey::InventoryChanged>(), 0u);

  // A component without a listener does nothing at its moments.
  GameObject* bare = GameObject::Create("bare");
  bare->AddComponent<EvenDisableListener>();
  bare->SetActive(false);
  Object::Destroy(bare);
}

}  // namespace
}  // namespace rb
