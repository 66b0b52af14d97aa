// Writing a recording whole or not at all, and reading one back with every line checked.
#include "app/autoplay/ReplayFile.h"

#include <fstream>
#include <sstream>

#include "app/autoplay/AutoplayOptions.h"
#include "engine/io/RegularFile.h"
#include "progression/level/BaseInfo.h"

namespace {
// The frame of the last tap, or 0 before the first.
int64_t LastFrame(const ReplayFile& f) { return f.taps.empty() ? 0 : f.taps.back().frame; }
}  // namespace

bool ReplayFile::Write(const std::filesystem::path& path, std::string& error) const {
  // Beside the target, so the rename below stays within one folder and can replace the old file in
  // one step.
  const auto temp = path.string() + ".part";
  {
    std::ofstream out(temp, std::ios::trunc);
    if (!out) {
      error = "cannot write " + temp;
      return false;
    }
    // Keeps the decimal point a point and the digits ungrouped whatever the global locale is; Read
    // uses the same locale.
    out.imbue(std::locale::classic());
    // Nine significant digits are enough to bring a 32-bit float back unchanged.
    out.precision(9);
    out << kMagic << "\n";
    out << "version " << version << "\n";
    out << "start " << startLevel << "\n";
    out << "range " << (ranged ? 1 : 0) << " " << levelFrom << " " << levelTo << " " << attempts << "\n";
    out << "screen " << screenWidth << " " << screenHeight << "\n";
    for (const ReplayTap& t : taps)
      out << "tap " << t.frame << " " << static_cast<int>(t.event.phase) << " " << t.event.pointerId << " "
          << t.event.position.x << " " << t.event.position.y << "\n";
    for (const std::string& l : lines) out << "line " << l << "\n";
    out << "end " << endFrame << "\n";
    // A stream error sticks, so this one test covers the writes above.
    if (!out) {
      out.close();
      std::error_code ec;
      std::filesystem::remove(temp, ec);
      error = "cannot write " + temp;
      return false;
    }
    // No file is written that the reader would refuse.
    int64_t last = 0;
    // Stops at the first tap that lies too far after the one before, leaving `last` at the tap
    // before the gap. The limit is 5,184,000 frames: taps at 10 and 6,000,000 leave `last` at 10.
    for (const ReplayTap& t : taps) {
      if (t.frame > last + kMaxQuietFrames) break;
      last = t.frame;
    }
    // The first half finds a gap before or between taps, the second a gap between the last tap and
    // the end.
    const bool quietTooLong = (!taps.empty() && last != taps.back().frame) || endFrame > last + kMaxQuietFrames;
    if (quietTooLong) {
      out.close();
      std::error_code ec;
      std::filesystem::remove(temp, ec);
      // An hour is 60 * 60 * 60 = 216,000 frames, so the message says 24.
      error = "the recording has more than " + std::to_string(kMaxQuietFrames / (60 * 60 * 60)) +
              " hours without a tap and cannot be played back";
      return false;
    }
    // A failed tellp gives -1, which becomes a huge size here and is refused as well.
    if (static_cast<size_t>(out.tellp()) > kMaxBytes) {
      out.close();
      std::error_code ec;
      std::filesystem::remove(temp, ec);
      error = "the recording is larger than " + std::to_string(kMaxBytes / (1024 * 1024)) +
              " MB and cannot be played back";
      return false;
    }
  }
  std::error_code ec;
  // Whole or not at all: a run stopped while writing leaves the previous file.
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    error = "cannot write " + path.string() + ": " + ec.message();
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

std::optional<ReplayFile> ReplayFile::Read(const std::filesystem::path& path, std::string& error) {
  // Only a regular file: a pipe or a device would block the start or never end.
  auto text = dg::RegularFile::Read(path, kMaxBytes, error);
  if (!text) {
    // Depends on the wording of the reader's message; if that changes, only this addition is lost.
    if (error.find("larger than") != std::string::npos) error += ", not a replay";
    return std::nullopt;
  }
  ReplayFile f;
  std::istringstream file(std::move(*text));
  std::string line;
  int number = 0;
  bool ended = false, versioned = false;
  auto bad = [&](const std::string& why) {
    error = path.string() + " line " + std::to_string(number) + ": " + why;
    return std::nullopt;
  };
  while (std::getline(file, line)) {
    ++number;
    // A file saved on Windows or passed through a mail program keeps its meaning.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (number == 1) {
      if (line != kMagic) return bad("not a dragonguard replay");
      continue;
    }
    // Even a blank line after the end entry is refused.
    if (ended) return bad("text after the end");
    std::istringstream s(line);
    s.imbue(std::locale::classic());
    std::string key;
    s >> key;
    // Entries may come in any order between the first line and the end. A repeated single entry
    // overwrites the earlier one, while taps and lines add up.
    if (key == "version") {
      s >> f.version;
      versioned = !f.version.empty();
    } else if (key == "start") {
      s >> f.startLevel;
    } else if (key == "range") {
      int ranged = 0;
      s >> ranged >> f.levelFrom >> f.levelTo >> f.attempts;
      f.ranged = ranged != 0;
    } else if (key == "screen") {
      s >> f.screenWidth >> f.screenHeight;
    } else if (key == "tap") {
      ReplayTap t;
      // Stays -1 when the line is cut before the phase, so the range check refuses it. Values
      // missing after the phase are caught by the check at the end of the loop.
      int phase = -1;
      s >> t.frame >> phase >> t.event.pointerId >> t.event.position.x >> t.event.position.y;
      if (phase < 0 || phase > static_cast<int>(dg::PointerPhase::Cancel)) return bad("unknown pointer phase");
      t.event.phase = static_cast<dg::PointerPhase>(phase);
      if (t.frame < 0) return bad("tap before the first frame");
      // Equal frames are allowed, since one frame can hold both the Down and the Up of a press.
      if (!f.taps.empty() && t.frame < f.taps.back().frame) return bad("taps out of order");
      // LastFrame is 0 before the first tap, so the opening wait is bounded too.
      if (t.frame > LastFrame(f) + kMaxQuietFrames) return bad("tap too long after the entry before it");
      f.taps.push_back(t);
    } else if (key == "line") {
      std::string rest;
      std::getline(s, rest);
      // Takes off only the one space that Write puts after the key; further spaces belong to the
      // text.
      if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
      f.lines.push_back(rest);
      // Skips the check for leftover text, because the whole rest of the line is the value.
      continue;
    } else if (key == "end") {
      s >> f.endFrame;
      ended = true;
      // A number that cannot be read falls through to the malformed entry error instead of being
      // judged as a frame.
      if (!s.fail() && f.endFrame > LastFrame(f) + kMaxQuietFrames) return bad("end too long after the last tap");
    } else {
      return bad("unknown entry \"" + key + "\"");
    }
    // Text left over after the values is damage too (a cut or merged line).
    if (s.fail() || !(s >> std::ws).eof()) return bad("malformed entry");
  }
  if (number == 0) return bad("empty file");
  // The version is the one entry besides the end that must be present; the others keep their
  // defaults when left out.
  if (!versioned) return bad("no version");
  if (!ended) return bad("the file ends before its end entry (damaged or cut short)");
  // The bounds the command line puts on the same values.
  if (f.startLevel < 0 || f.startLevel > BaseInfo::kMaxLevel || f.levelFrom < 0 || f.levelTo < f.levelFrom ||
      f.levelTo > AutoplayOptions::kMaxLevelIndex || f.attempts < 1 || f.attempts > AutoplayOptions::kMaxAttempts ||
      f.endFrame < 0 || !(f.screenWidth >= 0 && f.screenWidth <= kMaxScreen) ||
      !(f.screenHeight >= 0 && f.screenHeight <= kMaxScreen))
    return bad("values out of range");
  return f;
}
