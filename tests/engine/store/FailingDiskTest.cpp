// A failing disk or folder never costs the save: a full disk, a read-only mount, a lock file
// that cannot be made and files left by another user keep the file where it is and its values
// in play.
#include <sqlite3.h>

#include <filesystem>

#include "engine/core/StoreFile.h"
#include "engine/store/FaultyVfs.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

namespace {

using dg::StoreFile::OpenResult;
namespace fs = std::filesystem;

// Writes a healthy save, breaks the disk or folder in one particular way, opens the store again
// and checks what is read, what is logged and what reaches the file. Faults come from FaultyVfs,
// from a lock file that cannot be made, or from a second SQLite connection that holds the store. A
// FaultyVfs has to exist before Open(), since SQLite picks its file layer when a connection opens.
// Reopening at the end of a test tells values that were saved from values that lived in memory.
class FailingDiskTest : public dgtest::EngineTest {
 protected:
  // Runs before dir and the engine are destroyed, so the store lets go of its file while both
  // still exist.
  ~FailingDiskTest() override { Close(); }
  fs::path file() const { return dir.path() / dg::StoreFile::kFileName; }
  OpenResult Open() { return dg::StoreFile::Open(engine(), dir.path()); }
  void Close() { engine().store().Open(nullptr); }
  // A healthy save from an earlier run, closed cleanly.
  void SaveLevel(int level) {
    // A failed ASSERT returns from this helper alone, and the calling test carries on.
    ASSERT_EQ(Open(), OpenResult::Opened);
    engine().store().SetInt("ROOM_CUR_LEVEL", level);
    ASSERT_TRUE(engine().store().Flush());
    Close();
  }
  bool AnythingMovedAside() const {
    for (const auto& e : fs::directory_iterator(dir.path()))
      if (e.path().filename().string().find(".corrupt") != std::string::npos) return true;
    return false;
  }

  dgtest::TempDir dir;
};

TEST_F(FailingDiskTest, AFullDiskAtStartKeepsTheSaveAndWritesItOnceThereIsRoom) {
  SaveLevel(37);
  {
    dgtest::FaultyVfs disk;
    disk.diskFull = true;
    ASSERT_EQ(Open(), OpenResult::Opened);
    EXPECT_FALSE(AnythingMovedAside());
    EXPECT_EQ(engine().store().GetInt("ROOM_CUR_LEVEL", 0), 37);
    // FaultyVfs refuses shared memory on a full disk as well as writes, and the store has to open
    // without it.
    EXPECT_TRUE(log.Contains(dg::LogLevel::Warning, "cannot be shared with other programs"));

    engine().store().SetInt("ROOM_CUR_LEVEL", 38);
    EXPECT_FALSE(engine().store().Flush());
    EXPECT_EQ(log.Count(dg::LogLevel::Error, "Saving failed"), 1u);
    disk.diskFull = false;
    // No value is set again in between: the failed Flush kept 38 pending, and this one writes it.
    EXPECT_TRUE(engine().store().Flush());
    // Closed inside the block, so the connection ends before the disk it was opened through.
    Close();
  }
  ASSERT_EQ(Open(), OpenResult::Opened);
  EXPECT_EQ(engine().store().GetInt("ROOM_CUR_LEVEL", 0), 38);
}

TEST_F(FailingDiskTest, NoRoomForTheSharedMemoryFileIsNotADamagedStore) {
  SaveLevel(12);
  dgtest::FaultyVfs disk;
  // Ordinary writes still work here, so unlike on the full disk the Flush below succeeds.
  disk.shmFails = true;
  ASSERT_EQ(Open(), OpenResult::Opened);
  EXPECT_FALSE(AnythingMovedAside());
  EXPECT_EQ(engine().store().GetInt("ROOM_CUR_LEVEL", 0), 12);
  engine().store().SetInt("ROOM_CUR_LEVEL", 13);
  EXPECT_TRUE(engine().store().Flush());
}

TEST_F(FailingDiskTest, AReadOnlyMountIsReadAndNeverWritten) {
  SaveLevel(21);
  dgtest::FaultyVfs disk;
  disk.readOnly = true;
  ASSERT_EQ(Open(), OpenResult::ReadOnly);
  EXPECT_FALSE(AnythingMovedAside());
  EXPECT_EQ(engine().store().GetInt("ROOM_CUR_LEVEL", 0), 21);
  EXPECT_EQ(log.Count(dg::LogLevel::Error, "changes of this run are kept in memory only"), 1u);

  engine().store().SetInt("ROOM_CUR_LEVEL", 22);
  // Flush reports that nothing was saved, yet the new value stays readable for the rest of the
  // run.
  EXPECT_FALSE(engine().store().Flush());
  Step(3);
  EXPECT_EQ(engine().store().GetInt("ROOM_CUR_LEVEL", 0), 22);
  // Said once, at the start.
  EXPECT_EQ(log.Count(dg::LogLevel::Error, ""), 1u);
  EXPECT_EQ(disk.writes, 0);
}

TEST_F(FailingDiskTest, ALockFileThatCannotBeMadeStillReadsTheSave) {
  SaveLevel(9);
  // SaveLevel left a lock file behind, and the link can only be made once that name is free.
  fs::remove(dir.path() / dg::StoreFile::kLockName);
  // A lock file that can be neither created nor opened, as in a read-only folder.
  fs::create_symlink(dir.path() / "missing" / "lock", dir.path() / dg::StoreFile::kLockName);
  ASSERT_EQ(Open(), OpenResult::ReadOnly);
  EXPECT_EQ(engine().store().GetInt("ROOM_CUR_LEVEL", 0), 9);
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "the data folder cannot be locked"));
  engine().store().SetInt("ROOM_CUR_LEVEL", 10);
  Step();
  Close();
  fs::remove(dir.path() / dg::StoreFile::kLockName);
  ASSERT_EQ(Open(), OpenResult::Opened);
  // The 10 was set in a run that could not lock the folder, so it ended with that run and the file
  // still holds 9.
  EXPECT_EQ(engine().store().GetInt("ROOM_CUR_LEVEL", 0), 9);
}

TEST_F(FailingDiskTest, StoreFilesThisUserCannotWriteAreNamedAtStart) {
  SaveLevel(3);
  // Another connection keeps the -wal and -shm files in place, as another user's run would.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
  // SQLite opens files lazily, so it takes a real statement to bring the -wal and -shm files into
  // being.
  ASSERT_EQ(sqlite3_exec(other, "INSERT INTO prefs VALUES('Other', 0, 1)", nullptr, nullptr, nullptr), SQLITE_OK);
  ASSERT_TRUE(fs::exists(file().string() + "-wal") && fs::exists(file().string() + "-shm"));
  {
    dgtest::FaultyVfs disk;
    // Matched by bare file name, without the folder.
    disk.unwritable = {"prefs.sqlite-wal", "prefs.sqlite-shm"};
    Open();
    EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "The store's files " + file().string() + "-wal and " +
                                                      file().string() + "-shm cannot be written by this user"));
    Close();
  }
  sqlite3_close(other);
}

TEST_F(FailingDiskTest, AStoreHeldByAnotherProgramNeverStallsAFrame) {
  dgtest::FaultyVfs disk;
  SaveLevel(1);
  ASSERT_EQ(Open(), OpenResult::Opened);
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
  // Takes the write lock at once, without writing anything, and keeps it until the COMMIT below.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
  // Opening and saving may have slept already. Only the frames that follow should count.
  disk.sleeps = 0;

  for (int i = 0; i < 30; ++i) {
    engine().store().SetInt("ROOM_CUR_LEVEL", 2 + i);
    Step();
  }
  // SQLite's busy wait sleeps through the VFS, so a count of 0 means that no frame waited.
  EXPECT_EQ(disk.sleeps, 0) << "a frame waited for the lock";
  EXPECT_EQ(log.Count(dg::LogLevel::Warning, "The store is busy: another program holds it"), 1u);
  // The last round has i = 29, and 2 + 29 = 31.
  EXPECT_EQ(engine().store().GetInt("ROOM_CUR_LEVEL", 0), 31);

  // Once the other program lets go, a later frame writes everything.
  ASSERT_EQ(sqlite3_exec(other, "COMMIT", nullptr, nullptr, nullptr), SQLITE_OK);
  // These frames set nothing new, so the write must come from the store retrying what was left
  // pending.
  Step(90);
  EXPECT_FALSE(engine().store().dirty());
  EXPECT_TRUE(log.Contains(dg::LogLevel::Message, "Saving works again"));
  sqlite3_close(other);
  Close();
  ASSERT_EQ(Open(), OpenResult::Opened);
  EXPECT_EQ(engine().store().GetInt("ROOM_CUR_LEVEL", 0), 31);
}

}  // namespace
