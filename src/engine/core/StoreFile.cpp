#include "engine/core/StoreFile.h"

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

}  // namespace

OpenResult Open(Engine& engine, const std::filesystem::path& dataDir) {
  engine.Service<StoreFlusher>();
  // Let go of any store this engine had, so its lock does not stand in its own way.
  engine.store().Open(nullptr);

  bool inUse = false;
  auto lock = DataFolderLock::Acquire(dataDir / kLockName, &inUse);
  if (!lock && inUse) {
    Log::Error("The data folder " + dataDir.string() +
               " is in use by another running Dragonguard; close that game first (or start with another --data-dir)");
    return OpenResult::InUse;
  }
  if (!lock) {
    Log::Error("Cannot lock the data folder " + dataDir.string() + "; progress of this run is kept in memory only");
    return OpenResult::MemoryOnly;
  }

  const auto file = dataDir / kFileName;
  SqliteStoreBackend::OpenError kind;
  std::string why;
  auto backend = SqliteStoreBackend::Open(file, &kind, &why);
  OpenResult result = OpenResult::Opened;
  if (!backend && kind == SqliteStoreBackend::OpenError::Busy) {
    Log::Error("The store " + file.string() + " is locked by another program (" + why +
               "); progress of this run is kept in memory only");
    return OpenResult::MemoryOnly;
  }
  if (!backend) {
    backend.reset();
    std::string moveError;
    auto aside = MoveAside(file, &moveError);
    if (aside.empty()) {
      Log::Error("The store " + file.string() + " cannot be used (" + why + ") and cannot be moved aside (" +
                 moveError + "); it is left as it is and progress of this run is kept in memory only");
      return OpenResult::MemoryOnly;
    }
    Log::Error("The store " + file.string() + " cannot be used (" + why + "); it was moved to " + aside.string() +
               " and the game starts from defaults");
    backend = SqliteStoreBackend::Open(file, &kind, &why);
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
