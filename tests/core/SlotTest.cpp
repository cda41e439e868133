// Slots between layers: they empty with their registrant, a second registrant is a programmer
// error, and calling an empty slot fails a test unless the test allowed it.
#include <gtest/gtest.h>

#include "core/Check.h"
#include "core/Slot.h"
#include "platform/Debug.h"
#include "platform/GameObject.h"
#include "platform/World.h"

namespace rb {
namespace {

class IPanel {
 public:
  virtual ~IPanel() = default;
  virtual int Show(int n) = 0;
};

class Panel : public Component, public IPanel {
  REBOUND_COMPONENT(Panel)
 public:
  int Show(int n) override { return shown += n; }
  int shown = 0;
};

Slot<IPanel> panelSlot{"Test.panel"};

// Collects check failures instead of failing the test.
class CheckSpy {
 public:
  CheckSpy() {
    old_ = Check::SetHandler([this](const std::string& m) { messages.push_back(m); });
  }
  ~CheckSpy() { Check::SetHandler(std::move(old_)); }
  std::vector<std::string> messages;

 private:
  Check::Handler old_;
};

TEST(SlotTest, ASlotEmptiesWhenItsRegistrantIsDestroyed) {
  World::Reset();
  Panel* panel = GameObject::Create("Panel")->AddComponent<Panel>();
  panelSlot.Fill(panel, panel);
  EXPECT_EQ(panelSlot.Call(&IPanel::Show, 2), 2);
  Object::DestroyImmediate(panel->gameObject());
  EXPECT_FALSE(panelSlot.IsFilled());
  SlotScope allowed = panelSlot.ExpectEmpty();
  EXPECT_EQ(panelSlot.Call(&IPanel::Show, 2), 0);  // empty: the default value
  World::Reset();
}

TEST(SlotTest, ScopedFillsEndWithTheScopeAndASecondRegistrantIsAProgrammerError) {
  struct Fake : IPanel {
    int Show(int n) override { return n * 10; }
  } a, b;
  CheckSpy spy;
  {
    SlotScope scope = panelSlot.Scoped(&a);
    EXPECT_EQ(panelSlot.Call(&IPanel::Show, 1), 10);
    SlotScope again = panelSlot.Scoped(&a);  // the same one again is fine
    EXPECT_TRUE(spy.messages.empty());
    SlotScope other = panelSlot.Scoped(&b);
    EXPECT_EQ(spy.messages, (std::vector<std::string>{"slot Test.panel filled twice"}));
  }
  EXPECT_FALSE(panelSlot.IsFilled());
}

TEST(SlotTest, CallingAnEmptySlotFailsUnderTestUnlessAllowed) {
  CheckSpy spy;
  ASSERT_TRUE(Slots::IsStrict());  // every test program runs strict
  panelSlot.Call(&IPanel::Show, 1);
  EXPECT_EQ(spy.messages, (std::vector<std::string>{"empty slot Test.panel called"}));
  {
    SlotScope all = Slots::AllowEmpty();
    panelSlot.Call(&IPanel::Show, 1);
  }
  {
    SlotScope one = panelSlot.ExpectEmpty();
    panelSlot.Call(&IPanel::Show, 1);
  }
  EXPECT_EQ(spy.messages.size(), 1u);
  Slots::SetStrict(false);  // as in the game: nothing happens
  panelSlot.Call(&IPanel::Show, 1);
  Slots::SetStrict(true);
  EXPECT_EQ(spy.messages.size(), 1u);
}

TEST(CheckTest, TheDefaultHandlerLogsAnErrorLine) {
  Check::Handler test = Check::SetHandler({});
  std::vector<std::string> lines;
  int sink = Debug::AddSink([&](const std::string& m, const std::string&, LogType type) {
    if (type == LogType::Error) lines.push_back(m);
  });
  Debug::SetConsoleOutput(false);
  EXPECT_FALSE(Check::That(false, "frame X shown before it was built"));
  EXPECT_TRUE(Check::That(true, "never"));
  Debug::SetConsoleOutput(true);
  Debug::RemoveSink(sink);
  Check::SetHandler(std::move(test));
  EXPECT_EQ(lines, (std::vector<std::string>{"[Check] frame X shown before it was built"}));
}

}  // namespace
}  // namespace rb
