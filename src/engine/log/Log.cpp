// Writing log lines with a timestamp to stderr and the sinks, and the capture tests read.
#include "engine/log/Log.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace dg {

namespace {
// Each line goes, within the caller's own call, first to stderr unless muted and then to the
// attached sinks in the order they were added. One process-wide state holds the sink pointers and
// the mute flag, with no lock around either. A LogCapture is such a sink: it attaches itself on
// construction, copies what it receives into a list that its query methods search, and on
// destruction detaches and restores the mute flag.
struct LogState {
  std::vector<LogSink*> sinks;
  bool muted = false;
};
// Built on first use, so a line logged during another file's static initialisation still finds a
// constructed sink list.
LogState& State() {
  static LogState state;
  return state;
}

void WriteStderr(LogLevel level, std::string_view text) {
  using namespace std::chrono;
  auto now = system_clock::now();
  std::time_t t = system_clock::to_time_t(now);
  int ms = static_cast<int>(duration_cast<milliseconds>(now.time_since_epoch()).count() % 1000);
  std::tm tm{};
  localtime_r(&t, &tm);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y-%m-%d %H:%M:%S", &tm);
  // A string_view need not end in a null, so both texts are printed by explicit length.
  std::fprintf(stderr, "%s.%03d [%.*s] %.*s\n", stamp, ms, static_cast<int>(LogLevelName(level).size()),
               LogLevelName(level).data(), static_cast<int>(text.size()), text.data());
}
}  // namespace

std::string_view LogLevelName(LogLevel level) {
  switch (level) {
    case LogLevel::Message: return "message";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "?";
}

namespace Log {
void Write(LogLevel level, std::string_view text) {
  auto& s = State();
  if (!s.muted) WriteStderr(level, text);
  // Index loop: a sink may detach itself while writing.
  for (size_t i = 0; i < s.sinks.size(); ++i) s.sinks[i]->Write(level, text);
}
void Message(std::string_view text) { Write(LogLevel::Message, text); }
void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
void Error(std::string_view text) { Write(LogLevel::Error, text); }

void AddSink(LogSink* sink) { State().sinks.push_back(sink); }
// Drops every entry of this pointer, so one call undoes a double add. The list does not own its
// sinks: each must be removed before it is destroyed.
void RemoveSink(LogSink* sink) { std::erase(State().sinks, sink); }
void SetStderrMuted(bool muted) { State().muted = muted; }
bool StderrMuted() { return State().muted; }
}  // namespace Log

LogCapture::LogCapture() : previousMute_(Log::StderrMuted()) {
  if (!std::getenv("DG_LOG_VERBOSE")) Log::SetStderrMuted(true);
  Log::AddSink(this);
}

LogCapture::~LogCapture() {
  Log::RemoveSink(this);
  // Puts back the flag found at construction, so an inner capture that ends leaves stderr muted
  // for the outer one.
  Log::SetStderrMuted(previousMute_);
}

void LogCapture::Write(LogLevel level, std::string_view text) { entries_.push_back({level, std::string(text)}); }

bool LogCapture::Contains(std::string_view fragment) const { return IndexOf(fragment) >= 0; }

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const { return Count(level, fragment) > 0; }

// An empty fragment is found in every text, so it counts all lines of the level.
size_t LogCapture::Count(LogLevel level, std::string_view fragment) const {
  return static_cast<size_t>(std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
    return e.level == level && e.text.find(fragment) != std::string::npos;
  }));
}

int LogCapture::IndexOf(std::string_view fragment) const {
  for (size_t i = 0; i < entries_.size(); ++i)
    if (entries_[i].text.find(fragment) != std::string::npos) return static_cast<int>(i);
  return -1;
}

}  // namespace dg
