// The store on SQLite: values survive a reopen, every changed frame reaches the file, and a
// bad file or a second game never costs data.
#include <sqlite3.h>

#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <sstream>

#include "engine/core/StoreFile.h"
#include "engine/store/DataFolderLock.h"
#include "support/EngineTest.h"
#include "support/StoredValue.h"
#include "support/TempDir.h"

namespace {

using dg::StoreFile::OpenResult;

// Drives a store backed by an SQLite file and checks what reaches the disk, what a reopen reads
// back and which errors are logged. The fixture gives each test its own temp folder; Open()
// attaches the engine's store to it, while RawValue and RawExec go round the store and work on the
// database directly. Raw edits are made only while the store is detached, and the next Open() has
// to cope with them. The last test needs no file: it hands a separate store a backend that can
// refuse writes, to follow the retry and logging rules.
class SqliteStoreTest : public dgtest::EngineTest {
 protected:
  std::filesystem::path file() const { return dir.path() / dg::StoreFile::kFileName; }
  OpenResult Open() { return dg::StoreFile::Open(engine(), dir.path()); }
  // Closes and opens again, as a restart of the game would.
  OpenResult Reopen() {
    // Open(nullptr) detaches the store from its file. Tests change values just before this without
    // calling Flush and expect them back, so detaching has to write what is pending.
    engine().store().Open(nullptr);
    return Open();
  }
  // Reads one value straight from the file, bypassing the store ("" if absent).
  std::string RawValue(const std::string& key) const { return dgtest::StoredValue(file(), key).value_or(""); }
  void RawExec(const std::string& sql) const {
    sqlite3* db = nullptr;
    // sqlite3_open creates a missing file, which the cases that build a bad database in an empty
    // folder rely on. A failed ASSERT leaves only this helper, not the calling test.
    ASSERT_EQ(sqlite3_open(file().c_str(), &db), SQLITE_OK);
    // sqlite3_exec runs every statement in the string. The error text belongs to the connection,
    // so it is read before the close.
    EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
    sqlite3_close(db);
  }
  static std::string ReadFile(const std::filesystem::path& p) {
    // Binary mode keeps the bytes unchanged for an exact comparison. A missing file gives an empty
    // string.
    std::ifstream in(p, std::ios::binary);
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
  }

  dgtest::TempDir dir;
};

TEST_F(SqliteStoreTest, ValuesOfEveryKindSurviveAReopen) {
  ASSERT_EQ(Open(), OpenResult::Opened);
  auto& s = engine().store();
  s.SetInt("ROOM_CUR_LEVEL", -7);
  s.SetFloat("Volume", 0.3f);
  s.SetFloat("Far", std::numeric_limits<float>::infinity());
  // SQLite turns a NaN bound as a number into NULL, so this value does not survive by a plain REAL
  // column alone.
  s.SetFloat("Odd", std::numeric_limits<float>::quiet_NaN());
  s.SetString("Gold", "50");
  s.SetString("Empty", "");
  s.SetString("Doomed", "x");
  ASSERT_TRUE(s.Flush());
  // The row is already in the file after the flush, so this delete has to remove it there and not
  // just cancel an unwritten change.
  s.DeleteKey("Doomed");
  ASSERT_EQ(Reopen(), OpenResult::Opened);
  EXPECT_EQ(s.GetInt("ROOM_CUR_LEVEL", 0), -7);
  EXPECT_EQ(s.GetFloat("Volume", 0), 0.3f);
  EXPECT_EQ(s.GetFloat("Far", 0), std::numeric_limits<float>::infinity());
  EXPECT_TRUE(std::isnan(s.GetFloat("Odd", 0)));
  EXPECT_EQ(s.GetString("Gold"), "50");
  // HasKey tells a stored empty string from a missing key, which GetString alone would not.
  EXPECT_TRUE(s.HasKey("Empty"));
  EXPECT_FALSE(s.HasKey("Doomed"));
  // Seven keys were set and one was deleted, which leaves six.
  EXPECT_EQ(s.size(), 6u);

  s.DeleteAll();
  // Set after DeleteAll with no flush between them: the wipe must be applied before the new value,
  // or "After" would be lost with the rest.
  s.SetInt("After", 1);
  ASSERT_EQ(Reopen(), OpenResult::Opened);
  EXPECT_EQ(s.size(), 1u);
  EXPECT_EQ(s.GetInt("After", 0), 1);
  // The empty text matches every message, so this asks for no errors at all during the test.
  EXPECT_EQ(log.Count(dg::LogLevel::Error, ""), 0u);
}

TEST_F(SqliteStoreTest, AChangedFrameIsOnDiskWhenTheFrameEnds) {
  ASSERT_EQ(Open(), OpenResult::Opened);
  engine().store().SetInt("GameCount", 3);
  // The change is still only in memory here. Step() runs one frame, and the end of that frame
  // writes it without a Flush call.
  EXPECT_EQ(RawValue("GameCount"), "");
  Step();
  EXPECT_EQ(RawValue("GameCount"), "3");
}

// The cases fail at different depths: no database at all, a valid database of something else, and
// two with the same application_id whose tables are wrong. The last holds the same key twice,
// which a primary key would have prevented.
TEST_F(SqliteStoreTest, UnusableFilesAreMovedAsideAndTheGameStartsFromDefaults) {
  struct Case {
    const char* what;
    std::function<void()> make;
  } cases[] = {
      {"garbage", [this] { dir.Write(dg::StoreFile::kFileName, std::string(4096, 'x')); }},
      {"foreign database", [this] { RawExec("CREATE TABLE notes(a); INSERT INTO notes VALUES(1)"); }},
      {"store without its table", [this] { RawExec("PRAGMA application_id=1145524804; CREATE TABLE other(a)"); }},
      {"store table without its primary key",
       [this] {
         RawExec(
             "PRAGMA application_id=1145524804; CREATE TABLE prefs(key TEXT, kind INTEGER, value);"
             "INSERT INTO prefs VALUES('ROOM_CUR_LEVEL', 0, 3), ('ROOM_CUR_LEVEL', 0, 9)");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Detach before the folder is emptied, so the previous case's store neither holds its old file
    // nor writes into the one built next.
    engine().store().Open(nullptr);
    std::filesystem::remove_all(dir.path());
    std::filesystem::create_directories(dir.path());
    c.make();
    // Taken before Open so that the copy moved aside can be compared byte for byte.
    const std::string before = ReadFile(file());
    // Messages from an earlier case would otherwise satisfy the log checks below.
    log.Clear();

    ASSERT_EQ(Open(), OpenResult::MovedAside);
    EXPECT_EQ(engine().store().size(), 0u);
    // The name continues after the prefix with a part the test does not know, so the folder is
    // searched. It was emptied for this case, so a match can only come from this Open.
    std::filesystem::path aside;
    for (const auto& e : std::filesystem::directory_iterator(dir.path()))
      if (e.path().filename().string().starts_with("prefs.sqlite.corrupt-")) aside = e.path();
    ASSERT_FALSE(aside.empty());
    EXPECT_TRUE(ReadFile(aside) == before) << "the file kept aside differs from the original";
    EXPECT_TRUE(log.Contains(dg::LogLevel::Error, file().string()));
    EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "moved to " + aside.string()));

    // The new file is a working store.
    engine().store().SetInt("Fresh", 1);
    // Opened rather than MovedAside shows that the replacement file passes the same checks the bad
    // one failed.
    ASSERT_EQ(Reopen(), OpenResult::Opened);
    EXPECT_EQ(engine().store().GetInt("Fresh", 0), 1);
  }
}

TEST_F(SqliteStoreTest, ARowOfTheWrongKindReadsAsMissingAndStaysInTheFile) {
  ASSERT_EQ(Open(), OpenResult::Opened);
  engine().store().SetInt("Good", 5);
  engine().store().Open(nullptr);
  // SQLite accepts text in this column, so the mismatch between kind and value can only be noticed
  // when the store loads the row.
  RawExec("INSERT INTO prefs VALUES('Bad', 0, 'not a number')");
  ASSERT_EQ(Open(), OpenResult::Opened);
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "key \"Bad\" does not match its kind"));
  EXPECT_FALSE(engine().store().HasKey("Bad"));
  EXPECT_EQ(engine().store().GetInt("Good", 0), 5);
  // Skipping the row on load must not delete it: the odd value stays in the file for someone to
  // look at.
  EXPECT_EQ(RawValue("Bad"), "not a number");
}

TEST_F(SqliteStoreTest, AKeyReadAsAnotherKindIsLoggedOnceAndReadsAsTheDefault) {
  // No file is opened in this test; the store also works purely in memory.
  dg::Store& s = engine().store();
  s.SetString("ROOM_CUR_LEVEL", "12");
  s.SetInt("Gold", 50);
  // Three rounds show that each mismatch is logged the first time only. The missing key returns
  // its default without an error, so the total stays at two.
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(s.GetInt("ROOM_CUR_LEVEL", 0), 0);
    EXPECT_EQ(s.GetString("Gold", "7"), "7");
    EXPECT_EQ(s.GetFloat("Missing", 2.5f), 2.5f);
  }
  EXPECT_EQ(log.Count(dg::LogLevel::Error, "Stored value of \"ROOM_CUR_LEVEL\" is a string, not an int"), 1u);
  EXPECT_EQ(log.Count(dg::LogLevel::Error, "Stored value of \"Gold\" is an int, not a string"), 1u);
  EXPECT_EQ(log.Count(dg::LogLevel::Error, ""), 2u);
  EXPECT_EQ(s.GetString("ROOM_CUR_LEVEL", ""), "12");
}

TEST_F(SqliteStoreTest, ASecondGameOnTheFolderIsRefused) {
  bool inUse = false;
  // The test itself plays the other game by holding the lock file.
  auto other = dg::DataFolderLock::Acquire(dir.path() / dg::StoreFile::kLockName, &inUse);
  ASSERT_NE(other, nullptr);
  EXPECT_EQ(Open(), OpenResult::InUse);
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "is in use by another running Dragonguard"));
  // The lock is checked before the database is touched, so a refused game leaves no file behind.
  EXPECT_FALSE(std::filesystem::exists(file()));
  other.reset();
  EXPECT_EQ(Open(), OpenResult::Opened);
}

// A backend whose disk refuses writes until told otherwise.
class RefusingBackend : public dg::StoreBackend {
 public:
  bool refuse = true;
  std::map<std::string, dg::StoreValue, std::less<>> written;
  std::map<std::string, dg::StoreValue, std::less<>> LoadAll() override { return {}; }
  bool Write(const std::map<std::string, dg::StoreValue, std::less<>>& changed,
             const std::set<std::string, std::less<>>&, bool) override {
    // A refused write leaves written untouched, so its contents show exactly what got through. The
    // deletions and the flag are ignored.
    if (refuse) return false;
    for (const auto& [k, v] : changed) written[k] = v;
    return true;
  }
  std::string lastError() const override { return "disk full"; }
};

TEST_F(SqliteStoreTest, ARefusedWriteIsLoggedOnceAndRetriedAtTheNextFlush) {
  auto backend = std::make_unique<RefusingBackend>();
  // The store takes ownership below; this pointer stays usable only while the store keeps the
  // backend.
  RefusingBackend* disk = backend.get();
  dg::Store store;
  store.Open(std::move(backend));
  store.SetInt("A", 1);
  EXPECT_FALSE(store.Flush());
  store.SetInt("B", 2);
  // The second failure belongs to the same outage, so the log count below stays at one.
  EXPECT_FALSE(store.Flush());
  EXPECT_EQ(log.Count(dg::LogLevel::Error, "Saving failed (disk full)"), 1u);
  EXPECT_EQ(store.GetInt("A", 0), 1);

  disk->refuse = false;
  EXPECT_TRUE(store.Flush());
  // A failed flush keeps its changes pending, so A from the first attempt and B from the second
  // arrive together.
  EXPECT_EQ(disk->written.size(), 2u);
  EXPECT_TRUE(log.Contains(dg::LogLevel::Message, "Saving works again"));
  disk->refuse = true;
  store.SetInt("C", 3);
  EXPECT_FALSE(store.Flush());
  // The success in between ended the first outage, so a new failure is logged again: one plus one.
  EXPECT_EQ(log.Count(dg::LogLevel::Error, "Saving failed"), 2u);
  // C is still pending, so writes are allowed again before the store is destroyed.
  disk->refuse = false;
}

}  // namespace
