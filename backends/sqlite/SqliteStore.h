// The player's preference store in one SQLite file: table `prefs` (key, kind, value), so a save
// can be read with `sqlite3 FILE "select key, value from prefs"`.
#pragma once

#include <memory>
#include <string>

#include "platform/BufferedStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace rb {

class SqliteStore final : public BufferedStore {
 public:
  // Creates the file and its table when missing. Returns null, with a one-line reason in
  // `error` (or the log when `error` is null), for a file that is not a writable SQLite
  // database or whose `prefs` table has another shape. A damaged database (a page that fails
  // the integrity check) is never written into: it is moved aside to
  // "<path>.damaged-YYYYMMDD-HHMMSS" and a new store is started in its place (see Notice()).
  static std::unique_ptr<SqliteStore> Open(const std::string& path, std::string* error);
  ~SqliteStore() override;

  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  const std::string& Path() const { return path_; }
  // How long a flush waits for another connection holding the file's lock (default 2000).
  void SetBusyTimeout(int milliseconds);
  // What the player should be told about how the store was opened, in one line: the damaged
  // file that was set aside. Empty after an ordinary open.
  const std::string& Notice() const { return notice_; }
  // Why the last flush failed; empty after one that succeeded.
  const std::string& LastFlushError() const { return lastFlushError_; }

 protected:
  bool Commit(const PrefChanges& changes) override;

 private:
  SqliteStore(sqlite3* db, std::string path);
  // Open without the damage handling; `damaged` tells a corrupt database from other refusals.
  static std::unique_ptr<SqliteStore> OpenFile(const std::string& path, std::string& why,
                                               bool& damaged);
  bool Prepare(std::string* error);
  bool LoadAll(std::string* error);
  bool Exec(const char* sql);
  std::string LastError() const;

  sqlite3* db_;
  std::string path_;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  std::string notice_;
  std::string lastFlushError_;
};

}  // namespace rb
