// The store's values in an SQLite database: one row per key with its kind and value.
// Each Write is one transaction; the database runs in WAL mode, so a committed write
// survives a crash or kill -9 of the game.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/store/Store.h"

struct sqlite3;
struct sqlite3_stmt;

namespace dg {

class DataFolderLock;

class SqliteStoreBackend : public StoreBackend {
 public:
  // Why an open failed. Only NotAStore says anything about the file itself; the others are
  // the disk, the folder or another program, and leave the file as good as it was.
  enum class OpenError { None, NotAStore, Io, Busy };
  // How the file is opened.
  enum class Access {
    Normal,     // shared with other readers through the "-shm" file; created if missing
    Exclusive,  // for this game alone, with the WAL index in memory: needs no "-shm" room
    ReadOnly,   // read, never written
    Snapshot,   // the main file as it is, without locks or the WAL (a read-only mount)
  };

  // Opens `file` the given way, checks that it is a store of this game and reads every row.
  // Null on failure, with `kind` and a readable `error`. Rows that cannot be read as their
  // kind are logged and left out (and left in the file).
  static std::unique_ptr<SqliteStoreBackend> Open(const std::filesystem::path& file, Access access, OpenError* kind,
                                                  std::string* error);
  ~SqliteStoreBackend() override;

  // Keeps the data-folder lock for as long as the database is open.
  void HoldLock(std::unique_ptr<DataFolderLock> lock);
  const std::filesystem::path& file() const { return file_; }

  // Hands over the rows read at Open (a second call gives nothing).
  std::map<std::string, StoreValue, std::less<>> LoadAll() override;
  bool Write(const std::map<std::string, StoreValue, std::less<>>& changed,
             const std::set<std::string, std::less<>>& deleted, bool deleteAll) override;
  std::string lastError() const override { return lastError_; }
  bool writable() const override { return writable_; }
  void SetWaitForLocks(bool wait) override;
  bool lastWriteBusy() const override { return lastWriteBusy_; }

 private:
  struct OpenFailure {
    OpenError kind;
    std::string why;
  };
  static OpenFailure Failed(int code, std::string why);

  SqliteStoreBackend() = default;
  // The steps of Open, in order; each stops the open with what went wrong.
  std::optional<OpenFailure> OpenFile(Access access);
  // Reads the header: a new file gets the schema, a foreign database is refused.
  std::optional<OpenFailure> CreateSchemaIfNew();
  // The integrity check and the table's shape.
  std::optional<OpenFailure> Validate();
  std::optional<OpenFailure> LoadRows();
  // WAL and the prepared statements, once the file is known to be ours.
  std::optional<OpenFailure> SetJournal();
  bool Exec(const char* sql);
  bool Prepare();
  std::string Fail(const char* what);

  sqlite3* db_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* erase_ = nullptr;
  std::filesystem::path file_;
  std::map<std::string, StoreValue, std::less<>> loaded_;
  std::string lastError_;
  bool writable_ = true;
  bool lastWriteBusy_ = false;
  int busyTimeoutMs_ = -1;
  std::unique_ptr<DataFolderLock> lock_;
};

}  // namespace dg
