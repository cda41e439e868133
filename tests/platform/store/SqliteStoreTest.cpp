// The SQLite store's own promises: the file's plain-SQL shape, what Open refuses, and that a
// process killed at any moment leaves whole flushes only.
#include "sqlite/SqliteStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <thread>

#include "platform/store/LogCapture.h"
#include "support/TempDir.h"

namespace rb {
namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Runs SQL on the file through a connection of its own.
void Sql(const std::string& path, const std::string& sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  char* message = nullptr;
  int rc = sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message);
  EXPECT_EQ(rc, SQLITE_OK) << (message ? message : "");
  sqlite3_free(message);
  sqlite3_close(db);
}

// Rows of "key|kind|value|typeof(value)", as the sqlite3 shell would print them.
std::vector<std::string> Rows(const std::string& path) {
  std::vector<std::string> rows;
  sqlite3* db = nullptr;
  EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  sqlite3_stmt* stmt = nullptr;
  EXPECT_EQ(sqlite3_prepare_v2(db, "select key, kind, value, typeof(value) from prefs order by key",
                               -1, &stmt, nullptr),
            SQLITE_OK);
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    std::string row;
    for (int c = 0; c < 4; ++c) {
      const unsigned char* text = sqlite3_column_text(stmt, c);
      row += (c ? "|" : "") + std::string(text ? reinterpret_cast<const char*>(text) : "NULL");
    }
    rows.push_back(row);
  }
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return rows;
}

TEST(SqliteStoreTest, TheSaveReadsWithPlainSql) {
  TempDir dir;
  const std::string path = dir.File("save.db");
  {
    std::string error;
    auto store = SqliteStore::Open(path, &error);
    ASSERT_TRUE(store) << error;
    store->SetString("playInfo", R"({"firstTime":638712345678901234})");
    store->SetInt("ReviveCount", 1);
    store->SetFloat("SoundEffectVolume", 0.5);
    ASSERT_TRUE(store->Flush());
  }
  EXPECT_EQ(Rows(path), (std::vector<std::string>{
                            "ReviveCount|int|1|integer",
                            "SoundEffectVolume|float|0.5|real",
                            R"(playInfo|string|{"firstTime":638712345678901234}|text)",
                        }));
  // Between flushes the save is the one file: no journal or WAL beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()),
                          std::filesystem::directory_iterator()),
            1);
}

TEST(SqliteStoreTest, ARelativePathThatLooksLikeAUriIsStillAFileName) {
  TempDir dir;
  const auto cwd = std::filesystem::current_path();
  std::filesystem::current_path(dir.path());
  {
    std::string error;
    auto store = SqliteStore::Open("file:save.db?mode=ro", &error);
    ASSERT_TRUE(store) << error;
    store->SetInt("cLevel", 3);
    EXPECT_TRUE(store->Flush());
  }
  std::filesystem::current_path(cwd);
  EXPECT_TRUE(std::filesystem::is_regular_file(dir.path() / "file:save.db?mode=ro"));
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "save.db"));
}

TEST(SqliteStoreTest, OpenRefusesFilesItCannotUseAndLeavesThemAlone) {
  TempDir dir;
  std::filesystem::create_directory(dir.path() / "folder");
  struct Case {
    const char* what;
    std::string file;
    std::string content;  // written as raw bytes when not empty
    std::string schema;   // run as SQL when not empty
  };
  const std::vector<Case> cases = {
      {"text file", "notes.txt", "these are not the droids\n", ""},
      {"random bytes", "noise.db", std::string(4096, '\x5a'), ""},
      {"prefs without kind", "a.db", "", "create table prefs (key text primary key, value)"},
      {"typed value", "b.db", "",
       "create table prefs (key text primary key, kind text, value text)"},
      {"key not primary", "c.db", "", "create table prefs (key text, kind text, value)"},
      {"extra column", "d.db", "",
       "create table prefs (key text primary key, kind text, value, note text)"},
      {"prefs is a view", "e.db", "",
       "create view prefs as select 1 as key, 2 as kind, 3 as value"},
      {"missing folder", "no/such/folder/save.db", "", ""},
      {"a directory", "folder", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string path = dir.File(c.file);
    if (!c.content.empty()) WriteFile(path, c.content);
    if (!c.schema.empty())
      Sql(path, c.schema + "; create table keep (x); insert into keep values (7)");
    const std::string before = std::filesystem::is_regular_file(path) ? ReadFile(path) : "";

    std::string error;
    EXPECT_EQ(SqliteStore::Open(path, &error), nullptr);
    EXPECT_NE(error.find(path), std::string::npos) << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    if (!before.empty()) {
      EXPECT_EQ(ReadFile(path), before);
    }
  }
  std::string error;
  EXPECT_EQ(SqliteStore::Open("", &error), nullptr);
  EXPECT_FALSE(error.empty());

  // With no place for the reason, it goes to the log.
  LogCapture log;
  EXPECT_EQ(SqliteStore::Open(dir.File("notes.txt"), nullptr), nullptr);
  EXPECT_TRUE(log.Contains("notes.txt"));
}

TEST(SqliteStoreTest, OpensAnEmptyFileAndAnExistingTableOfTheRightShape) {
  TempDir dir;
  WriteFile(dir.File("empty.db"), "");
  std::string error;
  EXPECT_TRUE(SqliteStore::Open(dir.File("empty.db"), &error)) << error;

  // Written by hand in the sqlite3 shell, with other tables beside it.
  Sql(dir.File("hand.db"),
      "create table other (x); create table prefs (key TEXT PRIMARY KEY, kind TEXT, value);"
      "insert into prefs values ('cLevel', 'int', 12), ('name', 'string', 'Ann')");
  auto store = SqliteStore::Open(dir.File("hand.db"), &error);
  ASSERT_TRUE(store) << error;
  EXPECT_EQ(store->GetInt("cLevel"), 12);
  EXPECT_EQ(store->GetString("name"), "Ann");
}

TEST(SqliteStoreTest, RowsWhoseValueDoesNotMatchTheirKindReadAsWhatTheyHold) {
  TempDir dir;
  const std::string path = dir.File("save.db");
  ASSERT_TRUE(SqliteStore::Open(path, nullptr));
  // As other tools write them: sqlite3's readfile() gives a BLOB, a hand edit a wrong kind.
  Sql(path,
      "insert into prefs values ('good', 'int', 3), ('text as int', 'int', 'three'),"
      "('odd kind', 'bool', 1), ('null float', 'float', NULL), ('blob', 'string', X'7B7D')");
  LogCapture log;
  auto store = SqliteStore::Open(path, nullptr);
  ASSERT_TRUE(store);
  EXPECT_EQ(store->GetInt("good"), 3);
  EXPECT_EQ(store->GetString("text as int", "-"), "three");
  EXPECT_EQ(store->GetInt("odd kind"), 1);
  EXPECT_EQ(store->KindOf("null float"), PrefKind::String);
  EXPECT_EQ(store->GetString("null float", "-"), "");
  EXPECT_EQ(store->GetString("blob", "-"), "{}");
  EXPECT_EQ(log.lines.size(), 4u);
  for (const char* key : {"text as int", "odd kind", "null float", "blob"})
    EXPECT_TRUE(log.Contains(std::string("\"") + key + "\"")) << key;

  // Flushing other keys leaves those rows as they were found.
  store->SetInt("good", 4);
  ASSERT_TRUE(store->Flush());
  store.reset();
  EXPECT_EQ(Rows(path),
            (std::vector<std::string>{"blob|string|{}|blob", "good|int|4|integer",
                                      "null float|float|NULL|null", "odd kind|bool|1|integer",
                                      "text as int|int|three|text"}));
}

// A save of several pages.
void FillStore(const std::string& path) {
  auto store = SqliteStore::Open(path, nullptr);
  ASSERT_TRUE(store);
  for (int k = 0; k < 60; ++k) store->SetString("k" + std::to_string(k), std::string(300, 'x'));
  ASSERT_TRUE(store->Flush());
}

// Breaks the b-tree header of pages `first` to `last` (1-based) of the file.
void DamagePages(const std::string& path, int first, int last) {
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  for (int page = first; page <= last; ++page) {
    file.seekp(4096 * (page - 1));
    file.write("\xff\xff\xff\xff\xff\xff\xff\xff", 8);
  }
}

// A save with a page that fails the integrity check: written over, it would lose more.
void DamageAPage(const std::string& path) {
  FillStore(path);
  DamagePages(path, 4, 4);
}

TEST(SqliteStoreTest, ADamagedFileIsMovedAsideUntouchedAndANewStoreStarts) {
  TempDir dir;
  const std::string path = dir.File("prefs.sqlite");
  DamageAPage(path);
  const std::string damaged = ReadFile(path);

  LogCapture log;
  std::string error;
  auto store = SqliteStore::Open(path, &error);
  ASSERT_TRUE(store) << error;
  EXPECT_TRUE(store->Keys().empty());
  std::vector<std::filesystem::path> aside;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    if (entry.path().filename().string().rfind("prefs.sqlite.damaged-", 0) == 0)
      aside.push_back(entry.path());
  ASSERT_EQ(aside.size(), 1u);
  // prefs.sqlite.damaged-YYYYMMDD-HHMMSS, byte for byte the file that was found.
  EXPECT_EQ(aside[0].filename().string().size(), std::string("prefs.sqlite.damaged-").size() + 15);
  EXPECT_EQ(ReadFile(aside[0].string()), damaged);
  EXPECT_NE(store->Notice().find(aside[0].string()), std::string::npos) << store->Notice();
  ASSERT_EQ(log.lines.size(), 1u);
  EXPECT_EQ(log.lines[0].find('\n'), std::string::npos) << log.lines[0];

  store->SetInt("cLevel", 2);
  ASSERT_TRUE(store->Flush());
  store.reset();
  store = SqliteStore::Open(path, &error);
  ASSERT_TRUE(store) << error;
  EXPECT_EQ(store->Notice(), "");
  EXPECT_EQ(store->GetInt("cLevel"), 2);
}

// A crash leaves the last flushes in the write-ahead log beside the file: a damaged file goes
// aside together with its log, neither of them written into.
TEST(SqliteStoreTest, ADamagedFileGoesAsideWithItsLog) {
  TempDir dir;
  const std::string path = dir.File("prefs.sqlite");
  FillStore(path);
  {
    sqlite3* db = nullptr;  // a flush whose log was never folded back, as a crash leaves it
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    EXPECT_EQ(sqlite3_exec(db, "UPDATE prefs SET value = 'y' WHERE key = 'k0'", nullptr, nullptr,
                           nullptr),
              SQLITE_OK);
    sqlite3_close(db);
  }
  ASSERT_GT(std::filesystem::file_size(path + "-wal"), 0u);
  DamagePages(path, 2, static_cast<int>(std::filesystem::file_size(path) / 4096));
  const std::string damaged = ReadFile(path), log = ReadFile(path + "-wal");

  LogCapture quiet;
  auto store = SqliteStore::Open(path, nullptr);
  ASSERT_TRUE(store);
  std::string aside;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    const std::string name = entry.path().string();
    if (name.find(".damaged-") != std::string::npos && name.find("-wal") == std::string::npos)
      aside = name;
  }
  ASSERT_FALSE(aside.empty());
  EXPECT_EQ(ReadFile(aside), damaged);
  EXPECT_EQ(ReadFile(aside + "-wal"), log);
}

TEST(SqliteStoreTest, AFileAnotherProgramIsWritingOpensAndItsFlushesWaitForIt) {
  TempDir dir;
  const std::string path = dir.File("prefs.sqlite");
  ASSERT_TRUE(SqliteStore::Open(path, nullptr));
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

  LogCapture log;
  std::string error;
  auto store = SqliteStore::Open(path, &error);
  ASSERT_TRUE(store) << error;
  EXPECT_TRUE(log.Contains("another program"));
  // Without a wait the flush gives up at once and keeps its writes.
  store->SetBusyTimeout(0);
  store->SetInt("coins", 5);
  const auto start = std::chrono::steady_clock::now();
  EXPECT_FALSE(store->Flush());
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
  EXPECT_NE(store->LastFlushError().find("locked"), std::string::npos) << store->LastFlushError();

  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  EXPECT_TRUE(store->Flush());
  EXPECT_EQ(store->LastFlushError(), "");
}

// A child process flushes numbered sets of keys as fast as it can and is killed at random
// moments. After each kill the file must hold exactly one whole set: the last one whose flush
// returned, or the one after it when the kill came between the commit and the report. The
// child reports -set as a flush starts and set when it has returned.
constexpr int kKeys = 8;

void WriteSet(SqliteStore& store, int64_t set) {
  const std::string padding(16 * 1024 + set % 97, static_cast<char>('a' + set % 26));
  for (int k = 0; k < kKeys; ++k) {
    const std::string key = "key" + std::to_string(k);
    switch (k % 3) {
      case 0:
        store.SetString(key, std::to_string(set) + ":" + padding);
        break;
      case 1:
        store.SetInt(key, set * 1000 + k);
        break;
      default:
        store.SetFloat(key, static_cast<double>(set) + 0.25);
        break;
    }
  }
  if (set % 5 == 0)
    store.DeleteKey("sometimes");
  else
    store.SetInt("sometimes", set);
}

// The set every key belongs to; -1 (with a failure) when they disagree.
int64_t SetOf(const SqliteStore& store) {
  int64_t set = store.GetInt("key1", -1000) / 1000;
  for (int k = 0; k < kKeys; ++k) {
    const std::string key = "key" + std::to_string(k);
    int64_t seen = -2;
    switch (k % 3) {
      case 0: {
        std::string text = store.GetString(key);
        if (text.empty() || text.find(':') == std::string::npos) break;
        seen = std::stoll(text.substr(0, text.find(':')));
        EXPECT_EQ(text.size(), text.find(':') + 1 + 16 * 1024 + seen % 97) << key;
        break;
      }
      case 1:
        seen = (store.GetInt(key) - k) / 1000;
        break;
      default:
        seen = static_cast<int64_t>(store.GetFloat(key));
        break;
    }
    if (seen != set) {
      ADD_FAILURE() << key << " belongs to set " << seen << ", key1 to set " << set;
      return -1;
    }
  }
  EXPECT_EQ(store.HasKey("sometimes"), set % 5 != 0);
  if (set % 5 != 0) {
    EXPECT_EQ(store.GetInt("sometimes"), set);
  }
  return set;
}

[[noreturn]] void FlushForever(const std::string& path, int64_t firstSet, int reportFd) {
  alarm(20);  // never outlive a parent that stopped at a failed assertion
  auto store = SqliteStore::Open(path, nullptr);
  if (!store) _exit(2);
  for (int64_t set = firstSet;; ++set) {
    WriteSet(*store, set);
    const int64_t starting = -set;
    if (write(reportFd, &starting, sizeof starting) != sizeof starting) _exit(4);
    if (!store->Flush()) _exit(3);
    if (write(reportFd, &set, sizeof set) != sizeof set) _exit(4);
  }
}

TEST(SqliteStoreTest, AKilledWriterLeavesOneWholeFlush) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "needs fork() to kill a writer mid-flush; the browser build has no processes";
#endif
  TempDir dir;
  const std::string path = dir.File("save.db");
  {
    auto store = SqliteStore::Open(path, nullptr);
    ASSERT_TRUE(store);
    WriteSet(*store, 0);
    ASSERT_TRUE(store->Flush());
  }
  std::mt19937 delays(20240229);
  int64_t set = 0;
  int killedMidFlush = 0;
  const auto start = std::chrono::steady_clock::now();
  for (int kill = 0; kill < 30; ++kill) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      close(fds[0]);
      FlushForever(path, set + 1, fds[1]);
    }
    close(fds[1]);
    // Wait for the writer's first flush, so every round moves on however slow the machine.
    int64_t reported = set, last = 0, n;
    while (last <= 0) {
      ASSERT_EQ(read(fds[0], &last, sizeof last), static_cast<ssize_t>(sizeof last));
    }
    reported = last;
    std::this_thread::sleep_for(std::chrono::microseconds(2000 + delays() % 40000));
    ASSERT_EQ(::kill(child, SIGKILL), 0);
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, status " << status;

    while (read(fds[0], &n, sizeof n) == sizeof n) {
      last = n;
      if (n > 0) reported = n;
    }
    close(fds[0]);
    if (last < 0) ++killedMidFlush;

    auto store = SqliteStore::Open(path, nullptr);
    ASSERT_TRUE(store) << "kill " << kill;
    int64_t found = SetOf(*store);
    ASSERT_GE(found, reported) << "a flush that returned was lost (kill " << kill << ")";
    ASSERT_LE(found, reported + 1) << "kill " << kill;
    set = found;
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  RecordProperty("sets_flushed", static_cast<int>(set));
  RecordProperty("kills_mid_flush", killedMidFlush);
  std::printf("30 kills in %.1f s, %lld sets flushed, %d kills inside a flush\n", seconds,
              static_cast<long long>(set), killedMidFlush);
  EXPECT_GE(set, 30);
  EXPECT_GT(killedMidFlush, 0) << "no kill landed inside a flush, so nothing was tested";
}

}  // namespace
}  // namespace rb
