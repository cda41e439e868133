// A full save killed at any moment leaves one complete set of documents on disk: the one being
// written or the one before it, never a mix. A child process saves in a loop on a SQLite file
// and is killed with SIGKILL at random moments; each document carries the save's counter.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "game/PlayerClassicInfo.h"
#include "player/Inventory.h"
#include "player/PlayerFixture.h"
#include "player/PlayerInfo.h"
#include "player/SaveLoad.h"
#include "player/TutorialSystemData.h"
#include "progression/NoteNotify.h"
#include "sort/BrickSortModeData.h"
#include "sqlite/SqliteStore.h"
#include "support/TempDir.h"

namespace rb::test {
namespace {

constexpr int kBadgeNodes = 8;  // the root and seven children: eight bits of the counter

// Writes the counter into every document that can hold it.
void Stamp(ResourceManager& r, int n) {
  r.PlayerInfo().levelUnlock = n;
  r.Inventory().Add(1, 0);
  r.Inventory().GetSlot(1)->SetAmount(n);
  r.ClassicInfo().maxReachLevel = n;
  r.SortModeData().ul = n;
  TutorialSystemData& t = *GameResource::Instance()->Tutorial();
  t.SetFinishPowerupBomb(n & 1);
  t.SetFinishPowerupRemoveBottom(n & 2);
  t.SetFinishPowerupMoreBall(n & 4);
  t.SetFinishPowerupShield(n & 8);
  t.SetFinishPowerupUndo(n & 16);
  t.SetFinisHandMove(n & 32);
  t.SetFinishClassicMode(n & 64);
  t.SetFinishBooster(n & 128);
  NoteNotify& root = r.NoteNotify();
  root.hasNotify = n & 1;
  for (int bit = 1; bit < kBadgeNodes; ++bit) root.lstNoteChild[bit - 1]->hasNotify = n >> bit & 1;
}

void BuildBadgeTree(ResourceManager& r) {
  for (int i = 1; i < kBadgeNodes; ++i)
    r.NoteNotify().lstNoteChild.push_back(std::make_shared<NoteNotify>());
}

// Boots on the file, loads, reports -1, then saves counter+1, counter+2, ... until killed,
// reporting each finished save on `report`.
[[noreturn]] void SaveForever(const std::string& path, int report) {
  Debug::SetConsoleOutput(false);
  auto store = SqliteStore::Open(path, nullptr);
  if (!store) _exit(3);
  Services::SetStore(store.get());
  World::Reset();
  EventDispatcher::Dispose();
  auto* r = GameObject::Create("Resources")->AddComponent<ResourceManager>();
  BuildBadgeTree(*r);
  SaveLoad::Load();
  int ready = -1;
  if (write(report, &ready, sizeof ready) != sizeof ready) _exit(4);
  for (int n = r->PlayerInfo().levelUnlock + 1;; ++n) {
    Stamp(*r, n);
    SaveLoad::Save();
    if (write(report, &n, sizeof n) != sizeof n) _exit(4);
  }
}

// The counter every stored document agrees on, or -1 with a failure when they disagree.
int StoredCounter(const std::string& path) {
  std::string error;
  auto store = SqliteStore::Open(path, &error);
  if (!store) {
    ADD_FAILURE() << error;
    return -1;
  }
  auto doc = [&](const char* key) {
    Json json = Json::parse(store->GetString(key), nullptr, false);
    EXPECT_TRUE(json.is_object()) << key << ": " << store->GetString(key);
    return json.is_object() ? json : Json::object();
  };
  int n = doc("playInfo").value("levelUnlock", -1);
  Json inventory = doc("inventory");
  int coins = -1;
  for (const auto& slot : inventory.value("i", Json::array()))
    if (slot.value("i", 0) == 1) coins = slot.value("a", -1);
  int tutorialBits = 0, bit = 0;
  Json tutorial = doc("tutk");
  for (const auto& [key, value] : tutorial.items()) tutorialBits |= value.get<bool>() << bit++;
  Json badge = doc("noteNotify");
  int badgeBits = badge.value("HasNotify", false);
  bit = 1;
  for (const auto& child : badge.value("lstNoteSaveChild", Json::array()))
    badgeBits |= child.value("HasNotify", false) << bit++;

  EXPECT_EQ(store->GetString("sk"), "{}");
  EXPECT_EQ(coins, n);
  EXPECT_EQ(doc("cik").value("mrl", -1), n);
  EXPECT_EQ(doc("smk").value("lu", -1), n);
  EXPECT_EQ(tutorialBits, n & 0xFF);
  EXPECT_EQ(badgeBits, n & 0xFF);
  return n;
}

class SaveCrashTest : public PlayerTest {};

TEST_F(SaveCrashTest, KilledSavesLeaveTheLastOrThePreviousCompleteSet) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "needs fork() to kill a writer mid-flush; the browser build has no processes";
#endif
  TempDir dir;
  const std::string path = dir.File("player.db");
  {
    // A first complete set, counter 0.
    auto first = SqliteStore::Open(path, nullptr);
    ASSERT_NE(first, nullptr);
    Services::SetStore(first.get());
    BuildBadgeTree(*Resources());
    SaveLoad::Load();
    Stamp(*Resources(), 0);
    SaveLoad::Save();
    Services::SetStore(&store);
    Reset();
  }

  // Each kill lands at a random moment inside the save loop: after a random number of
  // finished saves (so the test makes progress however slow the machine), plus a random
  // fraction of a save.
  std::mt19937 random(20261223);
  std::uniform_int_distribution<int> savesFirst(0, 3);
  std::uniform_int_distribution<int> delayMicros(0, 8000);
  int known = 0, waitedFor = 0, caughtBeforeReport = 0;
  for (int round = 0; round < 60; ++round) {
    int pipeEnds[2];
    ASSERT_EQ(pipe(pipeEnds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(pipeEnds[0]);
      SaveForever(path, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    int reported = known;
    int wait = savesFirst(random);
    for (int i = 0; i <= wait; ++i) {  // the ready mark, then `wait` finished saves
      int n = 0;
      ASSERT_EQ(read(pipeEnds[0], &n, sizeof n), static_cast<ssize_t>(sizeof n));
      if (n >= 0) reported = n;
    }
    waitedFor += wait;
    usleep(delayMicros(random));
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the saver stopped by itself: " << WEXITSTATUS(status);
    for (int n; read(pipeEnds[0], &n, sizeof n) == sizeof n;) reported = n;
    close(pipeEnds[0]);

    int stored = StoredCounter(path);
    ASSERT_TRUE(stored == reported || stored == reported + 1)
        << "round " << round << ": stored " << stored << ", last reported " << reported;
    caughtBeforeReport += stored == reported + 1;
    known = stored;
  }
  EXPECT_GE(known, waitedFor);
  RecordProperty("saves", known);
  RecordProperty("committedButUnreported", caughtBeforeReport);
}

}  // namespace
}  // namespace rb::test
