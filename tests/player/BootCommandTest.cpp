// `rebound-sim boot` on a real SQLite file: the documents of a first start, a second boot that
// changes nothing, and the refusals.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "platform/Json.h"
#include "support/Shell.h"
#include "support/TempDir.h"

namespace rb::test {
namespace {

// Holds the outcome of one simulator run, copied out of the redirect files so that the next run
// can overwrite them.
struct SimRun {
  // Stays outside the 0 to 255 range of real exit codes, so -1 marks a run that did not exit
  // normally, such as one ended by a signal.
  int status = -1;
  std::string out, err;
};

// Reads bytes without newline translation, which the byte-for-byte comparison of the damaged store
// relies on. A file that cannot be opened reads as an empty string, not as an error.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

class BootCommandTest : public ::testing::Test {
 protected:
  // The arguments reach the shell unquoted, so a value containing a space must bring its own
  // quotes. Both streams go to fixed names in the test's directory, which a later call overwrites.
  SimRun Sim(const std::string& args) {
    std::string out = dir.File("out.txt"), err = dir.File("err.txt");
    std::string command = std::string(REBOUND_SIM_PATH) + " " + args + " >" + out + " 2>" + err;
    int raw = RunShell(command);
    return {WIFEXITED(raw) ? WEXITSTATUS(raw) : -1, ReadFile(out), ReadFile(err)};
  }

  // `select key, value from prefs`, as a reviewer would read the file.
  std::map<std::string, std::string> Prefs(const std::string& path) {
    std::map<std::string, std::string> rows;
    sqlite3* db = nullptr;
    // Read-only mode keeps the check from creating a store: a missing file fails here instead of
    // appearing empty.
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    EXPECT_EQ(sqlite3_prepare_v2(db, "select key, value from prefs", -1, &stmt, nullptr),
              SQLITE_OK);
    // A failed prepare leaves stmt null. The loop is then skipped, and finalizing a null statement
    // does nothing. Column text also turns an integer into its digits, so 5 and '5' look alike
    // here; Types tells them apart.
    while (stmt && sqlite3_step(stmt) == SQLITE_ROW)
      rows[reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))] =
          reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return rows;
  }

  // Runs SQL on the file through a connection of its own; `blob` is bound to ?1 when given.
  void Sql(const std::string& path, const std::string& sql, const std::string* blob = nullptr) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    // Prepare compiles just the first statement of the text, so pass one statement per call.
    ASSERT_EQ(sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr), SQLITE_OK) << sql;
    // The null destructor means SQLite keeps the pointer without copying, so the caller's string
    // must live until the step below. Binding as a blob is what gives the value the BLOB storage
    // class.
    if (blob) sqlite3_bind_blob(stmt, 1, blob->data(), static_cast<int>(blob->size()), nullptr);
    // SQLITE_DONE is the result of a statement that returns no rows; a select that finds a row
    // would fail here.
    EXPECT_EQ(sqlite3_step(stmt), SQLITE_DONE) << sqlite3_errmsg(db);
    sqlite3_finalize(stmt);
    sqlite3_close(db);
  }

  // typeof(value) of every row, as the sqlite3 shell would show it.
  std::map<std::string, std::string> Types(const std::string& path) {
    std::map<std::string, std::string> types;
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "select key, typeof(value) from prefs", -1, &stmt, nullptr);
    while (stmt && sqlite3_step(stmt) == SQLITE_ROW)
      types[reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))] =
          reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return types;
  }

  // googletest builds a new fixture object for each test, so stores named player.db in different
  // tests do not share content.
  TempDir dir;
};

TEST_F(BootCommandTest, FirstBootStoresTheSevenDocumentsOfANewPlayer) {
  std::string file = dir.File("player.db");
  // The fixed time and seed make the run repeatable, so the second boot below can be compared text
  // for text.
  SimRun run = Sim("boot --store " + file + " --now 2026-12-23T10:00:00 --seed 7");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "{\"levelUnlock\":0,\"cLevel\":0,\"ballID\":61,"
            "\"inventory\":{\"2\":1,\"3\":1,\"4\":1,\"5\":1,\"6\":1}}\n");

  auto prefs = Prefs(file);
  std::vector<std::string> keys;
  // The map iterates in key order, hence the alphabetical list below. Comparing the whole list
  // also catches an extra document.
  for (const auto& [key, value] : prefs) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"cik", "inventory", "noteNotify", "playInfo", "sk",
                                            "smk", "tutk"}));
  EXPECT_EQ(prefs["sk"], "{}");
  EXPECT_EQ(prefs["inventory"],
            "{\"i\":[{\"i\":2,\"a\":1},{\"i\":3,\"a\":1},{\"i\":4,\"a\":1},{\"i\":5,\"a\":1},"
            "{\"i\":6,\"a\":1}]}");
  EXPECT_EQ(prefs["cik"], "{\"mrl\":0}");
  EXPECT_EQ(prefs["smk"], "{\"lu\":0}");
  EXPECT_EQ(prefs["tutk"],
            "{\"fpb\":false,\"fpr\":false,\"fpm\":false,\"fps\":false,\"fpu\":false,"
            "\"fhm\":false,\"fcm\":false,\"fbt\":false}");
  // The expected field names are not alphabetical, so this check also depends on Json keeping
  // fields in document order.
  Json profile = Json::parse(prefs["playInfo"]);
  std::vector<std::string> fields;
  for (const auto& [name, value] : profile.items()) fields.push_back(name);
  EXPECT_EQ(fields,
            (std::vector<std::string>{"firstTime", "levelUnlock", "cLevel", "ballID", "lstLevels",
                                      "lstModeSave", "vipSave", "dailySave", "dailyMissionSave",
                                      "royalPassSave", "rateUs", "lstPackID"}));
  // The value counts 100-nanosecond ticks from 0001-01-01: 739972 days and 10 hours are
  // 63933616800 seconds, times 10000000.
  EXPECT_EQ(profile["firstTime"].get<int64_t>(), 639336168000000000);  // 2026-12-23 10:00
  EXPECT_EQ(profile["dailySave"]["indexReward"], 6);
  EXPECT_TRUE(Json::parse(prefs["noteNotify"]).contains("HasNotify"));

  // Booting again at the same moment loads the same player and stores the same texts.
  SimRun again = Sim("boot --store " + file + " --now 2026-12-23T10:00:00 --seed 7");
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.out, run.out);
  // Comparing whole maps also catches a row that the second boot adds or drops.
  EXPECT_EQ(Prefs(file), prefs);
}

TEST_F(BootCommandTest, RefusesBadArgumentsAndUnusableStoresWithOneLine) {
  std::string notADatabase = dir.File("notes.txt");
  std::ofstream(notADatabase) << "not a database\n";
  std::string fresh = dir.File("fresh.db");
  // The cases cover a missing option or value, malformed values, a date with the right shape that
  // does not exist (February 30), an unknown or repeated option, a stray argument, and paths that
  // cannot serve as a store.
  for (const std::string& args : std::vector<std::string>{
           "boot", "boot --store", "boot --store " + fresh + " --now yesterday",
           "boot --store " + fresh + " --now 2026-02-30T10:00:00",
           "boot --store " + fresh + " --seed twelve", "boot --store " + fresh + " --speed 2",
           "boot --store " + fresh + " --store " + fresh, "boot " + fresh,
           "boot --store " + dir.path().string(), "boot --store " + notADatabase,
           "boot --store " + dir.File("missing/dir/x.db")}) {
    SimRun run = Sim(args);
    EXPECT_EQ(run.status, 2) << args;
    EXPECT_EQ(run.out, "") << args;
    // One newline together with the prefix checked below pins the message to a single line.
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << args << ": " << run.err;
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    EXPECT_EQ(run.err.rfind("rebound-sim boot: ", 0), 0u) << run.err;
  }
  // A text file is refused and left as it was, unlike the damaged database in a later test, which
  // is moved aside and replaced.
  EXPECT_EQ(ReadFile(notADatabase), "not a database\n");
  // Several refused commands named this path with a bad option; none may leave a new store behind.
  EXPECT_FALSE(std::filesystem::exists(fresh));
}

TEST_F(BootCommandTest, ASaveThatFailsExitsOneWithOneLine) {
  REBOUND_SKIP_IN_BROWSER_BUILD("has no file locks between processes to hold the store busy");
  const std::string file = dir.File("player.db");
  // The first boot creates the prefs table and its rows, which the delete below needs.
  ASSERT_EQ(Sim("boot --store " + file).status, 0);
  Sql(file, "delete from prefs where key = 'cik'");  // so that the quit has something to save

  // Another program holds the write lock for the whole boot.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  // BEGIN IMMEDIATE takes the write lock at once but still lets others read, so the boot can load
  // the player and fails when it saves.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  SimRun locked = Sim("boot --store " + file);
  // The lock must be released before the last boot, which has to write. Nothing was changed under
  // it, so there is nothing to keep.
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  // Status 1 separates a failed save from the refusals, which exit with 2.
  EXPECT_EQ(locked.status, 1);
  EXPECT_EQ(locked.out, "");
  EXPECT_EQ(locked.err,
            "rebound-sim boot: progress was not saved: " + file + ": database is locked\n");
  // The deleted row is still absent, so the failed save left no partial result.
  EXPECT_EQ(Prefs(file).count("cik"), 0u);

  SimRun free = Sim("boot --store " + file);
  EXPECT_EQ(free.status, 0) << free.err;
  EXPECT_EQ(Prefs(file)["cik"], "{\"mrl\":0}");
}

// What other tools leave in the file: a profile written as a BLOB (sqlite3's readfile()), a
// document under the wrong kind, a NULL, an integer where a document belongs.
TEST_F(BootCommandTest, ValuesOfAnotherTypeAreReadWhenTheyAreTextAndKeptAsideOtherwise) {
  const std::string file = dir.File("player.db");
  ASSERT_EQ(Sim("boot --store " + file + " --now 2026-12-23T10:00:00").status, 0);
  auto prefs = Prefs(file);
  Json profile = Json::parse(prefs["playInfo"]);
  // A new player has 0 here, so a 7 in the output proves that the blob was read as the profile.
  profile["levelUnlock"] = 7;
  const std::string blob = DumpJson(profile);
  Sql(file, "update prefs set value = ?1 where key = 'playInfo'", &blob);
  // The text is a valid inventory and only its kind is wrong. It holds item 1 alone, so starter
  // items in the output would mean it had been ignored.
  Sql(file,
      "update prefs set kind = 'int', value = '{\"i\":[{\"i\":1,\"a\":250}]}' "
      "where key = 'inventory'");
  Sql(file, "update prefs set value = NULL where key = 'cik'");
  Sql(file, "update prefs set value = 5 where key = 'smk'");
  // Guards the setup: had the value been stored as text, the test would pass without exercising
  // the blob case.
  ASSERT_EQ(Types(file)["playInfo"], "blob");

  SimRun run = Sim("boot --store " + file + " --now 2026-12-23T10:00:00");
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out, "{\"levelUnlock\":7,\"cLevel\":0,\"ballID\":61,\"inventory\":{\"1\":250}}\n");
  auto after = Prefs(file);
  auto types = Types(file);
  // An integer is no document, so the default takes its place under the old key while the original
  // 5 moves to smk.unreadable.
  EXPECT_EQ(after["smk"], "{\"lu\":0}");
  // Checked through Types because Prefs would show "5" even if the copy had been turned into text.
  EXPECT_EQ(types["smk.unreadable"], "integer");
  EXPECT_EQ(after["smk.unreadable"], "5");
  EXPECT_EQ(after["cik"], "{\"mrl\":0}");
  EXPECT_EQ(after.count("cik.unreadable"), 1u);
  // Values that could be read leave no copy aside; the sum is zero only if both counts are.
  EXPECT_EQ(after.count("playInfo.unreadable") + after.count("inventory.unreadable"), 0u);
}

TEST_F(BootCommandTest, ADamagedStoreIsSetAsideAndANewPlayerStarts) {
  const std::string file = dir.File("player.db");
  ASSERT_EQ(Sim("boot --store " + file).status, 0);
  // Adds pad1 to pad60 with 300 characters each. Those 18000 bytes exceed four pages of 4096 bytes
  // (16384), so the file is long enough to have a page 4 to damage.
  Sql(file,
      "with recursive n(i) as (select 1 union all select i + 1 from n where i < 60) "
      "insert into prefs select 'pad' || i, 'string', printf('%.300c', 'x') from n");
  // 41 differs from the default 0, so the last checks can tell a new player from the old one.
  Sql(file, "update prefs set value = '{\"mrl\":41}' where key = 'cik'");
  {
    std::fstream f(file, std::ios::in | std::ios::out | std::ios::binary);
    // Pages count from 1, so page 4 starts at byte 12288. The first byte of a b-tree page gives
    // its type, and 0xff is not a valid one.
    f.seekp(4096 * 3);  // the b-tree header of page 4
    f.write("\xff\xff\xff\xff\xff\xff\xff\xff", 8);
  }
  // Taken after the damage and before the boot, to show that the file set aside is unchanged to
  // the byte.
  const std::string damaged = ReadFile(file);

  SimRun run = Sim("boot --store " + file);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_NE(run.err.find("damaged"), std::string::npos) << run.err;
  // The test does not know what follows "damaged-", so it finds the file by its prefix.
  std::string aside;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    if (entry.path().filename().string().rfind("player.db.damaged-", 0) == 0)
      aside = entry.path().string();
  ASSERT_FALSE(aside.empty());
  EXPECT_NE(run.err.find(aside), std::string::npos) << run.err;
  EXPECT_EQ(ReadFile(aside), damaged);
  EXPECT_EQ(Prefs(file)["cik"], "{\"mrl\":0}");
  // The padding is gone too: the store was started afresh, not repaired.
  EXPECT_EQ(Prefs(file).count("pad1"), 0u);
}

TEST_F(BootCommandTest, NowTakesExactlyTheFormsItNames) {
  const std::string file = dir.File("player.db");
  for (const char* now : {"2026-12-23", "2026-12-23T10:00", "2026-12-23T10:00:00"})
    EXPECT_EQ(Sim("boot --store " + file + " --now " + now).status, 0) << now;
  // In turn: hours without minutes, a space for the T (quoted so the shell passes one argument), a
  // zone suffix, a two-digit year, hour 24, and a leading sign.
  for (const char* now : {"2026-12-23T10", "'2026-12-23 10:00:00'", "2026-12-23T10:00:00Z",
                          "26-12-23", "2026-12-23T24:00", "+2026-12-23"}) {
    SimRun run = Sim("boot --store " + file + " --now " + now);
    EXPECT_EQ(run.status, 2) << now;
    EXPECT_NE(run.err.find("it takes YYYY-MM-DD, YYYY-MM-DDTHH:MM or YYYY-MM-DDTHH:MM:SS"),
              std::string::npos)
        << run.err;
  }
}

}  // namespace
}  // namespace rb::test
