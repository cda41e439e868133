// What every preference store promises, checked on the memory store and the SQLite store alike:
// pending writes are visible, only flushed writes survive a reopen, and they survive exactly.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>

#include "platform/MemoryStore.h"
#include "platform/store/LogCapture.h"
#include "sqlite/SqliteStore.h"
#include "support/TempDir.h"

namespace rb {
namespace {

// One kind of store with the ways a test needs to poke at it.
class Harness {
 public:
  // The fixture deletes harnesses through this base, and SqliteHarness has a lock and a connection
  // to release in its destructor.
  virtual ~Harness() = default;
  virtual PreferenceStore& Store() = 0;
  // Drops the store as a crash would (unflushed writes are lost) and opens it again.
  virtual void Reopen() = 0;
  // Makes the next flushes fail, as a locked or full disk would.
  virtual void BlockFlushes(bool on) = 0;
};

class MemoryHarness : public Harness {
 public:
  PreferenceStore& Store() override { return *store_; }
  // The new store is built from the old one, which the assignment then destroys, so references
  // taken from Store() before this dangle.
  void Reopen() override { store_ = store_->Reopen(); }
  void BlockFlushes(bool on) override { store_->FailFlushes(on); }

 private:
  std::unique_ptr<MemoryStore> store_ = std::make_unique<MemoryStore>();
};

// Runs the tests on a real database file in a directory of its own. Reopening closes the store and
// opens the same file again, and a second connection plays the program that blocks its flushes.
class SqliteHarness : public Harness {
 public:
  // The first open takes the same path as later ones; store_ is still null then, so the reset in
  // Reopen does nothing.
  SqliteHarness() { Reopen(); }
  ~SqliteHarness() override {
    // A test that stopped at a failed assertion may still hold the lock; this rolls it back and
    // closes the second connection.
    BlockFlushes(false);
    Debug::SetConsoleOutput(false);  // the unflushed-writes warning is expected here
    // Done by hand because members are destroyed only after this body, when console output would
    // be on again.
    store_.reset();
    Debug::SetConsoleOutput(true);
  }
  PreferenceStore& Store() override { return *store_; }
  void Reopen() override {
    Debug::SetConsoleOutput(false);
    // The old store has to be gone before the file is opened again, or this would not act out a
    // crash followed by a restart.
    store_.reset();
    Debug::SetConsoleOutput(true);
    std::string error;
    store_ = SqliteStore::Open(dir_.File("prefs.db"), &error);
    ASSERT_TRUE(store_) << error;
  }
  // Another connection holding the write lock; the store gives up after a short wait.
  void BlockFlushes(bool on) override {
    if (on) {
      // In milliseconds, so a blocked flush fails quickly. The setting stays with this store
      // object until Reopen replaces it.
      store_->SetBusyTimeout(20);
      ASSERT_EQ(sqlite3_open(dir_.File("prefs.db").c_str(), &blocker_), SQLITE_OK);
      // EXCLUSIVE takes the lock at once; a plain BEGIN would wait for the first statement that
      // needs it and block nothing.
      ASSERT_EQ(sqlite3_exec(blocker_, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
    } else if (blocker_) {
      // With no blocker open this branch is skipped, so turning the block off twice, or without
      // turning it on, does nothing.
      sqlite3_exec(blocker_, "ROLLBACK", nullptr, nullptr, nullptr);
      sqlite3_close(blocker_);
      blocker_ = nullptr;
    }
  }

 private:
  // Declared before store_ so that it is destroyed after it: the directory outlives the connection
  // to the file inside it.
  TempDir dir_;
  std::unique_ptr<SqliteStore> store_;
  sqlite3* blocker_ = nullptr;
};

// The test parameter: a name for the test's suffix and a factory, so that each test gets a fresh
// harness instead of sharing one.
struct StoreKind {
  const char* name;
  std::function<std::unique_ptr<Harness>()> make;
};

class PreferenceStoreTest : public testing::TestWithParam<StoreKind> {
 protected:
  void SetUp() override { harness_ = GetParam().make(); }
  // Asks the harness each time rather than keeping a reference, because Reopen replaces the store
  // object.
  PreferenceStore& store() { return harness_->Store(); }
  void Reopen() { harness_->Reopen(); }

  std::unique_ptr<Harness> harness_;
};

TEST_P(PreferenceStoreTest, ReadsSeePendingWritesButOnlyFlushedOnesSurvive) {
  store().SetString("name", "first");
  store().SetInt("coins", 5);
  EXPECT_EQ(store().GetString("name"), "first");
  EXPECT_EQ(store().GetInt("coins"), 5);
  // Nothing has been flushed so far, so the reopened store must be empty.
  Reopen();
  EXPECT_FALSE(store().HasKey("name"));
  EXPECT_TRUE(store().Keys().empty());

  store().SetString("name", "second");
  store().SetInt("coins", 7);
  ASSERT_TRUE(store().Flush());
  store().SetInt("coins", 9);  // after the flush: lost in the crash
  // The delete is pending just like the write of 9, so after the reopen both are undone and the
  // flushed "second" and 7 are back.
  store().DeleteKey("name");
  EXPECT_FALSE(store().HasKey("name"));
  EXPECT_EQ(store().GetInt("coins"), 9);
  Reopen();
  EXPECT_EQ(store().GetString("name"), "second");
  EXPECT_EQ(store().GetInt("coins"), 7);
}

TEST_P(PreferenceStoreTest, DeletesTakeEffectAtTheFlush) {
  store().SetInt("a", 1);
  store().SetInt("b", 2);
  store().SetInt("c", 3);
  ASSERT_TRUE(store().Flush());

  store().DeleteKey("a");
  ASSERT_TRUE(store().Flush());
  Reopen();
  EXPECT_EQ(store().Keys(), (std::vector<std::string>{"b", "c"}));

  // Writes after a DeleteAll survive it; writes before it do not.
  store().SetInt("gone", 4);
  store().DeleteAll();
  EXPECT_TRUE(store().Keys().empty());
  EXPECT_FALSE(store().HasKey("b"));
  store().SetInt("kept", 5);
  EXPECT_EQ(store().Keys(), std::vector<std::string>{"kept"});
  Reopen();
  EXPECT_EQ(store().Keys(), (std::vector<std::string>{"b", "c"}));  // not flushed yet

  // The same order as above, now flushed: the delete must reach the stored b and c but not the key
  // written after it.
  store().DeleteAll();
  store().SetInt("kept", 5);
  ASSERT_TRUE(store().Flush());
  Reopen();
  EXPECT_EQ(store().Keys(), std::vector<std::string>{"kept"});
  EXPECT_EQ(store().GetInt("kept"), 5);
}

TEST_P(PreferenceStoreTest, EveryValueComesBackExactly) {
  // Far larger than a database page, so the SQLite store has to spread it over several.
  const std::string big(200000, 'x');
  const std::vector<std::pair<std::string, std::string>> strings = {
      {"empty", ""},
      {"non-ascii",
       "h\xC3\xA9llo w\xC3\xB6rld \xE2\x9C\x93 \xE6\x97\xA5\xE6\x9C\xAC \xF0\x9F\x8E\xB3"},
      {"sql", "'); DROP TABLE prefs; --"},
      {"controls", "line\nbreak\ttab\r\x01"},
      {"not utf-8", "\xFF\xFE\xC3"},
      {"json", R"({"firstTime":638712345678901234,"lstLevels":[{"lv":0,"s":2}]})"},
      {"big", big},
      {"", "the empty key"},
      {"key ' with \" quotes", "q"},
      {"\xE9\x8D\xB5", "non-ascii key"},
  };
  const std::vector<std::pair<std::string, int64_t>> ints = {
      {"zero", 0},
      {"minus one", -1},
      {"ticks", 638712345678901234},
      {"above 2^53", (int64_t{1} << 53) + 1},
      {"max", std::numeric_limits<int64_t>::max()},
      {"min", std::numeric_limits<int64_t>::min()},
  };
  // Values that a trip through short decimal text or a 32-bit float would change. For instance
  // 0.7f widened to double is about 0.69999999, not 0.7, and must come back as such.
  const std::vector<std::pair<std::string, double>> floats = {
      {"tenth", 0.1},
      {"third", 1.0 / 3},
      {"whole", 3.0},
      {"negative zero", -0.0},
      {"subnormal", 4.9e-324},
      {"largest", std::numeric_limits<double>::max()},
      {"float volume", static_cast<double>(0.7f)},
      {"infinity", std::numeric_limits<double>::infinity()},
      {"minus infinity", -std::numeric_limits<double>::infinity()},
  };
  // Strings go in under their bare keys so that the empty key is really tested; the numbers get a
  // prefix.
  for (const auto& [key, value] : strings) store().SetString(key, value);
  for (const auto& [key, value] : ints) store().SetInt("i " + key, value);
  for (const auto& [key, value] : floats) store().SetFloat("f " + key, value);
  ASSERT_TRUE(store().Flush());
  Reopen();

  for (const auto& [key, value] : strings) {
    EXPECT_EQ(store().KindOf(key), PrefKind::String) << key;
    // The default differs from every stored value, so a lost "empty" entry cannot pass for a
    // stored empty string.
    EXPECT_EQ(store().GetString(key, "default"), value) << key;
  }
  for (const auto& [key, value] : ints) {
    EXPECT_EQ(store().KindOf("i " + key), PrefKind::Int) << key;
    EXPECT_EQ(store().GetInt("i " + key), value) << key;
  }
  for (const auto& [key, value] : floats) {
    EXPECT_EQ(store().KindOf("f " + key), PrefKind::Float) << key;
    double got = store().GetFloat("f " + key);
    // Compares bytes because == holds 0.0 and -0.0 to be equal and would miss a lost sign.
    EXPECT_EQ(std::memcmp(&got, &value, sizeof got), 0) << key << ": " << got;
  }
}

TEST_P(PreferenceStoreTest, KindsAreKeptAndMismatchedReadsGiveTheDefault) {
  // Text that looks like a number: GetInt must still give its default, not 12.
  store().SetString("s", "12");
  store().SetInt("i", 12);
  store().SetFloat("f", 0.5);
  ASSERT_TRUE(store().Flush());
  Reopen();
  EXPECT_EQ(store().KindOf("s"), PrefKind::String);
  EXPECT_EQ(store().KindOf("i"), PrefKind::Int);
  EXPECT_EQ(store().KindOf("f"), PrefKind::Float);
  EXPECT_EQ(store().KindOf("absent"), std::nullopt);
  EXPECT_EQ(store().GetInt("s", -3), -3);
  // Even an int is not widened on a float read: the result is -3, not 12.0.
  EXPECT_EQ(store().GetFloat("i", -3), -3);
  EXPECT_EQ(store().GetString("f", "d"), "d");
  EXPECT_EQ(store().GetInt("absent", 42), 42);

  // A write of another kind replaces the kind too.
  store().SetFloat("i", 2.5);
  ASSERT_TRUE(store().Flush());
  Reopen();
  EXPECT_EQ(store().KindOf("i"), PrefKind::Float);
  EXPECT_EQ(store().GetFloat("i"), 2.5);
  // The old 12 is gone and 2.5 is not truncated to 2; the int read falls back to its default.
  EXPECT_EQ(store().GetInt("i", -1), -1);
}

// SQLite stores a bound NaN as NULL, so it could not come back as a float; the write is turned
// down in SetFloat, before any flush.
TEST_P(PreferenceStoreTest, NotANumberIsRefusedAndTheOldValueKept) {
  store().SetFloat("volume", 0.25);
  LogCapture log;
  store().SetFloat("volume", std::nan(""));
  EXPECT_TRUE(log.Contains("volume"));
  ASSERT_TRUE(store().Flush());
  Reopen();
  EXPECT_EQ(store().GetFloat("volume"), 0.25);
}

TEST_P(PreferenceStoreTest, AFailedFlushReportsFalseAndKeepsItsWrites) {
  store().SetInt("old", 1);
  ASSERT_TRUE(store().Flush());

  // One write and one delete are left pending, so the failed flush has to keep both kinds of
  // change.
  store().SetInt("coins", 120);
  store().DeleteKey("old");
  harness_->BlockFlushes(true);
  {
    LogCapture log;
    EXPECT_FALSE(store().Flush());
    EXPECT_FALSE(log.lines.empty());
  }
  // Reads still show the pending state after the failure, so the caller sees no difference apart
  // from the false result.
  EXPECT_EQ(store().GetInt("coins"), 120);
  EXPECT_FALSE(store().HasKey("old"));
  harness_->BlockFlushes(false);

  // Nothing is set again here: the retry has to commit what the failed flush kept.
  ASSERT_TRUE(store().Flush());
  Reopen();
  EXPECT_EQ(store().GetInt("coins"), 120);
  EXPECT_FALSE(store().HasKey("old"));
}

// Readers keep values beside the revision they read them at, so every change a read can see
// moves it, and a reopened store never takes up a revision another store had.
TEST_P(PreferenceStoreTest, TheRevisionMovesWithEveryChangeAReadCanSee) {
  uint64_t seen = store().Revision();
  // Tells whether the revision changed since the last call and remembers the new one, so each
  // check covers only the steps just before it.
  auto moved = [&] {
    const uint64_t now = store().Revision();
    const bool changed = now != seen;
    seen = now;
    return changed;
  };
  store().SetInt("coins", 5);
  EXPECT_TRUE(moved());
  store().SetInt("coins", 5);  // the value held: nothing a read could tell apart
  EXPECT_FALSE(moved());
  EXPECT_EQ(store().GetInt("coins"), 5);
  // Reads already saw the pending writes, so committing them changes nothing for a reader and must
  // leave the revision alone.
  EXPECT_TRUE(store().Flush());
  EXPECT_FALSE(moved());
  store().SetFloat("volume", 0.5);
  EXPECT_TRUE(moved());
  store().SetString("name", "Ada");
  EXPECT_TRUE(moved());
  store().DeleteKey("coins");
  EXPECT_TRUE(moved());
  store().DeleteAll();
  EXPECT_TRUE(moved());
  EXPECT_TRUE(store().Flush());
  // seen still holds the old store's last revision; a reader that kept it must not take its values
  // as current in the new store.
  Reopen();
  EXPECT_TRUE(moved());
}

// Runs each TEST_P once per store. The last argument names the runs, as in
// Stores/PreferenceStoreTest.DeletesTakeEffectAtTheFlush/Sqlite; GoogleTest accepts only letters,
// digits and underscores there.
INSTANTIATE_TEST_SUITE_P(
    Stores, PreferenceStoreTest,
    testing::Values(StoreKind{"Memory", [] { return std::make_unique<MemoryHarness>(); }},
                    StoreKind{"Sqlite", [] { return std::make_unique<SqliteHarness>(); }}),
    [](const testing::TestParamInfo<StoreKind>& info) { return std::string(info.param.name); });

TEST(MemoryStoreTest, CountsEveryFlushAndShowsTheCommittedState) {
  MemoryStore store;
  store.SetString("playInfo", "{}");
  EXPECT_TRUE(store.Committed().empty());
  EXPECT_TRUE(store.Flush());
  EXPECT_TRUE(store.Flush());  // nothing pending still counts
  store.FailFlushes(true);
  store.SetInt("ReviveCount", 1);
  EXPECT_FALSE(store.Flush());
  // Two successful flushes and the failed one: attempts are counted, not commits.
  EXPECT_EQ(store.FlushCount(), 3);
  ASSERT_EQ(store.Committed().size(), 1u);
  EXPECT_EQ(std::get<std::string>(store.Committed().at("playInfo")), "{}");
  EXPECT_FALSE(store.Reopen()->HasKey("ReviveCount"));
}

// Setting an equal value is compared with what is held and dropped, so HasPendingWrites stays
// false. Kind is part of the comparison: int 0 and float 0 differ.
TEST(MemoryStoreTest, WritingTheValueAlreadyHeldLeavesNothingToCommit) {
  MemoryStore store;
  store.SetString("playInfo", "{}");
  store.SetInt("ReviveCount", 0);
  ASSERT_TRUE(store.Flush());
  store.SetString("playInfo", "{}");
  store.SetInt("ReviveCount", 0);
  EXPECT_FALSE(store.HasPendingWrites());
  store.SetFloat("ReviveCount", 0);  // another kind is another value
  EXPECT_TRUE(store.HasPendingWrites());
}

}  // namespace
}  // namespace rb
