// The failing file system: a thin wrapper over SQLite's own that injects disk errors.
#include "engine/store/FaultyVfs.h"

#include <sqlite3.h>

#include <cstring>
#include <filesystem>

namespace dgtest {

// Puts itself in front of SQLite's default VFS, passes calls through to it and returns error codes
// where a fault is switched on. The constructor fills a VFS table and a file method table and
// registers them as the default, so connections opened afterwards come through Open and then
// through the method wrappers. The wrappers are plain functions without an object of their own, so
// they reach the faults through current. That pointer and both tables are shared, which allows one
// FaultyVfs at a time.
FaultyVfs* FaultyVfs::current = nullptr;

namespace {

// SQLite allocates this and sees it as a sqlite3_file, so base has to stay the first member for
// the casts to hold. The real VFS's own file object lies directly behind it in the same block, and
// real points there.
struct File {
  sqlite3_file base;
  sqlite3_file* real;
  bool main;
};

// Both tables are static because SQLite keeps pointers to them while a connection is open, which
// can be longer than the FaultyVfs object lives.
sqlite3_vfs g_vfs;
sqlite3_io_methods g_methods;
sqlite3_vfs* g_real = nullptr;

// Files still open when the faults are gone behave as on a healthy disk.
FaultyVfs::Faults& F() {
  static FaultyVfs::Faults healthy;
  return FaultyVfs::current ? *FaultyVfs::current : healthy;
}
sqlite3_file* R(sqlite3_file* f) { return reinterpret_cast<File*>(f)->real; }

int Close(sqlite3_file* f) {
  // The real file has no methods if its open failed, and then there is nothing to close.
  int rc = R(f)->pMethods ? R(f)->pMethods->xClose(R(f)) : SQLITE_OK;
  return rc;
}
int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 o) { return R(f)->pMethods->xRead(R(f), p, n, o); }
int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 o) {
  // Checked before the real write, so nothing reaches the disk. Reads are still passed on, which
  // is how a save stays readable on a full disk.
  if (F().diskFull) return SQLITE_FULL;
  if (F().readOnly) return SQLITE_READONLY;
  if (reinterpret_cast<File*>(f)->main) ++F().writes;
  return R(f)->pMethods->xWrite(R(f), p, n, o);
}
int Truncate(sqlite3_file* f, sqlite3_int64 s) { return R(f)->pMethods->xTruncate(R(f), s); }
int Sync(sqlite3_file* f, int flags) { return R(f)->pMethods->xSync(R(f), flags); }
int FileSize(sqlite3_file* f, sqlite3_int64* s) { return R(f)->pMethods->xFileSize(R(f), s); }
int Lock(sqlite3_file* f, int l) { return R(f)->pMethods->xLock(R(f), l); }
int Unlock(sqlite3_file* f, int l) { return R(f)->pMethods->xUnlock(R(f), l); }
int CheckReserved(sqlite3_file* f, int* out) { return R(f)->pMethods->xCheckReservedLock(R(f), out); }
int FileControl(sqlite3_file* f, int op, void* arg) { return R(f)->pMethods->xFileControl(R(f), op, arg); }
int SectorSize(sqlite3_file* f) { return R(f)->pMethods->xSectorSize(R(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return R(f)->pMethods->xDeviceCharacteristics(R(f)); }
// Write-ahead logging keeps its index in this shared memory. A full disk fails here too, as the
// file behind it could not grow, while a read-only one reports that it cannot be opened.
int ShmMap(sqlite3_file* f, int pg, int sz, int extend, void volatile** p) {
  if (F().shmFails || F().diskFull) return SQLITE_IOERR_SHMSIZE;
  if (F().readOnly) return SQLITE_CANTOPEN;
  return R(f)->pMethods->xShmMap(R(f), pg, sz, extend, p);
}
int ShmLock(sqlite3_file* f, int o, int n, int flags) { return R(f)->pMethods->xShmLock(R(f), o, n, flags); }
void ShmBarrier(sqlite3_file* f) { R(f)->pMethods->xShmBarrier(R(f)); }
int ShmUnmap(sqlite3_file* f, int del) { return R(f)->pMethods->xShmUnmap(R(f), del); }
int Fetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return R(f)->pMethods->xFetch(R(f), o, n, p); }
int Unfetch(sqlite3_file* f, sqlite3_int64 o, void* p) { return R(f)->pMethods->xUnfetch(R(f), o, p); }

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* outFlags) {
  auto* file = reinterpret_cast<File*>(f);
  // The bytes after this struct belong to the real file. They exist because szOsFile was enlarged
  // by sizeof(File).
  file->real = reinterpret_cast<sqlite3_file*>(file + 1);
  file->main = (flags & SQLITE_OPEN_MAIN_DB) != 0;
  // A read-only mount does not refuse the open but turns it into a read-only one. The create flag
  // has to go as well, since SQLite allows it only together with read-write. The real open then
  // reports the mode it used through outFlags.
  if (F().readOnly && (flags & SQLITE_OPEN_READWRITE)) {
    flags &= ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    flags |= SQLITE_OPEN_READONLY;
  }
  int rc = g_real->xOpen(g_real, name, file->real, flags, outFlags);
  // SQLite calls xClose whenever pMethods is set, even after a failed open. Following the real
  // file's pointer keeps that rule for the wrapper.
  f->pMethods = file->real->pMethods ? &g_methods : nullptr;
  return rc;
}
int Delete(sqlite3_vfs*, const char* name, int syncDir) {
  if (F().readOnly) return SQLITE_IOERR_DELETE;
  return g_real->xDelete(g_real, name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
  int rc = g_real->xAccess(g_real, name, flags, out);
  // Changes the answer to "can this be written" alone. Questions about existence keep the real
  // result, so an unwritable file is still seen to be there. The path is cut to its file name to
  // match entries such as "prefs.sqlite-wal".
  if (rc == SQLITE_OK && flags == SQLITE_ACCESS_READWRITE &&
      (F().readOnly || F().unwritable.count(std::filesystem::path(name).filename().string())))
    *out = 0;
  return rc;
}
int FullPathname(sqlite3_vfs*, const char* name, int n, char* out) {
  return g_real->xFullPathname(g_real, name, n, out);
}
void* DlOpen(sqlite3_vfs*, const char* name) { return g_real->xDlOpen(g_real, name); }
void DlError(sqlite3_vfs*, int n, char* msg) { g_real->xDlError(g_real, n, msg); }
void (*DlSym(sqlite3_vfs*, void* h, const char* sym))(void) { return g_real->xDlSym(g_real, h, sym); }
void DlClose(sqlite3_vfs*, void* h) { g_real->xDlClose(g_real, h); }
int Randomness(sqlite3_vfs*, int n, char* out) { return g_real->xRandomness(g_real, n, out); }
int Sleep(sqlite3_vfs*, int us) {
  // Counted and then really slept, so timing stays as it would be without the wrapper.
  ++F().sleeps;
  return g_real->xSleep(g_real, us);
}
int CurrentTime(sqlite3_vfs*, double* t) { return g_real->xCurrentTime(g_real, t); }
int GetLastError(sqlite3_vfs*, int n, char* out) { return g_real->xGetLastError(g_real, n, out); }
int CurrentTimeInt64(sqlite3_vfs*, sqlite3_int64* t) { return g_real->xCurrentTimeInt64(g_real, t); }

}  // namespace

// Looking up a null name gives the current default VFS, which is kept both for passing calls on
// and for the destructor to put back.
FaultyVfs::FaultyVfs() : real_(sqlite3_vfs_find(nullptr)) {
  current = this;
  g_real = real_;
  // Filled by position, so the order must follow SQLite's struct. Version 3 tells SQLite that the
  // shared memory and the Fetch and Unfetch entries are present.
  g_methods = sqlite3_io_methods{3,
                                 Close,
                                 Read,
                                 Write,
                                 Truncate,
                                 Sync,
                                 FileSize,
                                 Lock,
                                 Unlock,
                                 CheckReserved,
                                 FileControl,
                                 SectorSize,
                                 DeviceCharacteristics,
                                 ShmMap,
                                 ShmLock,
                                 ShmBarrier,
                                 ShmUnmap,
                                 Fetch,
                                 Unfetch};
  // Starts from a copy so that values such as the longest path length match the real VFS. The
  // function pointers set below then replace the copied ones.
  g_vfs = *real_;
  // Version 2 ends with xCurrentTimeInt64. The system call entries of version 3 are not wrapped,
  // so they are not offered.
  g_vfs.iVersion = 2;
  // SQLite allocates this many bytes per file: the wrapper's struct followed by whatever the real
  // VFS needs.
  g_vfs.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
  // The copied link belongs to the real VFS's place in SQLite's list. Registering sets a new one.
  g_vfs.pNext = nullptr;
  g_vfs.zName = "dgtest-faulty";
  g_vfs.pAppData = nullptr;
  g_vfs.xOpen = Open;
  g_vfs.xDelete = Delete;
  g_vfs.xAccess = Access;
  g_vfs.xFullPathname = FullPathname;
  g_vfs.xDlOpen = DlOpen;
  g_vfs.xDlError = DlError;
  g_vfs.xDlSym = DlSym;
  g_vfs.xDlClose = DlClose;
  g_vfs.xRandomness = Randomness;
  g_vfs.xSleep = Sleep;
  g_vfs.xCurrentTime = CurrentTime;
  g_vfs.xGetLastError = GetLastError;
  g_vfs.xCurrentTimeInt64 = CurrentTimeInt64;
  // The 1 makes this the default, so code that opens a database without naming a VFS gets the
  // faults too.
  sqlite3_vfs_register(&g_vfs, 1);
}

FaultyVfs::~FaultyVfs() {
  sqlite3_vfs_unregister(&g_vfs);
  // Registering the real VFS again does not add it twice but makes it the default once more.
  // Connections still open keep using the wrapper, and with current cleared below they get the
  // healthy settings.
  sqlite3_vfs_register(real_, 1);
  current = nullptr;
}

}  // namespace dgtest
