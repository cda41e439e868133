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
  // database or whose `prefs` table has another shape.
  static std::unique_ptr<SqliteStore> Open(const std::string& path, std::string* error);
  ~SqliteStore() override;

  SqliteStore(const SqliteStore&) = delete;
  SqliteStore& operator=(const SqliteStore&) = delete;

  const std::string& Path() const { return path_; }
  // How long a flush waits for another connection holding the file's lock (default 2000).
  void SetBusyTimeout(int milliseconds);

 protected:
  bool Commit(const PrefChanges& changes) override;

 private:
  SqliteStore(sqlite3* db, std::string path);
  bool Prepare(std::string* error);
  bool LoadAll(std::string* error);
  bool Exec(const char* sql);
  std::string LastError() const;

  sqlite3* db_;
  std::string path_;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
};

}  // namespace rb
