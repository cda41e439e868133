// The event bus: listener identity, place order, payloads, re-entrancy, errors and debug lines.
#include "core/EventDispatcher.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "core/EventDispatcherExtension.h"
#include "core/EventKey.h"
#include "core/LogCapture.h"

namespace rb {
namespace {

using test::LogCapture;
using test::LogSwitches;

// Two integer keys, each with its own listener table.
constexpr int kKey = EventKey::OnBoardChanged;
constexpr int kOtherKey = EventKey::OnShooted;

// Records every call as "<name>" or "<name>:<payload>" into a shared journal.
struct Recorder {
  std::string name;
  // Not owned. All recorders of a test write to the same journal, so it shows the order of calls
  // across listeners and not just their number.
  std::vector<std::string>* journal;

  void OnEvent() { journal->push_back(name); }
  // The mark tells which of two functions on the same receiver ran: "a" for OnEvent, "a'" for this
  // one.
  void OnOtherEvent() { journal->push_back(name + "'"); }
  // An empty payload is written as "none". Any payload other than an int makes any_cast throw, so
  // tests that use this listener send ints only.
  void OnPayload(const std::any& value) {
    journal->push_back(
        name + ":" +
        (value.has_value() ? std::to_string(std::any_cast<int>(value)) : std::string("none")));
  }
  void OnInventory(EventKey::InventoryChanged e) {
    journal->push_back(name + ":" + std::to_string(e.id) + "/" + std::to_string(e.amount));
    e.amount = -1;  // a listener's copy is its own
  }
  // Takes a non-const reference, so the bus must hand it a record it may change. The -2 must reach
  // neither the listeners after it nor the sender.
  void OnInventoryRef(EventKey::InventoryChanged& e) {
    journal->push_back(name + ":" + std::to_string(e.amount));
    e.amount = -2;
  }
  // A const member function with a const reference, to show that this form can be registered as
  // well.
  void OnInventoryConst(const EventKey::InventoryChanged& e) const {
    journal->push_back(name + ":" + std::to_string(e.amount));
  }
  // Takes no parameter, so it can listen to a record type without needing the record; this matters
  // when a dispatch carries none.
  void OnClaim() { journal->push_back(name + "!"); }
};

// Free functions have no receiver to hold a journal, so they write through this pointer. SetUp
// aims it at the running test's journal; it is valid only while an EventDispatcherTest runs.
std::vector<std::string>* freeJournal = nullptr;
void FreeListener() {
  freeJournal->push_back("free");
}
void FreePayloadListener(const std::any& v) {
  freeJournal->push_back("free:" +
                         (v.has_value() ? std::to_string(std::any_cast<int>(v)) : "none"));
}
void FreeInventory(EventKey::InventoryChanged e) {
  freeJournal->push_back("freeInv:" + std::to_string(e.id));
}

class EventDispatcherTest : public ::testing::Test {
 protected:
  void SetUp() override { freeJournal = &journal; }
  // Returned by value into a local of the test. The bus knows a receiver by its address, so a
  // recorder must stay where it is once it has been added.
  Recorder Make(const std::string& name) { return Recorder{name, &journal}; }

  // A bus of the test's own rather than the shared Instance(), so no listener carries over from
  // one test to the next.
  EventDispatcher bus;
  std::vector<std::string> journal;
};

TEST_F(EventDispatcherTest, OneListenerPerIdentity) {
  Recorder a = Make("a"), b = Make("b");
  bus.AddListener(kKey, &a, &Recorder::OnEvent);
  bus.AddListener(kKey, &a, &Recorder::OnEvent);       // same identity: replaced, not added
  bus.AddListener(kKey, &a, &Recorder::OnOtherEvent);  // same receiver, other function
  bus.AddListener(kKey, &b, &Recorder::OnEvent);       // same function, other receiver
  bus.AddListener(kKey, &FreeListener);
  bus.AddListener(kKey, &FreeListener);
  // Six calls leave four listeners: a with OnEvent, a with OnOtherEvent, b with OnEvent, and the
  // free function. The two repeated calls replaced their earlier entries.
  EXPECT_EQ(bus.ListenerCount(kKey), 4u);

  bus.Dispatch(kKey);
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "a'", "b", "free"}));

  // Removal by a freshly named callback of the same pair.
  bus.RemoveListener(kKey, &a, &Recorder::OnEvent);
  bus.RemoveListener(kKey, &FreeListener);
  // b is registered, but with OnEvent. Receiver and function must both match, so b still answers
  // the dispatch below.
  bus.RemoveListener(kKey, &b, &Recorder::OnOtherEvent);  // never registered: nothing happens
  bus.RemoveListener(kOtherKey, &b, &Recorder::OnEvent);  // key without table: nothing happens
  journal.clear();
  bus.Dispatch(kKey);
  EXPECT_EQ(journal, (std::vector<std::string>{"a'", "b"}));
}

TEST_F(EventDispatcherTest, ReceiverSeenThroughBaseIsTheSameIdentity) {
  struct Derived : Recorder {};
  // The inner braces initialise the Recorder base of the aggregate.
  Derived d{{"d", &journal}};
  bus.AddListener(kKey, &d, &Recorder::OnEvent);
  Recorder* base = &d;
  // Added through a Derived pointer and removed through a Recorder pointer. If the two gave
  // different identities, the removal would find nothing and the count would stay at 1.
  bus.RemoveListener(kKey, base, &Recorder::OnEvent);
  EXPECT_EQ(bus.ListenerCount(kKey), 0u);
}

TEST_F(EventDispatcherTest, ExplicitIdentityReplacesInPlaceAndRemoves) {
  Recorder a = Make("a");
  int owner = 0;
  // Lambdas cannot be compared, so the caller supplies the identity: an address and a number.
  // `owner` serves only as that address; its value is never read.
  bus.AddListener(kKey, &owner, 1, [this] { journal.push_back("x1"); });
  bus.AddListener(kKey, &a, &Recorder::OnEvent);
  bus.AddListener(kKey, &owner, 1, [this] { journal.push_back("x2"); });  // replaces x1 in place
  bus.AddListener(kKey, &owner, 2, [this](const std::any&) { journal.push_back("y"); });
  bus.Dispatch(kKey);
  EXPECT_EQ(journal, (std::vector<std::string>{"x2", "a", "y"}));

  bus.RemoveListener(kKey, &owner, 1);
  journal.clear();
  bus.Dispatch(kKey);
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "y"}));
}

// Place order: a new identity takes the most recently vacated place, else goes last.
TEST_F(EventDispatcherTest, NewListenerTakesMostRecentlyVacatedPlace) {
  struct Case {
    const char* script;  // "+x" adds listener x, "-x" removes it
    std::vector<std::string> order;
  };
  // Vacated places are reused last in, first out. In the second script b leaves place 1 and then d
  // leaves place 3, so e takes 3 and f takes 1: a f c e. In the third a leaves 0 and b leaves 1,
  // so c takes 1, d takes 0, and e, with no place free, goes last.
  const std::vector<Case> cases = {
      {"+a +b +c -b +d", {"a", "d", "c"}},
      {"+a +b +c +d -b -d +e +f", {"a", "f", "c", "e"}},
      {"+a +b -a -b +c +d +e", {"d", "c", "e"}},
      {"+a +b +c -a +b +a", {"a", "b", "c"}},  // re-adding b keeps its place
      {"+a -a +a", {"a"}},
      {"+a +b +c -c +d", {"a", "b", "d"}},
  };
  for (const Case& c : cases) {
    // A new bus for each script, so places vacated by one case cannot affect the next.
    EventDispatcher local;
    std::vector<Recorder> recorders;
    recorders.reserve(8);
    // All eight recorders are in the vector before any address is handed to the bus; growing the
    // vector later could move them and change their identities.
    for (char n = 'a'; n <= 'h'; ++n) recorders.push_back(Make(std::string(1, n)));
    std::string script = c.script;
    // Stops one short of the end because a sign is read together with the letter after it. Letters
    // and spaces are passed over by the check below.
    for (size_t i = 0; i + 1 < script.size(); ++i) {
      if (script[i] != '+' && script[i] != '-') continue;
      Recorder* r = &recorders[script[i + 1] - 'a'];
      if (script[i] == '+') {
        local.AddListener(kKey, r, &Recorder::OnEvent);
      } else {
        local.RemoveListener(kKey, r, &Recorder::OnEvent);
      }
    }
    journal.clear();
    local.Dispatch(kKey);
    EXPECT_EQ(journal, c.order) << c.script;
  }
}

TEST_F(EventDispatcherTest, PayloadListenersShareTheValueParameterlessOnesIgnoreIt) {
  Recorder a = Make("a"), b = Make("b");
  const std::any* seenFirst = nullptr;
  const std::any* seenSecond = nullptr;
  int owner = 0;
  // The first and last listeners record the address of the payload they see. Both must equal
  // &boxed, which shows that one value is passed along by reference and not copied for each
  // listener.
  bus.AddListener(EventKey::OnLoadLevel, &owner, 1, [&](const std::any& v) { seenFirst = &v; });
  bus.AddListener(EventKey::OnLoadLevel, &a, &Recorder::OnPayload);
  bus.AddListener(EventKey::OnLoadLevel, &b, &Recorder::OnEvent);
  bus.AddListener(EventKey::OnLoadLevel, &FreePayloadListener);
  bus.AddListener(EventKey::OnLoadLevel, &owner, 2, [&](const std::any& v) { seenSecond = &v; });

  std::any boxed(5);
  bus.Dispatch(EventKey::OnLoadLevel, boxed);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:5", "b", "free:5"}));
  EXPECT_EQ(seenFirst, &boxed);
  EXPECT_EQ(seenSecond, &boxed);

  journal.clear();
  // With an integer key, payload listeners still run when nothing is sent and get an empty
  // std::any. Listeners that need a typed record are skipped instead.
  bus.Dispatch(EventKey::OnLoadLevel);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:none", "b", "free:none"}));
}

TEST_F(EventDispatcherTest, TypedListenersEachGetTheirOwnCopy) {
  Recorder a = Make("a"), b = Make("b"), c = Make("c"), d = Make("d");
  bus.AddListener<EventKey::InventoryChanged>(&a, &Recorder::OnInventory);
  bus.AddListener<EventKey::InventoryChanged>(&b, &Recorder::OnInventoryRef);
  bus.AddListener<EventKey::InventoryChanged>(&c, &Recorder::OnInventoryConst);
  bus.AddListener<EventKey::InventoryChanged>(&FreeInventory);
  bus.AddListener<EventKey::InventoryChanged>(&d, &Recorder::OnClaim);
  int owner = 0;
  bus.AddListener<EventKey::InventoryChanged>(&owner, 7, [&](EventKey::InventoryChanged e) {
    journal.push_back("lambda:" + std::to_string(e.amount));
  });

  EventKey::InventoryChanged sent{50, 3};
  bus.Dispatch(sent);
  // a set its record to -1 and b set its own to -2, yet b, c and the lambda all read 3, and `sent`
  // is still 3 afterwards. Each listener therefore starts from the value that was sent.
  EXPECT_EQ(journal,
            (std::vector<std::string>{"a:50/3", "b:3", "c:3", "freeInv:50", "d!", "lambda:3"}));
  EXPECT_EQ(sent.amount, 3);

  // Other record types and the integer family have their own tables.
  journal.clear();
  bus.Dispatch(EventKey::QuestUpdateValue{TypeMission::BreakBricks, 1});
  bus.Dispatch(kKey);
  EXPECT_TRUE(journal.empty());

  bus.RemoveListener<EventKey::InventoryChanged>(&a, &Recorder::OnInventory);
  bus.RemoveListener<EventKey::InventoryChanged>(&FreeInventory);
  bus.RemoveListener<EventKey::InventoryChanged>(&owner, 7);
  // c was registered with OnInventoryConst, so this pair matches nothing. Of the six listeners
  // three were removed, leaving b, c and d.
  bus.RemoveListener<EventKey::InventoryChanged>(&c, &Recorder::OnInventory);  // not registered
  EXPECT_EQ(bus.ListenerCount<EventKey::InventoryChanged>(), 3u);
}

TEST_F(EventDispatcherTest, DispatchWithoutPayloadRunsParameterlessListenersOnly) {
  LogCapture log;
  Recorder a = Make("a"), b = Make("b");
  bus.AddListener<EventKey::LoadNewLevel>(&a, &Recorder::OnClaim);
  // No record is passed, only its type. OnClaim takes no parameter, so it can run and nothing is
  // logged.
  bus.Dispatch<EventKey::LoadNewLevel>();
  EXPECT_EQ(journal, (std::vector<std::string>{"a!"}));
  EXPECT_TRUE(log.lines.empty());

  // A listener that needs the record is skipped with an error, not handed garbage.
  journal.clear();
  bus.AddListener<EventKey::InventoryChanged>(&a, &Recorder::OnInventory);
  bus.AddListener<EventKey::InventoryChanged>(&b, &Recorder::OnClaim);
  // a needs the record and b does not. Skipping a logs one error and does not end the dispatch, so
  // b still runs.
  bus.Dispatch<EventKey::InventoryChanged>();
  EXPECT_EQ(journal, (std::vector<std::string>{"b!"}));
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].type, LogType::Error);
}

TEST_F(EventDispatcherTest, ReentrantDispatchCompletesBeforeTheOuterContinues) {
  int owner = 0, depth = 0;
  bus.AddListener(kKey, &owner, 1, [&] {
    journal.push_back("k1." + std::to_string(depth));
    // Only the first call dispatches again; without this guard the listener would call itself
    // without end. The journal line above it uses the depth before the increment, hence k1.0 and
    // then k1.1.
    if (depth++ == 0) {
      bus.Dispatch(kOtherKey);
      bus.Dispatch(kKey);  // the same key, from inside its own dispatch
    }
  });
  bus.AddListener(kKey, &owner, 2, [&] { journal.push_back("k2"); });
  bus.AddListener(kOtherKey, &owner, 3, [&] {
    journal.push_back("other");
    bus.AddListener(EventKey::OnPerfect, &owner, 4, [] {});  // a new key's table mid-dispatch
  });
  bus.Dispatch(kKey);
  // The outer call writes k1.0, then runs kOtherKey to its end, then a whole inner dispatch of
  // kKey (k1.1, k2). Only then does the outer one reach its own k2.
  EXPECT_EQ(journal, (std::vector<std::string>{"k1.0", "other", "k1.1", "k2", "k2"}));
  EXPECT_EQ(bus.ListenerCount(EventKey::OnPerfect), 1u);
}

TEST_F(EventDispatcherTest, ListenerErrorPropagatesAndSkipsTheRest) {
  Recorder a = Make("a"), c = Make("c");
  int owner = 0;
  bool fail = true;
  bus.AddListener(kKey, &a, &Recorder::OnEvent);
  // Captures `fail` by reference, so the test can switch the error off later without registering
  // the listener again, which leaves the table untouched between the two dispatches.
  bus.AddListener(kKey, &owner, 1, [&] {
    journal.push_back("b");
    if (fail) throw std::runtime_error("listener failed");
  });
  bus.AddListener(kKey, &c, &Recorder::OnEvent);

  EXPECT_THROW(bus.Dispatch(kKey), std::runtime_error);
  // c is missing because the exception leaves Dispatch at once; the bus neither swallows it nor
  // goes on to the remaining listeners.
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "b"}));

  // The tables are unchanged and the next dispatch runs normally.
  fail = false;
  journal.clear();
  bus.Dispatch(kKey);
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "b", "c"}));
}

// The game never edits the table being dispatched, but doing so must stay safe: removed
// listeners are not called, added or replaced ones wait for the next dispatch.
TEST_F(EventDispatcherTest, EditingTheDispatchedTableIsSafe) {
  int owner = 0;
  Recorder d = Make("d");
  bus.AddListener(kKey, &owner, 1, [&] {
    journal.push_back("a");
    bus.RemoveListener(kKey, &owner, 1);                                // itself, while running
    // Listener 2 leaves after listener 1, so its place is the most recently vacated and goes to
    // the next listener added, number 5. The first of the fillers then takes the place of listener
    // 1.
    bus.RemoveListener(kKey, &owner, 2);                                // a later one
    bus.AddListener(kKey, &owner, 5, [&] { journal.push_back("e"); });  // takes b's place
    for (int i = 0; i < 64; ++i)  // grows the table under the running dispatch
      bus.AddListener(kKey, &owner, 100 + i, [] {});
  });
  bus.AddListener(kKey, &owner, 2, [&] { journal.push_back("b"); });
  std::string captured = "captured state";
  // `captured` is a copy held inside the listener itself. It is read after the listener has
  // replaced itself, so the bus must keep the old callable alive until the call returns.
  bus.AddListener(kKey, &owner, 3, [&, captured] {
    // Replaces itself; its captures must survive until the call returns.
    bus.AddListener(kKey, &owner, 3, [&] { journal.push_back("c2"); });
    journal.push_back(captured);
  });
  bus.AddListener(kKey, &d, &Recorder::OnEvent);

  bus.Dispatch(kKey);
  // b was removed before its turn. e now stands in b's place, still ahead of the running dispatch,
  // but was added during it and so is not called; c2 waits for the same reason.
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "captured state", "d"}));

  journal.clear();
  bus.Dispatch(kKey);
  // a removed itself, so e comes first from b's old place, followed by the replaced listener and
  // d. The 64 fillers run too but write nothing.
  EXPECT_EQ(journal, (std::vector<std::string>{"e", "c2", "d"}));
}

TEST_F(EventDispatcherTest, DebugLinesOnlyWithObserverSwitch) {
  Recorder a = Make("a");
  {
    // The other two switches are on, so the silence below shows that the third one alone governs
    // these lines. The block ends this capture before the next pair is created.
    LogSwitches off(true, true, false);
    LogCapture log;
    bus.AddListener(kKey, &a, &Recorder::OnEvent);
    bus.Dispatch(kKey);
    bus.Dispatch(kOtherKey);
    bus.RemoveListener(kKey, &a, &Recorder::OnEvent);
    EXPECT_TRUE(log.lines.empty());
  }
  LogSwitches on(false, false, true);
  LogCapture log;
  int owner = 0;
  bus.AddListener(EventKey::OnLoadLevel, &a, &Recorder::OnEvent);
  bus.AddListener(EventKey::OnLoadLevel, &owner, 1, [] {});
  // The next five dispatches show how a payload is written in the log: numbers, text and bools by
  // value, a record by its type name.
  bus.Dispatch(EventKey::OnLoadLevel, 5);
  bus.Dispatch(EventKey::OnLoadLevel, 1.5f);
  bus.Dispatch(EventKey::OnLoadLevel, std::string("five"));
  bus.Dispatch(EventKey::OnLoadLevel, true);
  bus.Dispatch(EventKey::OnLoadLevel, std::any(EventKey::InventoryChanged{}));
  bus.RemoveListener(EventKey::OnLoadLevel, &a, &Recorder::OnEvent);
  bus.RemoveListener(EventKey::OnLoadLevel, &owner, 1);
  bus.Dispatch(EventKey::OnLoadLevel);   // empty table: a count of 0, not "No dispatch"
  bus.Dispatch(EventKey::OnPerfect, 3);  // never had a table
  bus.AddListener<EventKey::InventoryChanged>(&a, &Recorder::OnInventory);
  bus.Dispatch(EventKey::InventoryChanged{1, 2});
  bus.Dispatch<EventKey::ClaimRoyalPass>();
  bus.RemoveListener<EventKey::InventoryChanged>(&a, &Recorder::OnInventory);

  const std::string inv = "rb::EventKey::InventoryChanged";
  // The whole log is compared, so each of the 15 calls above must give exactly one line, in order.
  // 2006 and 2015 are the values of OnLoadLevel and OnPerfect; renumbering those keys means
  // changing the text here.
  EXPECT_EQ(log.Messages(),
            (std::vector<std::string>{
                "[EventDispatcher][2006] Register Key: 2006",
                "[EventDispatcher][2006] Register Key: 2006",
                "[EventDispatcher][2006] Dispatch total_events=2, key=2006, action=[5])",
                "[EventDispatcher][2006] Dispatch total_events=2, key=2006, action=[1.5])",
                "[EventDispatcher][2006] Dispatch total_events=2, key=2006, action=[five])",
                "[EventDispatcher][2006] Dispatch total_events=2, key=2006, action=[true])",
                "[EventDispatcher][2006] Dispatch total_events=2, key=2006, action=[" + inv + "])",
                "[EventDispatcher][2006] UnRegister Key: 2006",
                "[EventDispatcher][2006] UnRegister Key: 2006",
                "[EventDispatcher][2006] Dispatch total_events=0, key=2006, action=[])",
                "[EventDispatcher][2015] No dispatch to send: (key:2015, action:3)",
                "[EventDispatcher][" + inv + "] Register Key: " + inv,
                "[EventDispatcher][" + inv + "] Dispatch total_events=1, key=" + inv +
                    ", action=[" + inv + "])",
                "[EventDispatcher][rb::EventKey::ClaimRoyalPass] No dispatch to send: "
                "(key:rb::EventKey::ClaimRoyalPass, action:)",
                "[EventDispatcher][" + inv + "] UnRegister Key: " + inv,
            }));
  // Even "No dispatch to send" is an ordinary log line: sending an event that nobody listens to is
  // not an error.
  for (auto& line : log.lines) EXPECT_EQ(line.type, LogType::Log);
}

TEST(EventDispatcherSingletonTest, OneBusForTheRunAndExtensionSendsThroughIt) {
  LogSwitches switches(false, true, false);
  LogCapture log;
  // Drops any bus an earlier test may have created; otherwise Instance() would find it ready and
  // the "Initialized" line expected below would not appear.
  EventDispatcher::Dispose();
  EventDispatcher& bus = EventDispatcher::Instance();
  EXPECT_EQ(&bus, &EventDispatcher::Instance());
  EXPECT_TRUE(EventDispatcher::IsInitialized());
  // One message for two Instance() calls: only the call that creates the bus logs.
  EXPECT_EQ(log.Messages(), std::vector<std::string>{"[Singleton][EventDispatcher] Initialized"});

  int received = -1;
  int owner = 0;
  bus.AddListener<EventKey::GameStateChanged>(
      &owner, 1, [&](EventKey::GameStateChanged e) { received = static_cast<int>(e.gameState); });
  // The sender may be null. The record still reaches the listener added to Instance(), which shows
  // that the extension uses that same bus.
  EventDispatcherExtension::Dispatch(nullptr, EventKey::GameStateChanged{GameState::WinGame});
  EXPECT_EQ(received, static_cast<int>(GameState::WinGame));

  // The listener refers to locals of this test, so the shared bus must drop it before they go out
  // of scope. The next Instance() call creates a new bus with no listeners.
  EventDispatcher::Dispose();
  EXPECT_EQ(EventDispatcher::Instance().ListenerCount<EventKey::GameStateChanged>(), 0u);
}

}  // namespace
}  // namespace rb
