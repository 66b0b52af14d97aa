// The SQLite store: opening in its four ways, reading every row, writing in one transaction.
#include "engine/store/SqliteStoreBackend.h"

#include <sqlite3.h>

#include <cctype>
#include <limits>
#include <optional>

#include "engine/log/Log.h"
#include "engine/store/DataFolderLock.h"

namespace dg {

namespace {
// "DGRD": marks a database as this game's store, so a foreign file is never taken for one.
constexpr int kApplicationId = 0x44475244;
constexpr int kSchemaVersion = 1;
// How long a patient write (opening, quitting) waits for another program to let go.
constexpr int kBusyTimeoutMs = 2000;
enum Kind { kInt = 0, kFloat = 1, kString = 2 };

// What a failed call says about the file: only "not a database" and damage are the file's
// fault; everything else (I/O, a full disk, permissions, memory) is the machine's.
SqliteStoreBackend::OpenError Classify(int code) {
  switch (code & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return SqliteStoreBackend::OpenError::Busy;
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT: return SqliteStoreBackend::OpenError::NotAStore;
    default: return SqliteStoreBackend::OpenError::Io;
  }
}

// `file` as an SQLite URI (for its query parameters), with every unusual byte escaped.
std::string FileUri(const std::filesystem::path& file) {
  static const char* hex = "0123456789ABCDEF";
  std::string uri = "file:";
  for (char ch : std::filesystem::absolute(file).string()) {
    const auto c = static_cast<unsigned char>(ch);
    if (std::isalnum(c) || c == '/' || c == '-' || c == '_' || c == '.' || c == '~') {
      uri += static_cast<char>(c);
    } else {
      uri += '%';
      uri += hex[c >> 4];
      uri += hex[c & 15];
    }
  }
  return uri;
}

// One integer result of a pragma or query; nullopt on error.
std::optional<int64_t> QueryInt(sqlite3* db, const char* sql, int* code) {
  sqlite3_stmt* st = nullptr;
  *code = sqlite3_prepare_v2(db, sql, -1, &st, nullptr);
  if (*code != SQLITE_OK) return std::nullopt;
  std::optional<int64_t> out;
  *code = sqlite3_step(st);
  if (*code == SQLITE_ROW) {
    out = sqlite3_column_int64(st, 0);
    *code = SQLITE_OK;
  }
  sqlite3_finalize(st);
  return out;
}
}  // namespace

std::unique_ptr<SqliteStoreBackend> SqliteStoreBackend::Open(const std::filesystem::path& file, Access access,
                                                             OpenError* kind, std::string* error) {
  std::unique_ptr<SqliteStoreBackend> b(new SqliteStoreBackend());
  b->file_ = file;
  b->writable_ = access == Access::Normal || access == Access::Exclusive;
  std::optional<OpenFailure> failure = b->OpenFile(access);
  if (!failure) failure = b->CreateSchemaIfNew();
  if (!failure) failure = b->Validate();
  if (!failure) failure = b->LoadRows();
  if (!failure) failure = b->SetJournal();
  if (failure) {
    *kind = failure->kind;
    *error = std::move(failure->why);
    return nullptr;
  }
  *kind = OpenError::None;
  return b;
}

SqliteStoreBackend::OpenFailure SqliteStoreBackend::Failed(int code, std::string why) {
  return {Classify(code), std::move(why)};
}

std::optional<SqliteStoreBackend::OpenFailure> SqliteStoreBackend::OpenFile(Access access) {
  int code = SQLITE_OK;
  switch (access) {
    case Access::Normal:
      code = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
      break;
    case Access::Exclusive: code = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READWRITE, nullptr); break;
    case Access::ReadOnly: code = sqlite3_open_v2(file_.c_str(), &db_, SQLITE_OPEN_READONLY, nullptr); break;
    case Access::Snapshot:
      code = sqlite3_open_v2((FileUri(file_) + "?immutable=1").c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI,
                             nullptr);
      break;
  }
  if (code != SQLITE_OK) return Failed(code, db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code));
  sqlite3_extended_result_codes(db_, 1);
  // Another program reading the file (a backup, the sqlite3 shell) only delays opening.
  SetWaitForLocks(true);
  // Set before the first read, this keeps the WAL index in the game's memory instead of the
  // "-shm" file, which a full disk has no room for.
  if (access == Access::Exclusive && !Exec("PRAGMA locking_mode=EXCLUSIVE"))
    return Failed(sqlite3_extended_errcode(db_), lastError_);
  return std::nullopt;
}

std::optional<SqliteStoreBackend::OpenFailure> SqliteStoreBackend::CreateSchemaIfNew() {
  int code = SQLITE_OK;
  // The first statements read the header: a file that is not a database fails here.
  auto appId = QueryInt(db_, "PRAGMA application_id", &code);
  if (!appId) return Failed(code, sqlite3_errmsg(db_));
  auto tables = QueryInt(db_, "SELECT count(*) FROM sqlite_master", &code);
  if (!tables) return Failed(code, sqlite3_errmsg(db_));
  if (*tables != 0 || *appId != 0) {
    if (*appId != kApplicationId) return OpenFailure{OpenError::NotAStore, "the database is not a Dragonguard store"};
    return std::nullopt;
  }
  if (!writable_) return OpenFailure{OpenError::Io, "there is no store to read"};
  if (!Exec("BEGIN IMMEDIATE") ||
      !Exec("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, value) WITHOUT ROWID") ||
      !Exec(("PRAGMA application_id=" + std::to_string(kApplicationId)).c_str()) ||
      !Exec(("PRAGMA user_version=" + std::to_string(kSchemaVersion)).c_str()) || !Exec("COMMIT")) {
    // A new store that could not be made is the disk's fault, whatever SQLite calls it.
    const int why = sqlite3_extended_errcode(db_);
    return OpenFailure{Classify(why) == OpenError::Busy ? OpenError::Busy : OpenError::Io,
                       "cannot create the store: " + lastError_};
  }
  return std::nullopt;
}

std::optional<SqliteStoreBackend::OpenFailure> SqliteStoreBackend::Validate() {
  int code = SQLITE_OK;
  auto bad = QueryInt(db_, "SELECT count(*) FROM pragma_quick_check WHERE quick_check <> 'ok'", &code);
  if (!bad) return Failed(code, sqlite3_errmsg(db_));
  if (*bad != 0) return OpenFailure{OpenError::NotAStore, "the database failed its integrity check"};
  // The table's shape: without its primary key it would keep duplicate rows.
  auto shape = QueryInt(db_,
                        "SELECT count(*) = 3 AND sum(name = 'key' AND pk = 1) = 1 AND sum(pk > 0) = 1 AND "
                        "sum(name IN ('kind', 'value')) = 2 FROM pragma_table_info('prefs')",
                        &code);
  if (!shape) return Failed(code, sqlite3_errmsg(db_));
  if (*shape != 1) return OpenFailure{OpenError::NotAStore, "the store table is missing or has the wrong shape"};
  return std::nullopt;
}

std::optional<SqliteStoreBackend::OpenFailure> SqliteStoreBackend::LoadRows() {
  sqlite3_stmt* st = nullptr;
  int code = sqlite3_prepare_v2(db_, "SELECT key, kind, value FROM prefs", -1, &st, nullptr);
  if (code != SQLITE_OK) {
    std::string why = sqlite3_errmsg(db_);
    if ((code & 0xFF) != SQLITE_ERROR) return Failed(code, why);
    return OpenFailure{OpenError::NotAStore, "the store table is missing or malformed: " + why};
  }
  while ((code = sqlite3_step(st)) == SQLITE_ROW) {
    const char* k = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
    std::string key = k ? std::string(k, static_cast<size_t>(sqlite3_column_bytes(st, 0))) : std::string();
    int valueType = sqlite3_column_type(st, 2);
    switch (sqlite3_column_int(st, 1)) {
      case kInt: {
        int64_t v = sqlite3_column_int64(st, 2);
        if (valueType == SQLITE_INTEGER && v >= std::numeric_limits<int32_t>::min() &&
            v <= std::numeric_limits<int32_t>::max()) {
          loaded_.emplace(std::move(key), static_cast<int32_t>(v));
          continue;
        }
        break;
      }
      case kFloat:
        if (valueType == SQLITE_FLOAT || valueType == SQLITE_INTEGER) {
          loaded_.emplace(std::move(key), static_cast<float>(sqlite3_column_double(st, 2)));
          continue;
        }
        // SQLite keeps a NaN as NULL.
        if (valueType == SQLITE_NULL) {
          loaded_.emplace(std::move(key), std::numeric_limits<float>::quiet_NaN());
          continue;
        }
        break;
      case kString:
        if (valueType == SQLITE_TEXT) {
          const char* t = reinterpret_cast<const char*>(sqlite3_column_text(st, 2));
          loaded_.emplace(std::move(key), std::string(t, static_cast<size_t>(sqlite3_column_bytes(st, 2))));
          continue;
        }
        break;
      default: break;
    }
    Log::Error("Store " + file_.string() + ": the value of key \"" + key +
               "\" does not match its kind; the key reads as missing (the row is kept in the file)");
  }
  sqlite3_finalize(st);
  if (code != SQLITE_DONE) return Failed(code, sqlite3_errmsg(db_));
  return std::nullopt;
}

std::optional<SqliteStoreBackend::OpenFailure> SqliteStoreBackend::SetJournal() {
  // Only now, with the file known to be ours, is it changed. WAL: a commit is a single
  // append, durable against a crash of the game; NORMAL syncs at checkpoints, which keeps a
  // flush cheap enough to run at the end of any frame.
  if (sqlite3_db_readonly(db_, "main") == 1) {
    // A write-protected file is not a damaged one: keep its values and the changes in memory.
    writable_ = false;
  } else if (!Exec("PRAGMA journal_mode=WAL") || !Exec("PRAGMA synchronous=NORMAL")) {
    return Failed(sqlite3_extended_errcode(db_), lastError_);
  }
  if (!Prepare()) return Failed(sqlite3_extended_errcode(db_), lastError_);
  return std::nullopt;
}

SqliteStoreBackend::~SqliteStoreBackend() {
  sqlite3_finalize(upsert_);
  sqlite3_finalize(erase_);
  if (db_) sqlite3_close_v2(db_);
}

void SqliteStoreBackend::SetWaitForLocks(bool wait) {
  const int ms = wait ? kBusyTimeoutMs : 0;
  if (ms == busyTimeoutMs_) return;
  sqlite3_busy_timeout(db_, ms);
  busyTimeoutMs_ = ms;
}

void SqliteStoreBackend::HoldLock(std::unique_ptr<DataFolderLock> lock) { lock_ = std::move(lock); }

std::string SqliteStoreBackend::Fail(const char* what) {
  lastError_ = std::string(what) + ": " + sqlite3_errmsg(db_);
  return lastError_;
}

bool SqliteStoreBackend::Exec(const char* sql) {
  char* msg = nullptr;
  if (sqlite3_exec(db_, sql, nullptr, nullptr, &msg) == SQLITE_OK) return true;
  lastError_ = msg ? msg : sqlite3_errmsg(db_);
  sqlite3_free(msg);
  return false;
}

bool SqliteStoreBackend::Prepare() {
  if (sqlite3_prepare_v3(db_, "INSERT OR REPLACE INTO prefs(key, kind, value) VALUES(?1, ?2, ?3)", -1,
                         SQLITE_PREPARE_PERSISTENT, &upsert_, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v3(db_, "DELETE FROM prefs WHERE key = ?1", -1, SQLITE_PREPARE_PERSISTENT, &erase_, nullptr) !=
          SQLITE_OK) {
    Fail("cannot prepare the store statements");
    return false;
  }
  return true;
}

std::map<std::string, StoreValue, std::less<>> SqliteStoreBackend::LoadAll() { return std::move(loaded_); }

bool SqliteStoreBackend::Write(const std::map<std::string, StoreValue, std::less<>>& changed,
                               const std::set<std::string, std::less<>>& deleted, bool deleteAll) {
  lastWriteBusy_ = false;
  if (!writable_) {
    lastError_ = "the store is read-only";
    return false;
  }
  if (!Exec("BEGIN IMMEDIATE")) {
    lastWriteBusy_ = Classify(sqlite3_extended_errcode(db_)) == OpenError::Busy;
    lastError_ = "cannot begin a write: " + lastError_;
    return false;
  }
  auto step = [&](sqlite3_stmt* st) {
    int rc = sqlite3_step(st);
    sqlite3_reset(st);
    sqlite3_clear_bindings(st);
    return rc == SQLITE_DONE;
  };
  bool ok = !deleteAll || Exec("DELETE FROM prefs");
  for (auto it = deleted.begin(); ok && it != deleted.end(); ++it) {
    sqlite3_bind_text(erase_, 1, it->data(), static_cast<int>(it->size()), SQLITE_STATIC);
    ok = step(erase_) || (Fail("cannot delete a key"), false);
  }
  for (auto it = changed.begin(); ok && it != changed.end(); ++it) {
    sqlite3_bind_text(upsert_, 1, it->first.data(), static_cast<int>(it->first.size()), SQLITE_STATIC);
    if (auto* i = std::get_if<int32_t>(&it->second)) {
      sqlite3_bind_int(upsert_, 2, kInt);
      sqlite3_bind_int(upsert_, 3, *i);
    } else if (auto* f = std::get_if<float>(&it->second)) {
      sqlite3_bind_int(upsert_, 2, kFloat);
      sqlite3_bind_double(upsert_, 3, *f);
    } else {
      const auto& s = std::get<std::string>(it->second);
      sqlite3_bind_int(upsert_, 2, kString);
      sqlite3_bind_text(upsert_, 3, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
    }
    ok = step(upsert_) || (Fail("cannot write a key"), false);
  }
  if (ok && Exec("COMMIT")) return true;
  lastWriteBusy_ = Classify(sqlite3_extended_errcode(db_)) == OpenError::Busy;
  std::string why = lastError_;
  Exec("ROLLBACK");
  lastError_ = why;
  return false;
}

}  // namespace dg
