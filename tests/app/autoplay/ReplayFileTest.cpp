// Replay files: a recording reads back whole (with either line end), and damaged, endless,
// oversized or non-regular files are refused with an error that names the line.
#include "app/autoplay/ReplayFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/TempDir.h"

namespace {

const std::string kHead = "dragonguard-replay 1\nversion 0.3.2\nstart 0\nrange 1 0 0 4\nscreen 1080 1920\n";

class ReplayFileTest : public ::testing::Test {
 protected:
  // Each call reuses one file name, so a test must read the file back before it writes the next
  // text.
  std::filesystem::path Write(const std::string& text) { return dir.Write("test.replay", text); }
  dgtest::TempDir dir;
};

TEST_F(ReplayFileTest, ARecordingReadsBackAsWritten) {
  ReplayFile f;
  f.version = "0.3.2";
  f.startLevel = 3;
  f.ranged = true;
  f.levelFrom = 3;
  f.levelTo = 5;
  f.attempts = 2;
  f.screenWidth = 1080;
  f.screenHeight = 1920;
  // These coordinates need about nine significant digits to come back as the same float. Written
  // with the usual six, 718.743286 would return as 718.743 and the comparison at the end would
  // fail.
  f.taps.push_back({20, {dg::PointerPhase::Down, 0, {718.743286f, 828.482666f}}});
  // Down and up share frame 20: equal frames are in order, and only a step back, such as 5 then 4,
  // is refused.
  f.taps.push_back({20, {dg::PointerPhase::Up, 0, {718.743286f, 828.482666f}}});
  // The empty line and the runs of spaces show that the text is kept as it is, neither trimmed nor
  // split into words.
  f.lines = {"Level 3 map 7 road Easy_1: won, balls 26, taps 1, 13.9 s, attempts 1", "", " two  spaces"};
  f.endFrame = 834;
  std::string error;
  const auto path = dir.path() / "round.replay";
  ASSERT_TRUE(f.Write(path, error)) << error;
  auto back = ReplayFile::Read(path, error);
  ASSERT_TRUE(back) << error;
  EXPECT_TRUE(*back == f);
}

TEST_F(ReplayFileTest, DamagedFilesAreRefusedWithTheLine) {
  // The expected error is only a part of the message. Faults of a single entry carry its line,
  // while the range checks and a missing end or version are matched without one. For example, 1e39
  // exceeds the largest float, about 3.4e38, and is malformed, whereas 70000 parses and then fails
  // as out of range.
  const struct {
    std::string text, error;
  } cases[] = {
      {"", "line 0: empty file"},
      {"dragonguard-replay 2\n", "line 1: not a dragonguard replay"},
      {kHead + "tap 5 0 0 1 2\n", "the file ends before its end entry"},
      {kHead + "tap 5 9 0 1 2\nend 10\n", "line 6: unknown pointer phase"},
      {kHead + "tap 5 0 0 1 2\ntap 4 0 0 1 2\nend 10\n", "line 7: taps out of order"},
      {kHead + "tap -1 0 0 1 2\nend 10\n", "line 6: tap before the first frame"},
      {kHead + "tap 5 0 0 1\nend 10\n", "line 6: malformed entry"},
      {kHead + "tap 5 0 0 1 2 3\nend 10\n", "line 6: malformed entry"},
      {kHead + "tap 5 0 0 1 2tap 6 0 0 1 2\nend 10\n", "line 6: malformed entry"},
      {kHead + "start 2x\nend 10\n", "line 6: malformed entry"},
      {kHead + "screen 1e39 10\nend 10\n", "line 6: malformed entry"},
      {kHead + "bogus 1\nend 10\n", "line 6: unknown entry \"bogus\""},
      {kHead + "end 10\nline x\n", "line 7: text after the end"},
      {"dragonguard-replay 1\nstart 0\nend 10\n", "no version"},
      {kHead + "start -1\nend 10\n", "values out of range"},
      {kHead + "start 100000\nend 10\n", "values out of range"},
      {kHead + "range 1 -1 0 4\nend 10\n", "values out of range"},
      {kHead + "range 1 5 4 4\nend 10\n", "values out of range"},
      {kHead + "range 1 0 100001 4\nend 10\n", "values out of range"},
      {kHead + "range 1 0 0 0\nend 10\n", "values out of range"},
      {kHead + "range 1 0 0 1001\nend 10\n", "values out of range"},
      {kHead + "screen -1 1920\nend 10\n", "values out of range"},
      {kHead + "screen 1080 70000\nend 10\n", "values out of range"},
      {kHead + "end -1\n", "values out of range"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(ReplayFile::Read(Write(c.text), error)) << c.text;
    EXPECT_NE(error.find(c.error), std::string::npos) << c.text << "\n" << error;
  }
}

TEST_F(ReplayFileTest, ADeviceIsRefusedWithoutReadingIt) {
  // A device would never end (and a pipe would block the start): only regular files are read.
  std::string error;
  // This device opens and reads without an error, so a failed open cannot be what stops it; the
  // kind of file has to be checked.
  EXPECT_FALSE(ReplayFile::Read("/dev/zero", error));
  EXPECT_NE(error.find("/dev/zero: not a regular file"), std::string::npos) << error;
}

TEST_F(ReplayFileTest, WindowsLineEndsReadAsTheSameRecording) {
  const std::string text = kHead + "tap 5 0 0 1 2\nline Level 0 won\nend 10\n";
  std::string crlf;
  for (char c : text) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  std::string error;
  auto unix = ReplayFile::Read(Write(text), error);
  ASSERT_TRUE(unix) << error;
  auto windows = ReplayFile::Read(Write(crlf), error);
  ASSERT_TRUE(windows) << error;
  EXPECT_TRUE(*windows == *unix);
  // Equality alone would also hold if both readings had dropped the line, so its text is checked
  // too, with no carriage return left at its end.
  EXPECT_EQ(windows->lines, std::vector<std::string>{"Level 0 won"});
}

TEST_F(ReplayFileTest, FrameCountsAreBoundedByTheEntries) {
  // The limit applies to the gap since the last tap, or since frame 0 when there is none. After a
  // tap at 100, an end at 100 + quiet reads and one at 101 + quiet does not. In the last case tap
  // and end share the largest 64-bit frame, so the gap before the tap is what refuses it.
  const int64_t quiet = ReplayFile::kMaxQuietFrames;
  const struct {
    std::string text;
    bool reads;
  } cases[] = {
      {kHead + "end 9223372036854775807\n", false},
      {kHead + "end " + std::to_string(quiet) + "\n", true},
      {kHead + "end " + std::to_string(quiet + 1) + "\n", false},
      {kHead + "tap 100 0 0 1 2\nend " + std::to_string(100 + quiet) + "\n", true},
      {kHead + "tap 100 0 0 1 2\nend " + std::to_string(101 + quiet) + "\n", false},
      {kHead + "tap " + std::to_string(quiet + 1) + " 0 0 1 2\nend 10\n", false},
      {kHead + "tap 9223372036854775807 0 0 1 2\nend 9223372036854775807\n", false},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_EQ(ReplayFile::Read(Write(c.text), error).has_value(), c.reads) << c.text << "\n" << error;
    if (!c.reads) {
      EXPECT_NE(error.find("too long after"), std::string::npos) << c.text << "\n" << error;
    }
  }
  // Nothing is written that would be refused.
  ReplayFile f;
  // With no taps, an end at quiet + 1 is one frame over the limit.
  f.version = "0.3.2";
  f.endFrame = quiet + 1;
  std::string error;
  const auto path = dir.path() / "quiet.replay";
  EXPECT_FALSE(f.Write(path, error));
  EXPECT_NE(error.find("without a tap"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(ReplayFileTest, AnOversizedFileIsRefused) {
  // Every added line is a valid entry of 1006 bytes, and the end entry follows below, so size is
  // the only ground for refusal.
  std::string text = kHead;
  while (text.size() <= ReplayFile::kMaxBytes) text += "line " + std::string(1000, 'x') + "\n";
  std::string error;
  EXPECT_FALSE(ReplayFile::Read(Write(text + "end 10\n"), error));
  EXPECT_NE(error.find("larger than 64 MB"), std::string::npos) << error;
}

TEST_F(ReplayFileTest, ARecordingTooLargeToReadIsNotWritten) {
  ReplayFile f;
  f.version = "0.3.2";
  // The division rounds down, so the extra line takes the text alone past the limit: a limit of
  // 2500 would give 3 lines, 3000 characters.
  f.lines.assign(ReplayFile::kMaxBytes / 1000 + 1, std::string(1000, 'x'));
  std::string error;
  const auto path = dir.path() / "large.replay";
  EXPECT_FALSE(f.Write(path, error));
  EXPECT_NE(error.find("larger than 64 MB"), std::string::npos) << error;
  EXPECT_FALSE(std::filesystem::exists(path));
  EXPECT_FALSE(std::filesystem::exists(path.string() + ".part"));
}

TEST_F(ReplayFileTest, ARecordingThatCannotTakeItsPlaceLeavesNoPart) {
  // A folder (with something in it) stands where the file should go.
  const auto path = dir.path() / "taken.replay";
  // The file inside makes the target a folder that is not empty, which a file cannot replace.
  dir.Write("taken.replay/inside", "x");
  ReplayFile f;
  f.version = "0.3.2";
  std::string error;
  EXPECT_FALSE(f.Write(path, error));
  EXPECT_NE(error.find("cannot write " + path.string()), std::string::npos) << error;
  // The part's name lies beside the folder, not in it, so a leftover would show here.
  EXPECT_FALSE(std::filesystem::exists(path.string() + ".part"));
}

TEST_F(ReplayFileTest, AMissingFileIsRefused) {
  std::string error;
  EXPECT_FALSE(ReplayFile::Read(dir.path() / "none.replay", error));
  // A missing path is not a regular file either, yet it gets its own message, unlike the device
  // above.
  EXPECT_NE(error.find("cannot open"), std::string::npos) << error;
}

}  // namespace
