// The save and load sequence over the preference store: first start, exact round trips, one
// commit per full save, and unreadable documents kept aside instead of lost.
#include "player/SaveLoad.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

#include "core/JsonFields.h"
#include "game/PlayerClassicInfo.h"
#include "player/Inventory.h"
#include "player/PlayerFixture.h"
#include "player/PlayerInfo.h"
#include "player/TutorialSystemData.h"
#include "progression/NoteNotify.h"
#include "sort/BrickSortModeData.h"

namespace rb::test {
namespace {

using Texts = std::map<std::string, std::string>;

class SaveLoadTest : public PlayerTest {
 protected:
  // The stored text of every document.
  Texts Documents(const PreferenceStore& from) const {
    Texts texts;
    for (const auto& key : SaveLoad::DocumentKeys())
      if (from.HasKey(key)) texts[key] = from.GetString(key);
    return texts;
  }

  // A later start of the game on what was committed to `store`.
  void Restart() {
    auto reopened = Current().Reopen();
    Reset();
    next_ = std::move(reopened);
    Services::SetStore(next_.get());
    Resources();
  }
  MemoryStore& Current() { return next_ ? *next_ : store; }

  std::unique_ptr<MemoryStore> next_;
};

const char* const kNewTutorial =
    "{\"fpb\":false,\"fpr\":false,\"fpm\":false,\"fps\":false,\"fpu\":false,\"fhm\":false,"
    "\"fcm\":false,\"fbt\":false}";
const char* const kStarterInventory =
    "{\"i\":[{\"i\":2,\"a\":1},{\"i\":3,\"a\":1},{\"i\":4,\"a\":1},{\"i\":5,\"a\":1},{\"i\":6,"
    "\"a\":1}]}";

TEST_F(SaveLoadTest, FirstStartOnAnEmptyStore) {
  Resources();
  SaveLoad::Load();
  // The new profile and the badge tree are stored at once; the rest waits for a save.
  EXPECT_EQ(store.Committed().size(), 2u);
  PlayerInfo stored;
  FromJson(Json::parse(store.GetString("playInfo")), stored, "playInfo");
  EXPECT_EQ(stored.firstTime, FixedNow());
  EXPECT_EQ(stored.ballID, 61);
  EXPECT_EQ(stored.levelUnlock, 0);
  EXPECT_EQ(stored.cLevel, 0);
  EXPECT_EQ(stored.dailySave.indexReward, 6);

  SaveLoad::Save();
  EXPECT_EQ(Documents(store),
            (Texts{{"tutk", kNewTutorial},
                   {"sk", "{}"},
                   {"inventory", kStarterInventory},
                   // with the first missions and season of the start-up refresh
                   {"playInfo", DumpJson(ToJson(Resources()->PlayerInfo()))},
                   {"cik", "{\"mrl\":0}"},
                   {"smk", "{\"lu\":0}"},
                   {"noteNotify", "{\"HasNotify\":false,\"lstNoteSaveChild\":[]}"}}));
  EXPECT_TRUE(logs.lines.empty()) << logs.Messages().front();
}

// Records the order in which the documents are read and written.
class OrderStore final : public BufferedStore {
 public:
  bool HasKey(const std::string& key) const override {
    if (IsDocument(key)) reads.push_back(key);
    return BufferedStore::HasKey(key);
  }
  void SetString(const std::string& key, const std::string& value) override {
    if (IsDocument(key)) writes.push_back(key);
    BufferedStore::SetString(key, value);
  }
  mutable std::vector<std::string> reads;
  std::vector<std::string> writes;
  std::vector<std::vector<std::string>> commits;  // the keys of each commit

 protected:
  bool Commit(const PrefChanges& changes) override {
    commits.emplace_back();
    for (const auto& [key, value] : changes.writes) commits.back().push_back(key);
    return true;
  }

 private:
  static bool IsDocument(const std::string& key) {
    const auto& keys = SaveLoad::DocumentKeys();
    return std::find(keys.begin(), keys.end(), key) != keys.end();
  }
};

TEST_F(SaveLoadTest, DocumentsAreReadAndWrittenInTheirFixedOrder) {
  const std::vector<std::string> order = {"tutk", "sk",  "inventory", "playInfo",
                                          "cik",  "smk", "noteNotify"};
  EXPECT_EQ(SaveLoad::DocumentKeys(), order);
  OrderStore ordered;
  Services::SetStore(&ordered);
  Resources();
  SaveLoad::Load();
  EXPECT_EQ(ordered.reads, order);
  ordered.DeleteAll();  // so that every document has changed
  ordered.writes.clear();
  SaveLoad::Save();
  EXPECT_EQ(ordered.writes, order);

  // A document whose owner is missing is neither read nor written over, and says so.
  SaveLoad::Register("smk", {});
  ordered.SetString("smk", "{\"lu\":4}");
  ordered.writes.clear();
  SaveLoad::Save();
  RegisterPlayerDocuments();
  EXPECT_EQ(ordered.GetString("smk", ""), "{\"lu\":4}");
  EXPECT_EQ(std::count(ordered.writes.begin(), ordered.writes.end(), "smk"), 0);
  EXPECT_EQ(
      logs.Count("[SaveLoad] no owner is registered for \"smk\"; its stored text is left as it is"),
      1);
  Services::SetStore(&store);
}

TEST_F(SaveLoadTest, EveryDocumentReadsBackToTheSameText) {
  auto* r = Resources();
  SaveLoad::Load();
  r->Inventory().Add(1, 250);
  r->Inventory().Add(59, 2);
  PlayerInfo& info = r->PlayerInfo();
  info.GetLevelSave(0).s = 2;
  info.CheckAction(1);
  info.royalPassSave.timeStartSession = FixedNow() - 1;
  info.dailyMissionSave.lstMission.push_back(
      {TypeMission::BreakBricks, "Destroy 50 bricks", 50, 12, ItemClaim(1, 10), false, 1});
  info.lstPackID.push_back(16);
  r->ClassicInfo().SetCurrentLevel(37);
  r->SortModeData().ul = 12;
  GameResource::Instance()->Tutorial()->SetFinishPowerupBomb(true);
  auto child = std::make_shared<NoteNotify>();
  child->notifyType = NotifyType::NotifyMission;
  r->NoteNotify().lstNoteChild.push_back(child);
  child->SetNotife(true);
  SaveLoad::Save();
  Texts saved = Documents(store);
  EXPECT_NE(saved["tutk"].find("\"fpb\":true"), std::string::npos);

  // A restart with the same content loads everything and saves the same texts; only the
  // badge tree needs the scene's tree shape to read its child back.
  Restart();
  Resources()->NoteNotify().lstNoteChild.push_back(std::make_shared<NoteNotify>());
  SaveLoad::Load();
  EXPECT_EQ(Documents(Current()), saved);  // loading stored nothing
  SaveLoad::Save();
  EXPECT_EQ(Documents(Current()), saved);
  EXPECT_EQ(Resources()->Inventory().GetItem(1).Amount(), 250);
  EXPECT_EQ(Resources()->PlayerInfo().levelUnlock, 1);
}

TEST_F(SaveLoadTest, FullSaveIsOneCommitAndSingleSavesCommitAtOnce) {
  Resources();
  SaveLoad::Load();
  int before = store.FlushCount();
  SaveLoad::Save();
  EXPECT_EQ(store.FlushCount(), before + 1);
  EXPECT_FALSE(store.HasPendingWrites());

  // A failed commit keeps nothing of the seven: what a reopen finds is the earlier state.
  Resources()->Inventory().Add(1, 5);
  Resources()->PlayerInfo().levelUnlock = 9;
  store.FailFlushes(true);
  EXPECT_FALSE(SaveLoad::Save());
  EXPECT_TRUE(SaveLoad::LastSaveFailed());
  auto reopened = store.Reopen();
  EXPECT_EQ(reopened->GetString("inventory"), kStarterInventory);
  EXPECT_NE(reopened->GetString("playInfo").find("\"levelUnlock\":0,"), std::string::npos);
  // The documents wait in memory: the next save, with nothing new, still commits them.
  store.FailFlushes(false);
  EXPECT_TRUE(SaveLoad::Save());
  EXPECT_FALSE(SaveLoad::LastSaveFailed());
  EXPECT_NE(store.Reopen()->GetString("playInfo").find("\"levelUnlock\":9,"), std::string::npos);

  struct Single {
    void (*save)();
    const char* key;
  };
  for (Single s :
       {Single{&SaveLoad::SaveTutorialSystemData, "tutk"}, Single{&SaveLoad::SaveShopData, "sk"},
        Single{&SaveLoad::SaveInventory, "inventory"},
        Single{&SaveLoad::SavePlayerInfo, "playInfo"}, Single{&SaveLoad::SaveClassicInfo, "cik"},
        Single{&SaveLoad::SaveSortModeData, "smk"},
        Single{&SaveLoad::SaveNoteNotify, "noteNotify"}}) {
    MemoryStore fresh;
    Services::SetStore(&fresh);
    s.save();
    EXPECT_EQ(fresh.FlushCount(), 1) << s.key;
    EXPECT_EQ(fresh.Committed().size(), 1u) << s.key;
    EXPECT_TRUE(fresh.HasKey(s.key)) << s.key;
  }
  Services::SetStore(&store);
}

TEST_F(SaveLoadTest, UnreadableDocumentIsKeptUnderABackupKey) {
  for (const std::string& key : SaveLoad::DocumentKeys()) {
    SCOPED_TRACE(key);
    MemoryStore corrupted;
    corrupted.SetString(key, "{\"cut off");
    corrupted.Flush();
    Reset();
    Services::SetStore(&corrupted);
    GameObject::Create("Resources")->AddComponent<ResourceManager>();
    logs.Clear();
    SaveLoad::Load();
    EXPECT_EQ(corrupted.Reopen()->GetString(key + ".unreadable"), "{\"cut off");
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_EQ(logs.lines[0].type, LogType::Error);
    EXPECT_NE(logs.lines[0].message.find("\"" + key + "\""), std::string::npos);
    EXPECT_NE(logs.lines[0].message.find(key + ".unreadable"), std::string::npos);
    SaveLoad::Save();
    EXPECT_TRUE(Json::parse(corrupted.GetString(key)).is_object());
  }
  Services::SetStore(&store);
}

TEST_F(SaveLoadTest, BackupsAreNeverOverwrittenNorCopiedTwice) {
  store.SetString("playInfo.unreadable", "older rescue");
  store.SetString("playInfo", "[1,2,3]");  // JSON, but not a profile
  store.Flush();
  Resources();
  SaveLoad::Load();
  EXPECT_EQ(store.GetString("playInfo.unreadable"), "older rescue");
  EXPECT_EQ(store.GetString("playInfo.unreadable.2"), "[1,2,3]");
  EXPECT_EQ(Resources()->PlayerInfo().ballID, 61);

  // The profile was replaced at once; an unreadable inventory is replaced at the next save.
  // A start before that save finds the same text and does not copy it again.
  store.SetString("inventory", "garbage");
  store.Flush();
  Restart();
  SaveLoad::Load();
  Restart();
  SaveLoad::Load();
  EXPECT_EQ(SaveLoad::BackupKeys("inventory"), std::vector<std::string>{"inventory.unreadable"});
  EXPECT_EQ(SaveLoad::BackupKeys("playInfo"),
            (std::vector<std::string>{"playInfo.unreadable", "playInfo.unreadable.2"}));
}

TEST_F(SaveLoadTest, ASaveWritesOnlyTheDocumentsThatChanged) {
  OrderStore counted;
  Services::SetStore(&counted);
  Resources();
  SaveLoad::Load();
  SaveLoad::Save();
  const size_t commits = counted.commits.size();

  // A start that changes nothing commits nothing.
  EXPECT_TRUE(SaveLoad::Save());
  EXPECT_EQ(counted.commits.size(), commits);

  Resources()->Inventory().Add(1, 40);
  Resources()->PlayerInfo().levelUnlock = 3;
  EXPECT_TRUE(SaveLoad::Save());
  ASSERT_EQ(counted.commits.size(), commits + 1);
  EXPECT_EQ(counted.commits.back(), (std::vector<std::string>{"inventory", "playInfo"}));
  Services::SetStore(&store);
}

// Values no save of this game writes: each is kept aside with its own kind, one located line
// says why, and the document starts from its defaults.
TEST_F(SaveLoadTest, ValuesThatAreNotReadableDocumentsAreKeptAside) {
  // A badge tree 20,000 deep (under the size bound): 38 bytes and two levels per node.
  std::string deep;
  for (int i = 0; i < 20000; ++i) deep += "{\"HasNotify\":true,\"lstNoteSaveChild\":[";
  deep += "{}";
  for (int i = 0; i < 20000; ++i) deep += "]}";
  const std::string large = "{\"lstPackID\":[" + std::string(1 << 20, '1') + "]}";
  struct Case {
    const char* key;
    std::function<void(MemoryStore&)> put;
    const char* why;
  };
  const Case cases[] = {
      {"playInfo", [](MemoryStore& s) { s.SetInt("playInfo", 12); }, "an integer, not a text"},
      {"inventory", [](MemoryStore& s) { s.SetFloat("inventory", 2.5); }, "a number, not a text"},
      {"cik", [](MemoryStore& s) { s.SetString("cik", ""); }, "an empty text"},
      {"noteNotify", [&](MemoryStore& s) { s.SetString("noteNotify", deep); },
       "nested deeper than 64 levels at byte 1216"},
      {"playInfo", [&](MemoryStore& s) { s.SetString("playInfo", large); },
       "bytes, more than the 1048576 a document may have"},
      {"smk", [](MemoryStore& s) { s.SetString("smk", "{\"lu\":3,"); },
       "not JSON: error at byte 9"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    MemoryStore found;
    c.put(found);
    found.Flush();
    const PrefKind kind = *found.KindOf(c.key);
    Reset();
    RegisterPlayerDocuments();
    Services::SetStore(&found);
    Resources();
    logs.Clear();
    SaveLoad::Load();
    const std::string backup = std::string(c.key) + ".unreadable";
    auto reopened = found.Reopen();
    EXPECT_EQ(reopened->KindOf(backup), kind);
    ASSERT_EQ(logs.lines.size(), 1u);
    EXPECT_NE(logs.lines[0].message.find(c.why), std::string::npos) << logs.lines[0].message;
    EXPECT_NE(logs.lines[0].message.find(backup), std::string::npos);
    SaveLoad::Save();
    EXPECT_TRUE(Json::parse(found.GetString(c.key)).is_object());
  }
  Services::SetStore(&store);
}

}  // namespace
}  // namespace rb::test
