// Dispatch must not allocate in steady state: a volley dispatches many events per frame. This
// program counts every operator new, so it lives apart from the other core tests.
#include <gtest/gtest.h>

#include "core/EventDispatcher.h"
#include "core/EventKey.h"
#include "support/CountingNew.h"


namespace rb {
namespace {

struct Listener {
  int calls = 0;
  void OnEvent() { ++calls; }
  void OnPayload(const std::any& v) { calls += std::any_cast<int>(v); }
  void OnRecord(EventKey::ScoreChangedParam e) { calls += e.StepScore; }
};

TEST(EventDispatchAllocationTest, SteadyStateDispatchAllocatesNothing) {
  EventDispatcher bus;
  Listener listeners[50];
  int owner = 0;
  for (auto& l : listeners) {
    bus.AddListener(EventKey::OnBoardChanged, &l, &Listener::OnEvent);
    bus.AddListener(EventKey::OnLoadLevel, &l, &Listener::OnPayload);
    bus.AddListener<EventKey::ScoreChangedParam>(&l, &Listener::OnRecord);
  }
  int lambdaCalls = 0;
  bus.AddListener(EventKey::OnBoardChanged, &owner, 1, [&] { ++lambdaCalls; });
  const std::any level(3);  // small values live inside std::any

  size_t before = rb::testing::allocations;
  for (int i = 0; i < 100; ++i) {
    bus.Dispatch(EventKey::OnBoardChanged);
    bus.Dispatch(EventKey::OnLoadLevel, level);
    bus.Dispatch(EventKey::ScoreChangedParam{2, 10, nullptr});
    bus.Dispatch(EventKey::OnShooted);  // no table
  }
  EXPECT_EQ(rb::testing::allocations - before, 0u);
  EXPECT_EQ(listeners[0].calls, 100 * (1 + 3 + 2));
  EXPECT_EQ(lambdaCalls, 100);
}

}  // namespace
}  // namespace rb
