#include "app/autoplay/ReplayFile.h"

#include <fstream>
#include <sstream>

bool ReplayFile::Write(const std::filesystem::path& path, std::string& error) const {
  const auto temp = path.string() + ".part";
  {
    std::ofstream out(temp, std::ios::trunc);
    if (!out) {
      error = "cannot write " + temp;
      return false;
    }
    out.imbue(std::locale::classic());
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
    if (!out) {
      error = "cannot write " + temp;
      return false;
    }
  }
  std::error_code ec;
  // Whole or not at all: a run stopped while writing leaves the previous file.
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    error = "cannot write " + path.string() + ": " + ec.message();
    return false;
  }
  return true;
}

std::optional<ReplayFile> ReplayFile::Read(const std::filesystem::path& path, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot open " + path.string();
    return std::nullopt;
  }
  ReplayFile f;
  std::string line;
  int number = 0;
  bool ended = false, versioned = false;
  auto bad = [&](const std::string& why) {
    error = path.string() + " line " + std::to_string(number) + ": " + why;
    return std::nullopt;
  };
  while (std::getline(in, line)) {
    ++number;
    if (number == 1) {
      if (line != kMagic) return bad("not a dragonguard replay");
      continue;
    }
    if (ended) return bad("text after the end");
    std::istringstream s(line);
    s.imbue(std::locale::classic());
    std::string key;
    s >> key;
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
      int phase = -1;
      s >> t.frame >> phase >> t.event.pointerId >> t.event.position.x >> t.event.position.y;
      if (phase < 0 || phase > static_cast<int>(dg::PointerPhase::Cancel)) return bad("unknown pointer phase");
      t.event.phase = static_cast<dg::PointerPhase>(phase);
      if (!f.taps.empty() && t.frame < f.taps.back().frame) return bad("taps out of order");
      f.taps.push_back(t);
    } else if (key == "line") {
      std::string rest;
      std::getline(s, rest);
      if (!rest.empty() && rest[0] == ' ') rest.erase(0, 1);
      f.lines.push_back(rest);
      continue;
    } else if (key == "end") {
      s >> f.endFrame;
      ended = true;
    } else {
      return bad("unknown entry \"" + key + "\"");
    }
    if (s.fail()) return bad("malformed entry");
  }
  if (number == 0) return bad("empty file");
  if (!versioned) return bad("no version");
  if (!ended) return bad("the file ends before its end entry (damaged or cut short)");
  if (f.startLevel < 0 || f.attempts < 1 || f.levelTo < f.levelFrom || f.endFrame < 0) return bad("values out of range");
  return f;
}
