// Opening the store file: the lock, the checks, and what to do when the file or the disk fails.
#include "engine/core/StoreFile.h"

#include <sqlite3.h>

#include <ctime>

#include "engine/core/Engine.h"
#include "engine/core/StoreFlusher.h"
#include "engine/log/Log.h"
#include "engine/store/DataFolderLock.h"
#include "engine/store/SqliteStoreBackend.h"
#include "engine/store/StoreRecovery.h"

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

OpenResult OpenBackend(Engine& engine, const std::filesystem::path& dataDir);

// Puts the changes an earlier run could not write into the store before anything reads it,
// and writes them now. The file goes only once they are in the store: until then it is what
// keeps them.
void ApplyRecovery(Store& store, const std::filesystem::path& file) {
  const auto recovery = StoreRecovery::PathFor(file);
  std::string error;
  auto changes = StoreRecovery::Read(recovery, error);
  if (!changes) {
    if (error.empty()) return;
    Log::Error("The recovery file cannot be used (" + error + "); it is left as it is for a look by hand");
    return;
  }
  store.Apply(*changes);
  auto remove = [recovery] {
    std::error_code ec;
    std::filesystem::remove(recovery, ec);
    if (ec) Log::Error("Cannot remove the recovery file " + recovery.string() + ": " + ec.message());
  };
  if (!store.dirty()) {
    remove();
    return;
  }
  store.OnceWritten([recovery, remove] {
    remove();
    Log::Message("The changes kept in " + recovery.string() + " by the last run are saved in the store");
  });
  if (!store.Flush())
    Log::Warning("The changes kept in " + recovery.string() +
                 " by the last run are played, and written to the store once it can be written");
}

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
    Log::Error(
        "The store " + file.string() + " cannot be used (" + why + ") nor read (" + readError +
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
  const OpenResult result = OpenBackend(engine, dataDir);
  if (result != OpenResult::InUse) ApplyRecovery(engine.store(), dataDir / kFileName);
  return result;
}

CloseResult Close(Engine& engine) {
  Store& store = engine.store();
  auto* backend = dynamic_cast<Backend*>(store.backend());
  // Memory-only and read-only stores keep their changes in memory by design, said at start.
  if (!backend || !backend->writable()) return CloseResult::Written;
  // A write that has just waited its time (the quit hooks' flush) is not waited for again.
  if (store.dirty() && !store.waitedInVain()) store.Flush(true);
  if (!store.dirty()) return CloseResult::Written;
  const auto recovery = StoreRecovery::PathFor(backend->file());
  const std::string why = backend->lastError();
  StoreChanges changes = store.TakeUnwritten();
  std::string error;
  if (!StoreRecovery::Write(recovery, changes, error)) {
    store.Apply(changes);
    Log::Error("Progress of this run could not be saved: the store " + backend->file().string() +
               " cannot be written (" + why + ") and the recovery file cannot be written either (" + error + ")");
    return CloseResult::Lost;
  }
  Log::Error("The store " + backend->file().string() + " could not be written before quitting (" + why +
             "); the unsaved progress is kept in " + recovery.string() + " and saved at the next start");
  return CloseResult::Recovered;
}

namespace {

OpenResult OpenBackend(Engine& engine, const std::filesystem::path& dataDir) {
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

}  // namespace

}  // namespace dg::StoreFile
