// The recovery file: any changes read back exactly, a damaged file is refused, and a store held
// by another program at quit keeps its changes there until the next open writes them.
#include "engine/store/StoreRecovery.h"

#include <sqlite3.h>

#include <bit>
#include <cmath>
#include <limits>

#include "engine/core/StoreFile.h"
#include "support/EngineTest.h"
#include "support/StoredValue.h"
#include "support/TempDir.h"

namespace {

using dg::StoreChanges;
namespace Recovery = dg::StoreRecovery;

// Tests the recovery file first by itself, then as part of quitting and opening. Awkward() builds
// changes full of edge values, which go through Encode and Decode and then through Write and Read,
// with ExpectSame comparing both ends; damaged texts must each be refused with their own message.
// StoreQuitTest then locks the database from a second connection, so that Close has to put the
// changes into the recovery file, and checks that the next Open moves them into the database and
// removes that file.
StoreChanges Awkward() {
  StoreChanges c;
  c.deleteAll = true;
  // An empty key is a legal key and must not vanish when it is written as text.
  c.deleted = {"gone", ""};
  c.changed["ROOM_CUR_LEVEL"] = int32_t{7};
  // The smallest int32 has no positive counterpart, so a reader that parses the digits first and
  // negates afterwards would overflow.
  c.changed["min"] = std::numeric_limits<int32_t>::min();
  c.changed["nan"] = std::numeric_limits<float>::quiet_NaN();
  c.changed["tiny"] = std::numeric_limits<float>::denorm_min();
  // The explicit lengths, 27 and 12, keep the bytes after the embedded zero, where a plain literal
  // would stop. Line breaks and bytes that are not valid UTF-8 must not upset the line-based
  // format.
  c.changed[std::string("key with spaces\n\0and a zero", 27)] = std::string("line\r\nend \xff\xfe", 12);
  c.changed["empty"] = std::string();
  return c;
}

// NaN is not equal to itself: compare floats by their bits.
void ExpectSame(const StoreChanges& a, const StoreChanges& b) {
  EXPECT_EQ(a.deleteAll, b.deleteAll);
  EXPECT_EQ(a.deleted, b.deleted);
  // Equal sizes, together with every key of a being found in b, mean that both maps hold the same
  // keys.
  ASSERT_EQ(a.changed.size(), b.changed.size());
  for (const auto& [key, value] : a.changed) {
    auto it = b.changed.find(key);
    ASSERT_NE(it, b.changed.end()) << key;
    if (auto* f = std::get_if<float>(&value)) {
      auto* g = std::get_if<float>(&it->second);
      // The other side must hold a float too, not an int or a string that happens to look alike.
      ASSERT_NE(g, nullptr) << key;
      EXPECT_EQ(std::bit_cast<uint32_t>(*f), std::bit_cast<uint32_t>(*g)) << key;
    } else {
      EXPECT_EQ(value, it->second) << key;
    }
  }
}

TEST(StoreRecoveryTest, AnyChangesReadBackExactly) {
  const StoreChanges c = Awkward();
  std::string error;
  // The round trip in memory comes first, so a failure here points at the format and not at the
  // file handling.
  auto back = Recovery::Decode(Recovery::Encode(c), error);
  ASSERT_TRUE(back) << error;
  ExpectSame(c, *back);

  dgtest::TempDir dir;
  const auto file = dir.path() / "prefs.sqlite.recovery";
  ASSERT_TRUE(Recovery::Write(file, c, error)) << error;
  // A successful write leaves no temporary file next to the real one.
  EXPECT_FALSE(std::filesystem::exists(file.string() + ".tmp"));
  auto read = Recovery::Read(file, error);
  ASSERT_TRUE(read) << error;
  ExpectSame(c, *read);
}

TEST(StoreRecoveryTest, NoFileIsNotAnErrorButADamagedOneIs) {
  dgtest::TempDir dir;
  // Filled in beforehand to prove that Read clears it: no result with an empty error means no
  // file, no result with a text means damage.
  std::string error = "stale";
  EXPECT_FALSE(Recovery::Read(dir.path() / "none", error));
  EXPECT_TRUE(error.empty()) << error;

  const std::string whole = Recovery::Encode(Awkward());
  // A valid header lets the hand-made cases get as far as the check each one is meant for.
  const std::string head = "dragonguard-store-recovery 1\n";
  // Each text has one fault. The cut one loses just its closing line, while the misplaced
  // all-deleted has a correct count of 2 and only the wrong order. The int 99999999999 is well
  // formed but too large for 32 bits.
  const struct {
    std::string text, error;
  } cases[] = {
      {"", "empty file"},
      {"dragonguard-store-recovery 2\nend 0\n", "not a store recovery file"},
      {whole.substr(0, whole.rfind("end ")), "cut short"},
      {head + "int 6b 1\nend 2\n", "entry count does not match"},
      {head + "int 6b 99999999999\nend 1\n", "malformed int"},
      {head + "int 6 1\nend 1\n", "malformed entry"},
      {head + "string 6b zz\nend 1\n", "malformed string"},
      {head + "bool 6b 1\nend 1\n", "unknown entry"},
      {head + "int 6b 1\nall-deleted\nend 2\n", "all-deleted after other entries"},
      {head + "end 0\nint 6b 1\n", "text after the end"},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(Recovery::Read(dir.Write("bad.recovery", c.text), error)) << c.text;
    // One error string serves all cases, so each refusal has to replace the text of the one
    // before.
    EXPECT_NE(error.find(c.error), std::string::npos) << c.text << "\n" << error;
  }
}

class StoreQuitTest : public dgtest::EngineTest {
 protected:
  std::filesystem::path file() const { return dir.path() / dg::StoreFile::kFileName; }
  std::filesystem::path recovery() const { return Recovery::PathFor(file()); }
  dgtest::TempDir dir;
};

TEST_F(StoreQuitTest, AStoreHeldAtQuitKeepsItsChangesUntilTheNextOpen) {
  ASSERT_EQ(dg::StoreFile::Open(engine(), dir.path()), dg::StoreFile::OpenResult::Opened);
  engine().store().SetInt("kept", 1);
  // Close writes the changes but leaves the store attached, which is why the test can go on
  // changing values and close again.
  ASSERT_EQ(dg::StoreFile::Close(engine()), dg::StoreFile::CloseResult::Written);

  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file().c_str(), &other), SQLITE_OK);
  // An exclusive transaction on a second connection keeps the store from writing until the
  // ROLLBACK below.
  ASSERT_EQ(sqlite3_exec(other, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr), SQLITE_OK);
  engine().store().SetInt("ROOM_CUR_LEVEL", 7);
  engine().store().DeleteKey("kept");
  EXPECT_EQ(dg::StoreFile::Close(engine()), dg::StoreFile::CloseResult::Recovered);
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "could not be written before quitting"));
  EXPECT_TRUE(std::filesystem::is_regular_file(recovery()));
  // Nothing is left for the store's own last flush to wait for.
  EXPECT_FALSE(engine().store().dirty());
  // The lock has to go before the next Open, which must write the recovered changes into the
  // database.
  sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(other);
  engine().store().Open(nullptr);

  ASSERT_EQ(dg::StoreFile::Open(engine(), dir.path()), dg::StoreFile::OpenResult::Opened);
  EXPECT_EQ(engine().store().GetInt("ROOM_CUR_LEVEL"), 7);
  EXPECT_FALSE(engine().store().HasKey("kept"));
  // Read from the file itself, so the recovered changes are proved to be in the database and not
  // just in memory.
  EXPECT_EQ(dgtest::StoredValue(file(), "ROOM_CUR_LEVEL"), "7");
  EXPECT_EQ(dgtest::StoredValue(file(), "kept"), std::nullopt);
  // A recovery file left in place would be applied again at a later open and could overwrite newer
  // values.
  EXPECT_FALSE(std::filesystem::exists(recovery()));
}

TEST_F(StoreQuitTest, ADamagedRecoveryFileIsLeftForALookByHand) {
  dir.Write(std::string(dg::StoreFile::kFileName) + Recovery::kSuffix, "garbage");
  // A bad recovery file does not stop the store from opening; it is reported and kept.
  ASSERT_EQ(dg::StoreFile::Open(engine(), dir.path()), dg::StoreFile::OpenResult::Opened);
  EXPECT_TRUE(log.Contains(dg::LogLevel::Error, "The recovery file cannot be used"));
  EXPECT_TRUE(std::filesystem::exists(recovery()));
}

}  // namespace
