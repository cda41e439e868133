// The preference store on SQLite. Values are cached in memory at open; a flush is one
// transaction written with prepared statements.
//
// Journal: write-ahead log with synchronous=FULL. A flush appends its pages to the log and syncs
// it once, which is the commit point: durable when Flush returns, and a crash mid-flush leaves
// an unfinished tail that the next open ignores, so a flush is either all there or not at all.
// (The rollback journal needs four to six syncs per commit for the same promise.) Readers never
// block the flush, so a program that merely has the file open cannot make a save fail. When
// the last connection closes, the log is folded back into the file and removed, so between
// runs the save is one self-contained file.
#include "sqlite/SqliteStore.h"

#include <sqlite3.h>

#include <strings.h>
#include <algorithm>
#include <array>
#include <ctime>
#include <filesystem>

#include "platform/Debug.h"

namespace rb {
namespace {

constexpr int kDefaultBusyTimeoutMs = 2000;

bool IsCorrupt(int rc) {
  return (rc & 0xff) == SQLITE_CORRUPT;
}

// "ok" from the quick integrity check, or its first complaint; false when it could not run.
bool QuickCheck(sqlite3* db, std::string& verdict, int& rc) {
  sqlite3_stmt* stmt = nullptr;
  rc = sqlite3_prepare_v2(db, "PRAGMA quick_check(1)", -1, &stmt, nullptr);
  if (rc != SQLITE_OK) return false;
  rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) {
    const unsigned char* text = sqlite3_column_text(stmt, 0);
    verdict = text ? reinterpret_cast<const char*>(text) : "";
    // Its report runs over several lines ("*** in database main ***\nPage 4: ...").
    const std::string header = "*** in database main ***\n";
    if (verdict.rfind(header, 0) == 0) verdict.erase(0, header.size());
    std::replace(verdict.begin(), verdict.end(), '\n', ' ');
  }
  sqlite3_finalize(stmt);
  if (rc == SQLITE_ROW) rc = SQLITE_OK;
  return rc == SQLITE_OK;
}

// The name a damaged file is kept under: "<path>.damaged-YYYYMMDD-HHMMSS" in local time, with
// "-2", "-3", ... when that name is taken.
std::string DamagedName(const std::string& path) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  std::string name = path + ".damaged-" + stamp;
  std::error_code ec;
  for (int n = 2; std::filesystem::exists(name, ec) || std::filesystem::exists(name + "-wal", ec);
       ++n)
    name = path + ".damaged-" + stamp + "-" + std::to_string(n);
  return name;
}

// Moves the damaged file aside with its write-ahead log (a copy opens with its log under the
// same suffix) and drops the shared-memory index, which is rebuilt from the log.
bool SetAside(const std::string& path, const std::string& to, std::string& why) {
  std::error_code ec;
  std::filesystem::rename(path, to, ec);
  if (ec) {
    why = "cannot move it to " + to + ": " + ec.message();
    return false;
  }
  // An empty log holds nothing and is dropped.
  for (const char* suffix : {"-wal", "-journal"}) {
    const std::string companion = path + suffix;
    if (!std::filesystem::exists(companion, ec)) continue;
    if (std::filesystem::file_size(companion, ec) > 0)
      std::filesystem::rename(companion, to + suffix, ec);
    else
      std::filesystem::remove(companion, ec);
  }
  std::filesystem::remove(path + "-shm", ec);
  return true;
}

// Runs a statement that may return rows; gives the first column of the first row.
bool QueryText(sqlite3* db, const char* sql, std::string* firstValue) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr) != SQLITE_OK) return false;
  int rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW && firstValue) {
    const unsigned char* text = sqlite3_column_text(stmt, 0);
    *firstValue = text ? reinterpret_cast<const char*>(text) : "";
  }
  sqlite3_finalize(stmt);
  return rc == SQLITE_ROW || rc == SQLITE_DONE;
}

std::string ColumnString(sqlite3_stmt* stmt, int column) {
  const void* data = sqlite3_column_blob(stmt, column);
  int size = sqlite3_column_bytes(stmt, column);
  return data ? std::string(static_cast<const char*>(data), static_cast<size_t>(size)) : "";
}

bool Same(const std::string& a, const char* b) {
  return strcasecmp(a.c_str(), b) == 0;
}

// 1 when the table is missing, 0 when it has our shape, -1 otherwise.
int CheckShape(sqlite3* db, std::string* error) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &stmt, nullptr) != SQLITE_OK) {
    *error = sqlite3_errmsg(db);
    return -1;
  }
  struct Column {
    const char* name;
    const char* type;
    bool primaryKey;
  };
  constexpr std::array<Column, 3> expected = {
      {{"key", "TEXT", true}, {"kind", "TEXT", false}, {"value", "", false}}};
  size_t count = 0;
  bool same = true;
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    if (count < expected.size()) {
      const Column& want = expected[count];
      same = same && Same(ColumnString(stmt, 1), want.name) &&
             Same(ColumnString(stmt, 2), want.type) &&
             (sqlite3_column_int(stmt, 5) != 0) == want.primaryKey;
    }
    ++count;
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) {
    *error = sqlite3_errmsg(db);
    return -1;
  }
  if (count == 0) return 1;
  if (count != expected.size() || !same) {
    *error = "table prefs has another shape (expected key TEXT PRIMARY KEY, kind TEXT, value)";
    return -1;
  }
  return 0;
}

}  // namespace

SqliteStore::SqliteStore(sqlite3* db, std::string path) : db_(db), path_(std::move(path)) {}

SqliteStore::~SqliteStore() {
  if (HasPendingWrites()) {
    Debug::LogWarning("[SqliteStore] " + path_ + ": closed with writes that were never flushed");
  }
  sqlite3_finalize(upsert_);
  sqlite3_finalize(erase_);
  sqlite3_close_v2(db_);
}

std::unique_ptr<SqliteStore> SqliteStore::Open(const std::string& path, std::string* error) {
  auto fail = [&](const std::string& why) -> std::unique_ptr<SqliteStore> {
    std::string line = (path.empty() ? std::string("(no path)") : path) + ": " + why;
    if (error) {
      *error = line;
    } else {
      Debug::LogError("[SqliteStore] " + line);
    }
    return nullptr;
  };
  if (path.empty()) return fail("no file name given");

  std::string why;
  bool damaged = false;
  auto store = OpenFile(path, why, damaged);
  if (store) return store;
  if (!damaged) return fail(why);

  const std::string aside = DamagedName(path);
  std::string moveProblem;
  if (!SetAside(path, aside, moveProblem)) return fail("damaged (" + why + "), and " + moveProblem);
  store = OpenFile(path, why, damaged);
  if (!store) return fail(why);
  store->notice_ =
      "The save file was damaged. It was kept as " + aside + " and a new one was started.";
  Debug::LogError("[SqliteStore] " + path + ": damaged (" + why + "); kept as " + aside +
                  ", a new store is started in its place");
  return store;
}

std::unique_ptr<SqliteStore> SqliteStore::OpenFile(const std::string& path, std::string& why,
                                                   bool& damaged) {
  damaged = false;
  // The system library reads "file:..." names as URIs with options; a path stays a path.
  const std::string fileName = path.rfind("file:", 0) == 0 ? "./" + path : path;
  sqlite3* db = nullptr;
  int rc =
      sqlite3_open_v2(fileName.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close_v2(db);
    return nullptr;
  }
  // From here the store owns the connection and closes it on every way out. Until the file is
  // known to be sound and ours, closing must not fold a log found beside it into it.
  std::unique_ptr<SqliteStore> store(new SqliteStore(db, path));
  sqlite3_extended_result_codes(db, 1);
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  auto refuse = [&](const std::string& reason) -> std::unique_ptr<SqliteStore> {
    why = reason;
    damaged = damaged || IsCorrupt(sqlite3_extended_errcode(db));
    return nullptr;
  };

  // The first statement that reads the file is where a non-database shows itself. The check
  // comes before anything that writes, so a damaged file is left exactly as it was found.
  sqlite3_busy_timeout(db, kDefaultBusyTimeoutMs);
  std::string verdict;
  if (!QuickCheck(db, verdict, rc)) return refuse(sqlite3_errmsg(db));
  if (verdict != "ok") {
    damaged = true;
    return refuse("integrity check: " + verdict);
  }

  // Then nothing is written until the file is known to be ours.
  std::string reason;
  int shape = CheckShape(db, &reason);
  if (shape < 0) return refuse(reason);
  if (sqlite3_db_readonly(db, "main") == 1) return refuse("the file is read-only");

  std::string mode;
  if (!QueryText(db, "PRAGMA journal_mode=WAL", &mode)) return refuse(sqlite3_errmsg(db));
  if (!Same(mode, "wal")) return refuse("cannot use a write-ahead log (mode " + mode + ")");
  std::string sync;
  if (!QueryText(db, "PRAGMA synchronous=FULL", nullptr) ||
      !QueryText(db, "PRAGMA synchronous", &sync)) {
    return refuse(sqlite3_errmsg(db));
  }
  if (sync != "2") return refuse("cannot make flushes durable (synchronous " + sync + ")");
  if (shape == 1 &&
      !store->Exec(
          "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value)")) {
    return refuse(store->LastError());
  }
  if (!store->Prepare(&reason)) return refuse(reason);
  // A write that is rolled back at once: finds a folder where the log cannot be written now
  // rather than at the first save. Another program writing the file at this moment only means
  // the saves may have to wait for it, so a busy file is taken as it is.
  sqlite3_busy_timeout(db, 0);
  const char* probe = "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES ('', 'string', '')";
  bool writable = store->Exec("BEGIN IMMEDIATE") && store->Exec(probe);
  const int probeCode = sqlite3_extended_errcode(db);
  if (!writable) reason = store->LastError();
  if (!sqlite3_get_autocommit(db) && !store->Exec("ROLLBACK")) return refuse(store->LastError());
  if (!writable && (probeCode & 0xff) != SQLITE_BUSY) return refuse("cannot write: " + reason);
  if (!writable)
    Debug::LogWarning("[SqliteStore] " + path +
                      ": another program is writing the file; saves wait until it is done");
  sqlite3_busy_timeout(db, kDefaultBusyTimeoutMs);
  if (!store->LoadAll(&reason)) return refuse(reason);
  sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return store;
}

void SqliteStore::SetBusyTimeout(int milliseconds) {
  sqlite3_busy_timeout(db_, milliseconds);
}

bool SqliteStore::Exec(const char* sql) {
  return sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string SqliteStore::LastError() const {
  return sqlite3_errmsg(db_);
}

bool SqliteStore::Prepare(std::string* error) {
  const char* upsert = "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES (?1, ?2, ?3)";
  const char* erase = "DELETE FROM prefs WHERE key = ?1";
  if (sqlite3_prepare_v2(db_, upsert, -1, &upsert_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db_, erase, -1, &erase_, nullptr) != SQLITE_OK) {
    *error = LastError();
    return false;
  }
  return true;
}

bool SqliteStore::LoadAll(std::string* error) {
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &stmt, nullptr) !=
      SQLITE_OK) {
    *error = LastError();
    return false;
  }
  std::map<std::string, PrefValue> values;
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    std::string key = ColumnString(stmt, 0);
    const std::string kindName = ColumnString(stmt, 1);
    const std::optional<PrefKind> kind = KindFromName(kindName);
    // The value's own type decides how it reads: a row written by another tool (a text stored
    // as a BLOB, a text under kind "int") keeps what it holds instead of reading as absent and
    // being written over. Its kind is put right at the next write of the key.
    PrefValue value;
    const char* held = nullptr;  // set for the types no write of ours produces
    switch (sqlite3_column_type(stmt, 2)) {
      case SQLITE_INTEGER:
        value = static_cast<int64_t>(sqlite3_column_int64(stmt, 2));
        break;
      case SQLITE_FLOAT:
        value = sqlite3_column_double(stmt, 2);
        break;
      case SQLITE_TEXT:
        value = ColumnString(stmt, 2);
        break;
      case SQLITE_BLOB:
        value = ColumnString(stmt, 2);
        held = "a BLOB";
        break;
      default:
        value = std::string();
        held = "NULL";
        break;
    }
    if (held || kind != KindOfValue(value)) {
      const char* readAs = KindName(KindOfValue(value));
      Debug::LogWarning("[SqliteStore] " + path_ + ": key \"" + key + "\" has kind \"" + kindName +
                        "\" but holds " + (held ? held : readAs) + "; read as " +
                        (held ? "text" : readAs));
    }
    values[key] = std::move(value);
  }
  sqlite3_finalize(stmt);
  if (rc != SQLITE_DONE) {
    *error = LastError();
    return false;
  }
  SetCommitted(std::move(values));
  return true;
}

bool SqliteStore::Commit(const PrefChanges& changes) {
  auto run = [](sqlite3_stmt* stmt) {
    int rc = sqlite3_step(stmt);
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    return rc == SQLITE_DONE;
  };
  bool ok = Exec("BEGIN IMMEDIATE");
  if (ok && changes.clearAll) ok = Exec("DELETE FROM prefs");
  for (auto it = changes.writes.begin(); ok && it != changes.writes.end(); ++it) {
    const std::string& key = it->first;
    const std::optional<PrefValue>& value = it->second;
    sqlite3_stmt* stmt = value ? upsert_ : erase_;
    ok = sqlite3_bind_text64(stmt, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8) ==
         SQLITE_OK;
    if (ok && value) {
      ok =
          sqlite3_bind_text(stmt, 2, KindName(KindOfValue(*value)), -1, SQLITE_STATIC) == SQLITE_OK;
      if (const auto* s = std::get_if<std::string>(&*value)) {
        ok = ok && sqlite3_bind_text64(stmt, 3, s->data(), s->size(), SQLITE_STATIC, SQLITE_UTF8) ==
                       SQLITE_OK;
      } else if (const auto* i = std::get_if<int64_t>(&*value)) {
        ok = ok && sqlite3_bind_int64(stmt, 3, *i) == SQLITE_OK;
      } else {
        ok = ok && sqlite3_bind_double(stmt, 3, std::get<double>(*value)) == SQLITE_OK;
      }
    }
    ok = ok && run(stmt);
    if (!ok) {
      sqlite3_reset(stmt);
      sqlite3_clear_bindings(stmt);
    }
  }
  if (ok) ok = Exec("COMMIT");
  if (ok) {
    lastFlushError_.clear();
    return true;
  }
  std::string why = LastError();
  lastFlushError_ = why;
  if (!sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
  Debug::LogError("[SqliteStore] " + path_ +
                  ": flush failed, writes kept for the next one: " + why);
  return false;
}

}  // namespace rb
