// The command line: any arguments are parsed or refused with a message, never a crash, and
// whatever is accepted lies within the ranges the game can run with.
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "app/Options.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The help text and refusals go to the iostreams: kept out of the fuzzer's own output.
  static std::ostringstream sink;
  static const bool ready = [] {
    dgfuzz::Init();
    std::cout.rdbuf(sink.rdbuf());
    std::cerr.rdbuf(sink.rdbuf());
    return true;
  }();
  (void)ready;
  // One argument per line, at most a few dozen.
  std::vector<std::string> args = {"dragonguard"};
  std::string current;
  for (char c : dgfuzz::Text(data, size)) {
    if (c == '\n') {
      args.push_back(std::move(current));
      current.clear();
      if (args.size() > 64) break;
    } else if (c != '\0') {
      current += c;
    }
  }
  if (!current.empty() && args.size() <= 64) args.push_back(std::move(current));
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  sink.str({});
  const Options o = ParseOptions(static_cast<int>(args.size()), argv.data());
  if (o.exitNow) return 0;
  const AutoplayOptions& p = o.play;
  const bool speedOk = std::isfinite(p.speed) && (p.speed == 0 || (p.speed >= AutoplayOptions::kMinSpeed &&
                                                                   p.speed <= AutoplayOptions::kMaxSpeed));
  const bool levelsOk = p.levelFrom >= 0 && p.levelFrom <= p.levelTo && p.levelTo <= AutoplayOptions::kMaxLevelIndex;
  const bool levelOk = !o.level || (*o.level >= 0 && *o.level <= AutoplayOptions::kMaxLevelIndex);
  const bool framesOk = !o.frames || *o.frames >= 0;
  const bool windowOk = o.windowWidth >= 64 && o.windowWidth <= 16384 && o.windowHeight >= 64 &&
                        o.windowHeight <= 16384;
  const bool attemptsOk = p.attempts >= 1 && p.attempts <= AutoplayOptions::kMaxAttempts;
  if (!speedOk || !levelsOk || !levelOk || !framesOk || !windowOk || !attemptsOk) std::abort();
  return 0;
}
