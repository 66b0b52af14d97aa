// Opening the store file: the lock, the checks, and what to do when the file or the disk fails.
#include "engine/core/StoreFile.h"

#include <sqlite3.h>

#include <ctime>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/store/DataFolderLock.h"
#include "engine/store/SqliteStoreBackend.h"
#include "engine/core/StoreFlusher.h"

namespace dg::StoreFile {

namespace {

std::string UtcStamp() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  gmtime_r(&now, &tm);
  char buf[32];
  std::strftime(buf, sizeof buf, "%Y%m%dT%H%M%SZ", &tm);
  return buf;
}

// Moves the database and its write-ahead log out of the way; the path it went to, or empty.
std::filesystem::path MoveAside(const std::filesystem::path& file, std::string* error) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::path aside;
  for (int n = 0;; ++n) {
    aside = file;
    aside += ".corrupt-" + UtcStamp() + (n ? "-" + std::to_string(n) : "");
    if (!fs::exists(aside, ec)) break;
  }
  fs::rename(file, aside, ec);
  if (ec) {
    *error = ec.message();
    return {};
  }
  // The log belongs to the old file: replayed into a new one it would damage it.
  fs::path wal = file, walAside = aside;
  wal += "-wal";
  walAside += "-wal";
  if (fs::exists(wal, ec)) fs::rename(wal, walAside, ec);
  fs::path shm = file;
  shm += "-shm";
  fs::remove(shm, ec);
  return aside;
}

// Files of the store that exist but that this user cannot write (a run by another user
// left them): every save would fail, so it is said at once, with their names.
void ReportUnwritableFiles(const std::filesystem::path& file) {
  sqlite3_vfs* vfs = sqlite3_vfs_find(nullptr);
  if (!vfs) return;
  std::string names;
  for (const char* suffix : {"-wal", "-shm"}) {
    const std::string path = file.string() + suffix;
    int exists = 0, writable = 0;
    if (vfs->xAccess(vfs, path.c_str(), SQLITE_ACCESS_EXISTS, &exists) != SQLITE_OK || !exists) continue;
    if (vfs->xAccess(vfs, path.c_str(), SQLITE_ACCESS_READWRITE, &writable) == SQLITE_OK && writable) continue;
    names += (names.empty() ? "" : " and ") + path;
  }
  if (!names.empty())
    Log::Error("The store's files " + names +
               " cannot be written by this user; saving fails until they are removed or made writable");
}

using Backend = SqliteStoreBackend;

// Reads the store without ever writing it: its values, else the defaults. `why` says why it
// cannot be written, and is said once here.
OpenResult OpenForReading(Engine& engine, const std::filesystem::path& file, const std::string& why,
                          std::unique_ptr<DataFolderLock> lock) {
  Backend::OpenError kind;
  std::string readError;
  auto backend = Backend::Open(file, Backend::Access::ReadOnly, &kind, &readError);
  bool stale = false;
  if (!backend) {
    // A read-only mount without the "-shm" file: the main file is still readable as it is.
    backend = Backend::Open(file, Backend::Access::Snapshot, &kind, &readError);
    std::error_code ec;
    auto wal = file;
    wal += "-wal";
    stale = backend && std::filesystem::file_size(wal, ec) > 0 && !ec;
  }
  if (!backend) {
    Log::Error("The store " + file.string() + " cannot be used (" + why + ") nor read (" + readError +
               "); it is left as it is, and the game starts from defaults with changes of this run kept in memory only");
    return OpenResult::MemoryOnly;
  }
  Log::Error("The store " + file.string() + " cannot be written (" + why +
             "); its values are read, and changes of this run are kept in memory only" +
             (stale ? " (its last changes, in the -wal file, cannot be read)" : ""));
  backend->HoldLock(std::move(lock));
  engine.store().Open(std::move(backend));
  return OpenResult::ReadOnly;
}

}  // namespace

OpenResult Open(Engine& engine, const std::filesystem::path& dataDir) {
  engine.Service<StoreFlusher>();
  // Let go of any store this engine had, so its lock does not stand in its own way.
  engine.store().Open(nullptr);

  bool inUse = false;
  std::string lockError;
  auto lock = DataFolderLock::Acquire(dataDir / kLockName, &inUse, &lockError);
  if (!lock && inUse) {
    Log::Error("The data folder " + dataDir.string() +
               " is in use by another running Dragonguard; close that game first (or start with another --data-dir)");
    return OpenResult::InUse;
  }
  const auto file = dataDir / kFileName;
  ReportUnwritableFiles(file);
  // Without the lock another game might be writing: read the save, never write it.
  if (!lock) return OpenForReading(engine, file, "the data folder cannot be locked: " + lockError, nullptr);

  Backend::OpenError kind;
  std::string why;
  auto backend = Backend::Open(file, Backend::Access::Normal, &kind, &why);
  OpenResult result = OpenResult::Opened;
  if (!backend && kind == Backend::OpenError::Busy) {
    Log::Error("The store " + file.string() + " is locked by another program (" + why +
               "); it is left as it is, and progress of this run is kept in memory only");
    return OpenResult::MemoryOnly;
  }
  if (!backend && kind == Backend::OpenError::Io) {
    // The disk, not the file: a full disk has no room for the "-shm" file, so try without it.
    std::string exclusiveError;
    backend = Backend::Open(file, Backend::Access::Exclusive, &kind, &exclusiveError);
    if (!backend) return OpenForReading(engine, file, why, std::move(lock));
    Log::Warning("The store " + file.string() + " cannot be shared with other programs (" + why +
                 "); this game holds it alone, and changes that cannot be written yet are kept and retried");
  }
  if (backend && !backend->writable()) {
    backend.reset();
    return OpenForReading(engine, file, "the file is read-only", std::move(lock));
  }
  if (!backend) {
    std::string moveError;
    auto aside = MoveAside(file, &moveError);
    if (aside.empty()) {
      Log::Error("The store " + file.string() + " cannot be used (" + why + ") and cannot be moved aside (" +
                 moveError + "); it is left as it is and progress of this run is kept in memory only");
      return OpenResult::MemoryOnly;
    }
    Log::Error("The store " + file.string() + " cannot be used (" + why + "); it was moved to " + aside.string() +
               " and the game starts from defaults");
    backend = Backend::Open(file, Backend::Access::Normal, &kind, &why);
    if (!backend) {
      Log::Error("Cannot create a new store " + file.string() + " (" + why +
                 "); progress of this run is kept in memory only");
      return OpenResult::MemoryOnly;
    }
    result = OpenResult::MovedAside;
  }
  backend->HoldLock(std::move(lock));
  engine.store().Open(std::move(backend));
  return result;
}

}  // namespace dg::StoreFile
