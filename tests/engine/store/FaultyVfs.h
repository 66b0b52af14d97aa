// An SQLite file system that fails the way real disks do: no room for the shared-memory
// file, a full disk, a read-only mount, files this user may not write. Installed as the
// default for as long as it lives, so the store under test meets it without knowing.
#pragma once

#include <set>
#include <string>

struct sqlite3_vfs;

namespace dgtest {

struct FaultyVfsFaults {
  // The shared-memory file cannot grow (SQLITE_IOERR_SHMSIZE), as on a full disk.
  bool shmFails = false;
  // Every write fails with SQLITE_FULL, and the shared-memory file cannot grow.
  bool diskFull = false;
  // Files open read-only, nothing can be created or deleted, the shared memory cannot open.
  bool readOnly = false;
  // File names (last path element) this user may not write.
  std::set<std::string> unwritable;
  // Writes to the main database file seen so far.
  int writes = 0;
  // Times SQLite slept waiting for a lock.
  int sleeps = 0;
};

class FaultyVfs : public FaultyVfsFaults {
 public:
  using Faults = FaultyVfsFaults;
  FaultyVfs();
  ~FaultyVfs();
  FaultyVfs(const FaultyVfs&) = delete;
  FaultyVfs& operator=(const FaultyVfs&) = delete;

  static FaultyVfs* current;

 private:
  sqlite3_vfs* real_;
};

}  // namespace dgtest
