// The preference store on SQLite. Values are cached in memory at open; a flush is one
// transaction written with prepared statements.
//
// Journal: the classic rollback journal (DELETE) rather than WAL. One connection writes, so WAL's
// concurrent readers buy nothing, and between flushes the save is one self-contained file that
// can be copied or inspected without -wal/-shm companions. In this mode the commit point is the
// journal's deletion, so synchronous=EXTRA (FULL plus a sync of the folder after the unlink)
// makes a flush durable when it returns; a crash mid-flush leaves a hot journal that the next
// open rolls back, so a flush is either all there or not at all.
#include "sqlite/SqliteStore.h"

#include <sqlite3.h>

#include <strings.h>
#include <array>

#include "platform/Debug.h"

namespace rb {
namespace {

constexpr int kDefaultBusyTimeoutMs = 2000;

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
  std::string reason;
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

  // The system library reads "file:..." names as URIs with options; a path stays a path.
  const std::string fileName = path.rfind("file:", 0) == 0 ? "./" + path : path;
  sqlite3* db = nullptr;
  int rc =
      sqlite3_open_v2(fileName.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  if (rc != SQLITE_OK) {
    std::string why = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close_v2(db);
    return fail(why);
  }
  // From here the store owns the connection and closes it on every way out.
  std::unique_ptr<SqliteStore> store(new SqliteStore(db, path));
  sqlite3_extended_result_codes(db, 1);
  sqlite3_busy_timeout(db, kDefaultBusyTimeoutMs);

  // The first statement that reads the file is where a non-database shows itself.
  std::string mode;
  if (!QueryText(db, "PRAGMA journal_mode=DELETE", &mode)) return fail(sqlite3_errmsg(db));
  if (!Same(mode, "delete")) return fail("cannot use the rollback journal (mode " + mode + ")");
  if (sqlite3_db_readonly(db, "main") == 1) return fail("the file is read-only");
  std::string sync;
  if (!QueryText(db, "PRAGMA synchronous=EXTRA", nullptr) ||
      !QueryText(db, "PRAGMA synchronous", &sync)) {
    return fail(sqlite3_errmsg(db));
  }
  if (sync != "3") return fail("cannot make flushes durable (synchronous " + sync + ")");

  int shape = CheckShape(db, &reason);
  if (shape < 0) return fail(reason);
  if (shape == 1 &&
      !store->Exec(
          "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value)")) {
    return fail(store->LastError());
  }
  if (!store->Prepare(&reason)) return fail(reason);
  // A write that is rolled back at once: finds a folder where the journal cannot be made
  // now rather than at the first save.
  const char* probe = "INSERT OR REPLACE INTO prefs (key, kind, value) VALUES ('', 'string', '')";
  bool writable = store->Exec("BEGIN IMMEDIATE") && store->Exec(probe);
  if (!writable) {
    reason = store->LastError();
    if (!sqlite3_get_autocommit(db)) store->Exec("ROLLBACK");
    return fail("cannot write: " + reason);
  }
  if (!store->Exec("ROLLBACK")) return fail(store->LastError());
  if (!store->LoadAll(&reason)) return fail(reason);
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
    std::optional<PrefKind> kind = KindFromName(ColumnString(stmt, 1));
    int type = sqlite3_column_type(stmt, 2);
    if (kind == PrefKind::String && type == SQLITE_TEXT) {
      values[key] = ColumnString(stmt, 2);
    } else if (kind == PrefKind::Int && type == SQLITE_INTEGER) {
      values[key] = static_cast<int64_t>(sqlite3_column_int64(stmt, 2));
    } else if (kind == PrefKind::Float && type == SQLITE_FLOAT) {
      values[key] = sqlite3_column_double(stmt, 2);
    } else {
      // Left in the file untouched: reads give the default until the game writes the key.
      Debug::LogError("[SqliteStore] " + path_ + ": key \"" + key + "\" has kind \"" +
                      ColumnString(stmt, 1) + "\" and a value that does not match it; ignored");
    }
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
  if (ok) return true;
  std::string why = LastError();
  if (!sqlite3_get_autocommit(db_)) Exec("ROLLBACK");
  Debug::LogError("[SqliteStore] " + path_ +
                  ": flush failed, writes kept for the next one: " + why);
  return false;
}

}  // namespace rb
